#pragma once

// The C++ sources make-catalogue writes beside the block: the section table
// (catalogue/sectiontable.h) and the geometry of every row.

#include <string>
#include <vector>

#include "contents.h"

namespace contents {

// The definition of catalogue/sectiontable.h's table for these sections and categories.
// Throws ContentsError (naming sections.csv's line) for a section without a family, or
// whose category is not listed or whose tree positions are not 1, 2, … in each category.
std::string sectionTableSource(const std::vector<SourceSection> &sections,
                               const std::vector<SourceCategory> &categories);

// The definition of catalogue/rowdimensions.h's tables: every row's dimensions in stored
// order and each section's dimension names.
std::string dimensionsSource(const std::vector<SourceSection> &sections);

// text as a C++ string literal: printable ASCII as it is, every other byte in octal.
std::string cppLiteral(std::string_view text);

} // namespace contents
