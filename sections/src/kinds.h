#pragma once

#include "family.h"

#include <span>

namespace sections::detail {

// One profile kind: its table name, the dimensions it is built from, and the family that
// builds it.
struct KindEntry {
    Kind kind;
    std::string_view name;
    std::span<const DimensionSpec> dimensions;
    const Family *family;
};

// Every kind, in the order of the Kind enumeration.
std::span<const KindEntry> kindTable();

// Throws std::invalid_argument for a value outside the enumeration.
const KindEntry &kindEntry(Kind kind);

// The kind's entry once its dimensions pass validateDimensions; std::invalid_argument
// naming the first problem otherwise.
const KindEntry &checkedKind(Kind kind, const Dimensions &dimensions);

} // namespace sections::detail
