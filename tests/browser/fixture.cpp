/*
 * Builds small catalogue blocks for the window's tests. `standardTexts` gathers the section text
 * of every leaf of every section category, in category order, and keeps it for later calls.
 * `rowsOfEveryStandard` walks those texts to make labelled rows. `block` converts the rows to
 * Windows-1251, fills the other fields with "<field>:<Num>" and writes them with the catalogue's
 * writer.
 */
#include "fixture.h"

#include "catalogue/cp1251.h"
#include "catalogue/record.h"
#include "catalogue/sectiontable.h"

namespace fixture {

const std::vector<std::string> &standardTexts()
{
    // The lambda runs on the first call only; later calls return the same vector.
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
        // Incremented before the inner loop, so the first standard gets number 1. With two rows
        // each, the first standard's Markas are "1-1" and "1-2".
        ++number;
        for (int i = 1; i <= rowsPerSection; ++i)
            rows.push_back({type, std::to_string(number) + "-" + std::to_string(i)});
    }
    return rows;
}

std::vector<std::byte> block(const std::vector<Row> &rows)
{
    std::vector<catalogue::ProfileRow> out;
    for (const Row &row : rows) {
        // Num is the row's 1-based position in the block, so the first row's fields end in ":1".
        const std::string num = std::to_string(out.size() + 1);
        catalogue::ProfileRow &written = out.emplace_back();
        written.type = catalogue::utf8ToCp1251(row.type);
        written.marka = catalogue::utf8ToCp1251(row.marka);
        for (std::size_t i = 0; i < written.values.size(); ++i) {
            // `values[i]` takes the name of field i + 3. For row 2, A gets " A:2" and B gets
            // "B:2".
            const std::string_view name = catalogue::profileFields[i + 3].name;
            written.values[i] = (name == "A" ? " " : "") + std::string(name) + ":" + num;
        }
    }
    return catalogue::writeCatalogue(out);
}

} // namespace fixture
