#pragma once

// balkosbor-table --check: the member's inputs as options. What they do (the options' table,
// one CSV row per profile from design::check) is declared in table.h and lives in
// membercheck.cpp; this header holds only the options, so that table.h can hold them
// without depending on the code that reads them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/check.h"

namespace table {

struct CheckOptions {
    std::optional<design::MemberKind> kind; // --check; none: no check asked for
    design::Member member;
    bool steelGiven = false;
    bool passing = false;                // --passing: only the rows that pass
    bool sheet = false;                  // --sheet: the calculation sheet of one profile
    std::string designation;             // --designation: that profile, in --section
    std::vector<std::string_view> given; // the check options given, for the checks after parsing
};

} // namespace table
