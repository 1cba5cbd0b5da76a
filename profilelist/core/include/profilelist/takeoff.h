#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The take-off arithmetic of a profile list: lengths and counts as typed, a position's mass
// and painted surface, totals per standard and overall. Standard C++ only.
namespace profilelist {

// The bounds of what a position may hold. A length is kept to the millimetre.
inline constexpr double smallestLength = 0.001;   // m
inline constexpr double largestLength = 100000.0; // m
inline constexpr long largestCount = 1000000;

// A typed value: the value, or why it is refused (Russian, one sentence, no full stop).
template <typename T> struct Parsed {
    std::optional<T> value;
    std::string error;
};

// A length in metres as a user types it: a decimal with a dot or a comma, spaces around
// allowed, rounded to the millimetre; refused when it is no number, rounds below 1 mm, or
// is above largestLength.
Parsed<double> parseLength(std::string_view text);
// A count: a whole number from 1 to largestCount, spaces around allowed.
Parsed<long> parseCount(std::string_view text);

// The length rounded to the millimetre when it lies within the bounds; nullopt otherwise
// (NaN and infinities included).
std::optional<double> checkedLength(double metres);

// The text of a length: up to three decimals with a dot, trailing zeros dropped ("6",
// "5.85", "0.001"). Independent of the C locale.
std::string lengthText(double metres);

// One position of a take-off.
struct TakeOffLine {
    std::string standard;         // the section's text; positions group by it, byte for byte
    double massPerMetre = 0.0;    // kg/m; NaN when the catalogue has none
    double surfacePerMetre = 0.0; // m²/m; NaN when not known
    double length = 0.0;          // m
    long count = 0;

    // kg; NaN when the mass per metre is unknown.
    double mass() const { return massPerMetre * length * double(count); }
    // m²; NaN when the surface per metre is unknown.
    double surface() const { return surfacePerMetre * length * double(count); }
};

// A sum over positions. A position whose mass or surface is unknown adds nothing to that
// sum and leaves it incomplete.
struct TakeOffTotal {
    std::string standard; // empty for the overall total
    std::size_t positions = 0;
    long long pieces = 0;
    double massKg = 0.0;
    double surfaceM2 = 0.0;
    bool massComplete = true;
    bool surfaceComplete = true;

    double massTonnes() const { return massKg / 1000.0; }
};

struct TakeOffTotals {
    std::vector<TakeOffTotal> perStandard; // in the order each standard first appears
    TakeOffTotal overall;
};

TakeOffTotals totalTakeOff(std::span<const TakeOffLine> lines);

} // namespace profilelist
