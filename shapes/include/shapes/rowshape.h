#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "sections/row.h"

// A catalogue row's profile as the sections engine takes it: the kind, the dimensions the
// row was computed from (catalogue/rowdimensions.h) and its section's rules of It and Sy.
namespace shapes {

struct RowShape {
    sections::Kind kind;
    sections::Dimensions dimensions; // millimetres, keyed by the contents files' column names
    sections::ValueRules rules;      // as the stored It and Sy were computed
};

// The rules of It and Sy of a section of the table (catalogue/sectiontable.h); the
// family's rules for a number outside it.
sections::ValueRules sectionRules(int section);

// The shape of a stored row of the delivered catalogue; none past its last row.
std::optional<RowShape> deliveredRowShape(std::size_t storedRow);

// The shape of the delivered profile with this Type and Marka (Windows-1251), for a row of
// any block; none when the delivered catalogue has no such profile.
std::optional<RowShape> rowShape(std::string_view cp1251Type, std::string_view cp1251Marka);

} // namespace shapes
