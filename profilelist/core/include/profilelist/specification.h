#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "profilelist/facts.h"

// The profile list as the steel schedule of a КМ drawing («Спецификация
// металлопроката»): masses in a column per construction group, rows grouped by the
// profile's standard, then by steel grade, then by size. Standard C++ only.
namespace profilelist {

struct SpecificationRow {
    enum class Kind {
        Row,           // one size of one grade: every position of that profile and grade
        GradeTotal,    // «Итого»: a grade within a standard
        StandardTotal, // «Всего профиля»: a standard
        Total,         // «Всего масса металла»
        Grade,         // a row of «В том числе по маркам»: a grade over every standard
    };
    Kind kind = Kind::Row;
    std::string profile; // the standard's title and number; empty on Total and Grade
    std::string steel;   // steelText() of the grade; empty on StandardTotal and Total
    std::string size;    // the base profile's designation; Row only
    // kg, summed unrounded, per Specification::groups; none where the row has no mass of
    // that group.
    std::vector<std::optional<double>> groupKg;
    double massKg = 0.0;         // every group's
    double surfaceM2 = 0.0;      // painted surface
    bool massComplete = true;    // false when a position's mass is unknown (it adds nothing)
    bool surfaceComplete = true; // the same for the surface
};

struct Specification {
    // The construction groups that have mass, in the order each first appears in the list.
    std::vector<std::string> groups;
    // The rows of each standard (in the catalogue's section order) by grade (ascending by
    // name) and size (in the catalogue's row order), each grade closed by its GradeTotal and
    // each standard by its StandardTotal; then Total and a Grade row per grade.
    std::vector<SpecificationRow> rows;
};

// The steel schedule of the positions. A pair counts as two of its base profile: its mass
// stands on the base profile's row. Each position's mass and surface are the take-off's
// (TakeOffLine), so Total's mass equals totalTakeOff()'s overall one. Empty for no positions.
Specification specify(const ProfileFacts &facts, std::span<const Placed> positions);

// A profile's standard as the steel schedule names it: its title up to the first full stop,
// then its number («Двутавры стальные горячекатаные с параллельными гранями полок ГОСТ
// 26020-83»); for a section whose title is not known, its text without the " по "
// before the number.
std::string profileTitle(const ProfileFacts &facts, std::size_t storedRow);

// A grade of the steel table with its standard («С255 ГОСТ 27772-2015»), any other as it is.
std::string steelText(std::string_view steel);

// A mass in tonnes to three decimals with a dot, rounded half up ("1.235"); empty when none.
std::string tonnesText(std::optional<double> kg);
// A row's whole mass as tonnesText(); a sum that misses a position of unknown mass says so
// ("≥ 1.235"), and a row of no known mass at all is "—".
std::string massText(const SpecificationRow &row);
// A row's painted surface in m² to two decimals, marked the same way.
std::string surfaceText(const SpecificationRow &row);

} // namespace profilelist
