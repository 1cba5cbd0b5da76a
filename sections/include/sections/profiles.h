#pragma once

#include "sections/geometry.h"
#include "sections/row.h"

#include <span>
#include <string_view>

namespace sections {

// The table name of a kind, as kindFromName accepts it.
std::string_view kindName(Kind kind);

// A dimension a kind is built from, named as the dimension tables name it.
struct DimensionSpec {
    enum class Role {
        Length, // mm, positive
        Radius, // mm, zero for a sharp corner
        Slope,  // per cent, zero for parallel faces
    };
    std::string_view name;
    Role role;
    std::string_view meaning; // Russian, for labels
};

// The dimensions of a kind in the order its table lists them. A table may hold other
// columns too (parallel-flange channels: slope_percent, which must then be 0).
std::span<const DimensionSpec> kindDimensions(Kind kind);

// The outlines a profile's properties are computed from, in millimetres, drawn as the
// family's picture is: angles with the heel at the origin and the long leg upright;
// channels with the web's back on the y axis; I-beams, tubes and Z sections centred on the
// origin; tees with the stem tip at the origin and the flange on top. A C section is its
// straight strips and bends as separate outlines, the lip bends being the web bends moved
// along x (the catalogue's convention), so draw the lip corners mirrored. Throws
// std::invalid_argument when a dimension is missing or the geometry is impossible.
Shape profileShape(Kind kind, const Dimensions &dimensions);

// The values of one profile as numbers, in catalogue units: lengths cm, A cm², I and It
// cm⁴, W and S cm³, i cm, P kg/m. Field meanings as in the catalogue record.
struct SectionValues {
    double A = 0.0, P = 0.0;
    double H = 0.0, B = 0.0, Ts = 0.0, Tf = 0.0, R = 0.0;
    double Ix = 0.0, Wx = 0.0, Sx = 0.0, I0x = 0.0;
    double Iy = 0.0, Wy = 0.0, Sy = 0.0, I0y = 0.0;
    double It = 0.0, Hef = 0.0, Bef = 0.0, Sb = 0.0;

    // The value of a field named in valueFields; std::invalid_argument for another name.
    double field(std::string_view name) const;
};

// It and Sy by rules. Throws std::invalid_argument when a dimension is missing, the
// geometry is impossible or the rules do not apply to the kind (rulesApply).
SectionValues sectionValues(Kind kind, const Dimensions &dimensions, ValueRules rules = {});

// How the value of field ("It" or "Sy") of a profile of kind follows from its dimensions
// under rules: one line in Russian, for a tooltip ("It = 1,3·Σ b·t³/3 …"); empty for another
// field, or where the value does not apply (Sy of Z sections and tees).
std::string_view formulaText(Kind kind, ValueRules rules, std::string_view field);

// What a catalogue value field means for a profile of this kind where kinds differ in it:
// R is a rolled profile's root radius, a bent or cold-formed hollow profile's inner bend
// radius, a welded round tube's mean radius (and so are its Hef and Bef). Empty for any
// other field, and for a kind that has no such value. Two profiles whose meanings of a
// field differ cannot be compared in it.
std::string_view valueFieldMeaning(Kind kind, std::string_view field);

} // namespace sections
