/*
 * Builds catalogue blocks for tests by filling the catalogue's own row type and handing it to its
 * writer. catalogueBlock turns each chosen row into a stored row with its text in Windows-1251.
 * standardTexts reads the standard names once from the section tree, and rowsOfEveryStandard uses
 * them to make a few rows per standard for catalogueBlock.
 */
#include "smallcatalogue.h"

#include "catalogue/cp1251.h"
#include "catalogue/record.h"
#include "catalogue/sectiontable.h"

namespace testsupport {

std::vector<std::byte> catalogueBlock(const std::vector<CatalogueRow> &rows, Unnamed unnamed)
{
    std::vector<catalogue::ProfileRow> out;
    for (const CatalogueRow &row : rows) {
        // Num is taken before the row is added, so the first row gets "1", the second "2".
        const std::string num = std::to_string(out.size() + 1);
        catalogue::ProfileRow &written = out.emplace_back();
        written.type = catalogue::utf8ToCp1251(row.type);
        written.marka = catalogue::utf8ToCp1251(row.marka);
        for (std::size_t i = 0; i < written.values.size(); ++i) {
            // values[i] is named by the field three places further on in the catalogue's field
            // list. With Labelled, a field named X in row 2 gets "X:2" and field A gets " A:2". A
            // field the row names replaces that default, and if a row names it twice, the later
            // text wins.
            const std::string name(catalogue::profileFields[i + 3].name);
            if (unnamed == Unnamed::Labelled)
                written.values[i] = (name == "A" ? " " : "") + name + ":" + num;
            else
                written.values[i] = "0.0000";
            for (const auto &[field, text] : row.values)
                if (field == name)
                    written.values[i] = text;
        }
    }
    return catalogue::writeCatalogue(out);
}

const std::vector<std::string> &standardTexts()
{
    // Built on the first call and kept for the rest of the run, so later calls return the same
    // vector.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (const catalogue::SectionCategory &category : catalogue::sectionCategories())
            for (const int number : category.leaves)
                all.emplace_back(catalogue::sectionByNumber(number)->text);
        return all;
    }();
    return texts;
}

std::vector<CatalogueRow> rowsOfEveryStandard(int rowsPerStandard)
{
    std::vector<CatalogueRow> rows;
    // number counts standards from 1 in standardTexts order, not by section number. With
    // rowsPerStandard 2, the third standard gives Marka "3-1" and "3-2". Zero or less gives no
    // rows.
    int number = 0;
    for (const std::string &type : standardTexts()) {
        ++number;
        for (int i = 1; i <= rowsPerStandard; ++i)
            rows.push_back({type, std::to_string(number) + "-" + std::to_string(i)});
    }
    return rows;
}

} // namespace testsupport
