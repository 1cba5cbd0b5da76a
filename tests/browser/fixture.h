#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Small catalogue blocks for the window's tests, written with the catalogue's own writer.
namespace fixture {

struct Row {
    std::string type;  // UTF-8; stored as Windows-1251
    std::string marka; // UTF-8
};

// The standards as the catalogue names them (UTF-8), in tree order.
const std::vector<std::string> &standardTexts();

// rowsPerSection rows for each standard, Marka "<standard number>-<row number>", both from 1.
std::vector<Row> rowsOfEveryStandard(int rowsPerSection);

// A block with the catalogue's 22 fields and the given rows. Each text field but Type and
// Marka holds "<field>:<Num>"; A starts with a space, as the catalogue writes it.
std::vector<std::byte> block(const std::vector<Row> &rows);

} // namespace fixture
