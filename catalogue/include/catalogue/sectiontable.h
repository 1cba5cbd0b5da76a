#pragma once

#include <span>
#include <string_view>

// The catalogue's sections and the tree's categories, generated at build time by
// make-catalogue from catalogue/contents/sections.csv and categories.csv (library
// catalogue-tables). The one list of section texts in the code.

namespace catalogue {

// One section, in stored order. Texts are UTF-8 unless said otherwise; a provenance text
// is empty when nothing is known.
struct SectionInfo {
    int number;                 // 1, 2, … in stored order
    std::string_view text;      // exactly the stored text once converted
    std::string_view type;      // the stored Type, Windows-1251, byte for byte
    std::string_view kind;      // the profile kind's name (sections/row.h)
    std::string_view itRule;    // the convention of It and of Sy its standard publishes, named
    std::string_view syRule;    // as sections::valueRulesFromNames takes them; empty: the family's
    std::string_view family;    // the family view: equal_angle, unequal_angle, channel, ibeam, tee,
                                // c_section, z_section, round_tube, square_tube, rect_tube
    int category;               // index into sectionCategories()
    int treePosition;           // 0, 1, … among its category's leaves
    std::string_view shortName; // for result tables, e.g. "ГОСТ 26020-83 Б"
    std::string_view standard;  // the standard's full designation
    std::string_view title;     // the standard's title
    std::string_view edition;   // edition or year
    std::string_view status;    // in force, or replaced by what, as far as known
    std::string_view source;    // where the dimensions came from
    std::string_view inferred;  // what was inferred or is special
    int sizes;                  // rows here
    int listedSizes;            // sizes in the catalogue's reference list of sections; 0 for a
                                // section that list does not hold
};

// A category of the tree, in tree order, with its leaves in tree order.
struct SectionCategory {
    std::string_view text;       // UTF-8
    int icon;                    // index into the tree's icon list
    std::span<const int> leaves; // section numbers
};

// Every section in stored order: sectionTable()[n - 1].number == n.
std::span<const SectionInfo> sectionTable();

// The categories in tree order.
std::span<const SectionCategory> sectionCategories();

// The section whose stored Type is cp1251Type, byte for byte; nullptr for any other text
// (a category's, an unknown one).
const SectionInfo *sectionByType(std::string_view cp1251Type);

// The section numbered number; nullptr outside 1 … sectionTable().size().
const SectionInfo *sectionByNumber(int number);

} // namespace catalogue
