#pragma once

// Built-up sections: two catalogue profiles of one size placed side by side, the way truss
// members and struts are made of paired angles or channels. Standard C++ only.

#include "sections/extended.h"
#include "sections/geometry.h"
#include "sections/row.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sections {

// How the two profiles stand. Angles sit on a gusset of thickness `gap`; channels back to
// back likewise; channels toe to toe are held at an overall width instead.
enum class Arrangement {
    Tee,          // "t":       equal angles back to back, the upright legs on the gusset
    TeeLongLegs,  // "t-long":  unequal angles back to back, the long legs on the gusset
    TeeShortLegs, // "t-short": unequal angles back to back, the short legs on the gusset
    Cross,        // "cross":   equal angles heel to heel across the gusset, legs four ways
    ChannelsBack, // "channels-back": channels web to web, ][
    ChannelsBox,  // "channels-box":  channels flange tip to flange tip, [ ]
};

inline constexpr Arrangement arrangements[] = {
    Arrangement::Tee,   Arrangement::TeeLongLegs,  Arrangement::TeeShortLegs,
    Arrangement::Cross, Arrangement::ChannelsBack, Arrangement::ChannelsBox,
};

// The name listed above; std::invalid_argument for a value outside the enumeration.
std::string_view arrangementName(Arrangement arrangement);
// Throws std::invalid_argument for a name not listed above.
Arrangement arrangementFromName(std::string_view name);
// Russian, for labels and messages: "тавр из равнополочных уголков".
std::string_view arrangementCaption(Arrangement arrangement);

// Whether profiles of this kind can be placed so: equal angles for a T and a cross,
// unequal angles for the other two T's, rolled and bent channels for the channel pairs.
bool fitsArrangement(Arrangement arrangement, Kind base);

// The pair as people write it, from the base profile's designation (UTF-8) and the gap (or
// the box's width) in mm with at most one decimal: "2 ∟ 100x8, a = 10",
// "2 ∟ 125x80x8 большими полками, a = 10", "2 ∟ 100x8 крестом, a = 12.5", "2 [ 20П, a = 10",
// "2 [ 20П коробкой, B = 200". The one name the card, the lists and the results use.
std::string builtUpDesignation(Arrangement arrangement, std::string_view baseDesignation, double gap);

// The gap between the backs (a gusset's thickness), mm.
inline constexpr double defaultGap = 10.0;
inline constexpr double largestGap = 40.0;

struct BuiltUp {
    Arrangement arrangement = Arrangement::Tee;
    Kind kind = Kind::EqualAngle; // of the base profile
    Dimensions dimensions;        // of the base profile, mm
    // mm: the gap between the backs; for ChannelsBox the overall width between the webs'
    // outer faces, from twice the flange width up to largestDimension.
    double gap = defaultGap;
};

// Every problem of the pair: the base profile's own (validateDimensions), a kind that does
// not fit the arrangement (dimension "profile"), a gap or width out of range (dimension
// "a", or "B" for the box). Empty when the pair can be built; then builtUpShape and
// builtUpValues succeed with finite values. Never throws on any number; an arrangement
// outside the enumeration is std::invalid_argument.
std::vector<Problem> validateBuiltUp(const BuiltUp &pair);

// Both profiles' outlines in mm, x to the right and y up; the y axis runs through the middle
// of the gap and the x axis through the centroid. The right-hand profile (for the cross, the
// upper one) stands as its family's picture is drawn: an angle's upright leg, a channel's web
// on the gap; the other is its mirror image (for the cross, turned half a turn about the
// centroid). Throws std::invalid_argument naming the first problem of validateBuiltUp.
Shape builtUpShape(const BuiltUp &pair);

// A pair's values in catalogue units (cm, cm², cm³, cm⁴, kg/m, m²/m), about x and y as
// builtUpShape places them.
struct BuiltUpValues {
    double P = 0.0; // twice the base profile's
    double A = 0.0;
    double Ix = 0.0, Wx = 0.0, ix = 0.0; // W to the farther fibre
    double Iy = 0.0, Wy = 0.0, iy = 0.0;
    // The cross only: its principal axes are not x and y.
    std::optional<double> Imin, imin;
    // The sum of the two profiles' It: the pair is not a closed section.
    double It = 0.0;
    // Both profiles' whole outer surface, the faces on the gap included.
    double surface = 0.0;
    // The radius of gyration of one profile that spaces the packing plates: about its own
    // axis parallel to the gap (its y axis as drawn in the pair); for the cross, its least.
    double iOne = 0.0;
};

// Throws std::invalid_argument as builtUpShape does.
BuiltUpValues builtUpValues(const BuiltUp &pair);

} // namespace sections
