/*
 * Builds the small catalogue the profile list's tests read: a fixed table of rows and the packet
 * catalogue::writePacket makes from them. block numbers the rows from 1, converts the section and
 * designation to Windows-1251, and fills every later profile field by name from the row's values,
 * writing "0.0000" for fields it does not name. standardBlock builds the packet of rows() once, in
 * a function-local static, and returns the same bytes after that.
 */
#include "listfixture.h"

#include <deque>

#include "catalogue/cp1251.h"
#include "catalogue/packet.h"
#include "catalogue/record.h"

namespace listfixture {

const std::vector<Row> &rows()
{
    // Rows 0 and 4 are identical, and row 3 has an empty P; values are kept as text, some with a
    // leading space.
    static const std::vector<Row> rows = {
        {"Двутавры с уклоном полок по ГОСТ 8239-89",
         "20",
         {{"P", "21.00"}, {"A", " 26.80"}, {"Ix", "1840.0"}, {"Wx", "184.0"}, {"H", "20.00"}, {"Ts", "0.5200"}}},
        {"Двутавры с уклоном полок по ГОСТ 8239-89",
         "24",
         {{"P", "27.30"}, {"A", " 34.80"}, {"Ix", "3460.0"}, {"Wx", "289.0"}, {"H", "24.00"}}},
        {"Трубы электросварные по ГОСТ 10704-91",
         "57x3",
         {{"P", "3.990"}, {"A", " 5.090"}, {"Ix", "18.61"}, {"Wx", "6.530"}, {"H", "5.700"}}},
        {"Швеллеры; \"особые\", по ТУ 1",
         "5 П",
         {{"P", ""}, {"A", " 6.160"}, {"Ix", "22.80"}, {"Wx", "9.100"}, {"H", "5.000"}}},
        {"Двутавры с уклоном полок по ГОСТ 8239-89",
         "20",
         {{"P", "21.00"}, {"A", " 26.80"}, {"Ix", "1840.0"}, {"Wx", "184.0"}, {"H", "20.00"}, {"Ts", "0.5200"}}},
        {"Уголки равнополочные по ГОСТ 8509-93", "100x100x8", {{"P", "12.25"}, {"A", "15.60"}, {"Ix", "147.19"}}},
        {"Швеллеры с параллельными гранями полок по ГОСТ 8240-97", "20П", {{"P", "18.40"}, {"A", "23.40"}}},
    };
    return rows;
}

std::vector<std::byte> block(const std::vector<Row> &specs)
{
    // A deque does not move its elements on emplace_back, so the views handed out by keep stay
    // valid until writePacket has read them. A vector could reallocate and leave them dangling.
    std::deque<std::string> texts; // stable addresses for the views in rows
    const auto keep = [&](std::string text) { return std::string_view(texts.emplace_back(std::move(text))); };
    std::vector<std::vector<catalogue::Value>> rows;
    double num = 1;
    for (const Row &spec : specs) {
        std::vector<catalogue::Value> row;
        row.emplace_back(num++);
        row.emplace_back(keep(catalogue::utf8ToCp1251(spec.type)));
        row.emplace_back(keep(catalogue::utf8ToCp1251(spec.marka)));
        // Starts at 3 because fields 0 to 2, the number, section and designation, are filled
        // above.
        for (std::size_t i = 3; i < catalogue::profileFields.size(); ++i) {
            const auto value = spec.values.find(std::string(catalogue::profileFields[i].name));
            row.emplace_back(keep(value == spec.values.end() ? "0.0000" : value->second));
        }
        rows.push_back(std::move(row));
    }
    return catalogue::writePacket(catalogue::profileFieldDescriptors(), catalogue::catalogueProperties(), rows);
}

const std::vector<std::byte> &standardBlock()
{
    static const std::vector<std::byte> bytes = block(rows());
    return bytes;
}

} // namespace listfixture
