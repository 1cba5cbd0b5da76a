#pragma once

// balkosbor-table --pair: built-up sections of two catalogue profiles, as options. What
// they do (the options' table, the CSV columns) is declared in table.h and lives in
// pairs.cpp.

#include <optional>

#include "sections/builtup.h"

namespace table {

struct PairOptions {
    std::optional<sections::Arrangement> arrangement; // --pair; none: single profiles
    std::optional<double> gap;                        // --gap, mm; none: the default gap
};

} // namespace table
