#pragma once

// The delivered catalogue's sources (catalogue/contents/) and the block made from them.
//
// sections.csv lists the sections in stored order: no (1, 2, ...), section_text (UTF-8,
// exactly as stored), kind (a profile kind name of sections/row.h) and file (the section's
// dimension table; empty when no dimensions are known, and the section then has no rows).
// Further columns of sections.csv, each optional, say where a section sits in the tree and
// where its data came from (see SectionFacts); it_rule and sy_rule (optional, empty for the
// family's rule) name the convention of It and Sy its standard publishes (sections::ValueRules);
// categories.csv lists the tree's categories.
// A dimension table has a designation column, number columns in millimetres named as the
// kind expects, and the text columns note and parent, which are kept for the reader only.
// Columns named *_published_* (A_published_cm2, P_published_kg_m) hold a standard's printed
// values: read to check the geometry against, never stored.

#include <cstddef>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "sections/row.h"

namespace contents {

// A source that cannot be used; what() names the file and line.
class ContentsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SourceRow {
    std::string designation; // UTF-8
    sections::Dimensions dimensions;
    // The *_published_* columns as printed (their decimals are the printed precision).
    std::map<std::string, std::string, std::less<>> published;
    std::size_t line = 0; // in the section's table
};

// What sections.csv says of a section beyond its stored rows; texts UTF-8, empty when the
// column is absent or the value unknown.
struct SectionFacts {
    std::string category;  // column category: the tree category's text
    int treePosition = 0;  // tree_position: 1, 2, … among the category's leaves; 0 absent
    std::string family;    // family: the family view's name
    std::string shortName; // short_name
    std::string standard;  // standard: the full designation
    std::string title;     // title
    std::string edition;   // edition
    std::string status;    // status
    std::string source;    // source: of the dimensions
    std::string inferred;  // inferred
    int listedSizes = 0;   // listed_sizes: sizes in the reference list of sections; 0 empty
};

struct SourceSection {
    int number = 0;
    std::string text; // UTF-8
    std::string kindName;
    sections::Kind kind{};
    std::string itRule, syRule;              // as sections.csv names them
    sections::ValueRules rules;              // of It and Sy, from those names
    std::filesystem::path file;              // empty: no rows
    std::vector<std::string> dimensionNames; // the table's dimension columns, in its order
    std::vector<SourceRow> rows;
    std::size_t line = 0; // in sections.csv
    SectionFacts facts;
};

// A category of the tree (categories.csv, in tree order: category, icon).
struct SourceCategory {
    std::string text; // UTF-8
    int icon = 0;
    std::size_t line = 0;
};

// Reads sections.csv and every table it names. Throws ContentsError.
std::vector<SourceSection> readContents(const std::filesystem::path &dir);

// Reads categories.csv. Throws ContentsError.
std::vector<SourceCategory> readCategories(const std::filesystem::path &dir);

// The 21 texts of one catalogue row, Type to A in stored field order, in Windows-1251.
// Throws ContentsError naming the row.
std::vector<std::string> computeTexts(const SourceSection &section, const SourceRow &row);

// Computes every row, numbers Num from 1 in stored order, and writes the stored block.
// Throws ContentsError for a text Windows-1251 lacks, an empty value or one longer than
// its field's width.
std::vector<std::byte> buildBlock(const std::vector<SourceSection> &sections);

struct CsvRow {
    std::size_t line = 0;
    std::vector<std::string> fields;
};

// CSV as the sources use it: comma-separated, LF or CRLF line ends, a field optionally in
// double quotes with "" for a quote inside; blank lines are skipped. Throws ContentsError
// naming the file and line.
std::vector<CsvRow> readCsv(const std::filesystem::path &file);

} // namespace contents
