#pragma once

// Small catalogues written with the catalogue's writer, for the reader and data-set tests.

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
        std::vector<catalogue::ProfileRow> rows;
        for (const RowSpec &spec : specs) {
            catalogue::ProfileRow &row = rows.emplace_back();
            row.type = catalogue::utf8ToCp1251(spec.type);
            row.marka = catalogue::utf8ToCp1251(spec.marka);
            row.values.fill("0.0000");
            for (const auto &[field, text] : spec.values)
                for (std::size_t i = 3; i < catalogue::profileFields.size(); ++i)
                    if (field == catalogue::profileFields[i].name)
                        row.values[i - 3] = text;
        }
        return catalogue::writeCatalogue(rows);
    }

    std::string_view keep(std::string s) { return texts_.emplace_back(std::move(s)); }

private:
    std::deque<std::string> texts_; // stable addresses for the views in rows
};

} // namespace testing_catalogue
