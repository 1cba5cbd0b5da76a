#pragma once

// balkosbor-table --pair: built-up sections of two catalogue profiles. The options' table
// and the CSV columns live in pairs.cpp.

#include <optional>

#include "sections/builtup.h"

namespace table {

struct PairOptions {
    std::optional<sections::Arrangement> arrangement; // --pair; none: single profiles
    std::optional<double> gap;                        // --gap, mm; none: the default gap
};

} // namespace table
