#include "fixture.h"

#include <deque>

#include "catalogue/cp1251.h"
#include "catalogue/packet.h"
#include "catalogue/record.h"
#include "catalogue/sectiontable.h"

namespace fixture {

const std::vector<std::string> &standardTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (const catalogue::SectionCategory &category : catalogue::sectionCategories())
            for (const int number : category.leaves)
                all.emplace_back(catalogue::sectionByNumber(number)->text);
        return all;
    }();
    return texts;
}

std::vector<Row> rowsOfEveryStandard(int rowsPerSection)
{
    std::vector<Row> rows;
    int number = 0;
    for (const std::string &type : standardTexts()) {
        ++number;
        for (int i = 1; i <= rowsPerSection; ++i)
            rows.push_back({type, std::to_string(number) + "-" + std::to_string(i)});
    }
    return rows;
}

std::vector<std::byte> block(const std::vector<Row> &rows)
{
    const std::vector<catalogue::FieldDescriptor> fields = catalogue::profileFieldDescriptors();

    std::deque<std::string> texts; // the writer takes views; these keep them alive
    std::vector<std::vector<catalogue::Value>> values;
    double num = 0;
    for (const Row &row : rows) {
        ++num;
        std::vector<catalogue::Value> line;
        for (const catalogue::RecordField &field : catalogue::profileFields) {
            if (field.type == catalogue::TypeCode::Double) {
                line.emplace_back(num);
                continue;
            }
            if (field.name == "Type")
                texts.push_back(catalogue::utf8ToCp1251(row.type));
            else if (field.name == "Marka")
                texts.push_back(catalogue::utf8ToCp1251(row.marka));
            else
                texts.push_back((field.name == "A" ? " " : "") + std::string(field.name) + ":"
                                + std::to_string(int(num)));
            line.emplace_back(std::string_view(texts.back()));
        }
        values.push_back(std::move(line));
    }
    return catalogue::writePacket(fields, catalogue::catalogueProperties(), values);
}

} // namespace fixture
