#pragma once

// Small catalogues written with the packet writer, for the reader and data-set tests.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/cp1251.h"
#include "catalogue/packet.h"
#include "catalogue/record.h"

namespace testing_catalogue {

// A row of the catalogue's 22 fields, texts given in UTF-8; values not given are "0.0000".
struct RowSpec {
    std::string type;
    std::string marka;
    std::vector<std::pair<std::string, std::string>> values = {}; // field name, stored text
};

class Builder {
public:
    // Rows of the catalogue's own field list; Num counts from 1.
    std::vector<std::byte> catalogue(const std::vector<RowSpec> &specs)
    {
        std::vector<std::vector<catalogue::Value>> rows;
        double num = 1;
        for (const RowSpec &spec : specs) {
            std::vector<catalogue::Value> row;
            row.emplace_back(num++);
            row.emplace_back(keep(catalogue::utf8ToCp1251(spec.type)));
            row.emplace_back(keep(catalogue::utf8ToCp1251(spec.marka)));
            for (std::size_t i = 3; i < catalogue::profileFields.size(); ++i) {
                std::string_view value = "0.0000";
                for (const auto &[field, text] : spec.values)
                    if (field == catalogue::profileFields[i].name)
                        value = text;
                row.emplace_back(keep(std::string(value)));
            }
            rows.push_back(std::move(row));
        }
        return catalogue::writePacket(catalogue::profileFieldDescriptors(), catalogue::catalogueProperties(), rows);
    }

    std::string_view keep(std::string s) { return texts_.emplace_back(std::move(s)); }

private:
    std::deque<std::string> texts_; // stable addresses for the views in rows
};

} // namespace testing_catalogue
