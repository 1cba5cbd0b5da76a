#pragma once

// balkosbor-table --check: the member's inputs as options, and one CSV row per profile
// from design::check. The options' table and the CSV columns live in membercheck.cpp.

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
