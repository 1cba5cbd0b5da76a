#pragma once

// Small catalogue blocks for the tests, written with the catalogue's own writer: the rows a
// test chooses, or a few rows of every standard.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A row of the catalogue's 22 fields; Num counts from 1 in the order given.
struct CatalogueRow {
    std::string type;                                             // UTF-8; stored as Windows-1251
    std::string marka;                                            // UTF-8
    std::vector<std::pair<std::string, std::string>> values = {}; // field name, stored text
};

// What a value field holds when its row does not name it.
enum class Unnamed {
    Zero,     // "0.0000"
    Labelled, // "<field>:<Num>", A with a leading space as the catalogue writes it
};

// A block of the catalogue's fields holding rows in order.
std::vector<std::byte> catalogueBlock(const std::vector<CatalogueRow> &rows, Unnamed unnamed = Unnamed::Zero);

// The standards as the catalogue names them (UTF-8), in tree order.
const std::vector<std::string> &standardTexts();

// rowsPerStandard rows for each standard, Marka "<standard number>-<row number>", both from 1.
std::vector<CatalogueRow> rowsOfEveryStandard(int rowsPerStandard);

} // namespace testsupport
