#pragma once

// Values beyond the stored catalogue fields, the check of dimensions typed by hand, and
// what a drawing of the actual size needs. Standard C++ only.

#include "sections/geometry.h"
#include "sections/row.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sections {

// Values of one profile beyond the stored fields, in catalogue units: cm, cm³, cm⁴, cm⁶,
// and m²/m for the surface. Empty where the quantity does not apply to the section.
struct ExtendedValues {
    // The centroid's distances from the left and from the bottom outer edge, the section
    // drawn as its family's picture is: the back of a channel's web, the heel of an angle.
    std::optional<double> x0, y0;

    // Principal axes, where the product of inertia about x–y is not zero (angles, Z).
    std::optional<double> Imax, Imin, imax, imin;
    // The positive tangent of the angle between x and the axis of Imax, as the
    // unequal-angle tables give it.
    std::optional<double> tanAlpha;

    // Section moduli to each extreme fibre, where the two differ (angles, channels, tees).
    std::optional<double> WxTop, WxBottom, WyLeft, WyRight;

    // Plastic moduli, exact from the outline about the equal-area axes.
    std::optional<double> WplX, WplY;

    // Open sections (I, channel, C, Z, tee, angle): the warping constant and the shear
    // centre's position from the centroid (x to the right, y up), thin-walled.
    std::optional<double> Iw, xs, ys;

    // The outer perimeter per metre of length; closed sections outside only.
    std::optional<double> surface;

    // The value of a quantity by its key in extendedQuantities; std::invalid_argument for
    // another key.
    std::optional<double> value(std::string_view key) const;
};

// Throws std::invalid_argument when a dimension is missing or the geometry is impossible,
// as sectionValues does.
ExtendedValues extendedValues(Kind kind, const Dimensions &dimensions);

// A quantity as a card shows it, taken from the catalogue's table of quantities
// (catalogue/quantities.h): its key, symbol, unit with superscripts and one-line meaning.
struct QuantityInfo {
    std::string_view key;
    std::string_view symbol;
    std::string_view unit;
    std::string_view meaning;
};

// The extended quantities, in the order a card groups them. Keys: x0 y0 Imax Imin imax
// imin tan_alpha Wx_top Wx_bottom Wy_left Wy_right Wpl_x Wpl_y Iw xs ys surface.
extern const std::array<QuantityInfo, 17> extendedQuantities;

// The stored quantities a card shows; keys are SectionValues fields (A P Ix Wx Sx I0x Iy
// Wy Sy I0y It; I0x and I0y are the radii of gyration ix, iy).
extern const std::array<QuantityInfo, 11> storedQuantities;

// The extended quantities the table tool prints, as its column names (keys of
// extendedQuantities), in order.
inline constexpr std::array<std::string_view, 11> tableColumns = {
    "x0", "y0", "Imax", "Imin", "imax", "imin", "tan_alpha", "Wpl_x", "Wpl_y", "Iw", "surface",
};

// Throws std::invalid_argument for a key of neither table.
const QuantityInfo &quantityInfo(std::string_view key);

// The bounds of a typed dimension in mm (a radius may also be 0) and of a slope in per cent.
inline constexpr double smallestDimension = 0.1;
inline constexpr double largestDimension = 10000.0;
inline constexpr double largestSlope = 100.0;

// One reason the dimensions give no section.
struct Problem {
    std::string dimension; // as kindDimensions names it
    std::string reason;    // short, Russian: "больше половины высоты"
};

// Every problem of a profile's dimensions, empty when the section can be built. When it is
// empty, sectionValues, extendedValues, profileShape and drawingShape succeed and every
// value is finite. Never throws on any number (NaN and infinities included); an unknown
// kind is std::invalid_argument. Columns the kind does not use are ignored, except a
// parallel-flange channel's slope_percent, which must be 0.
std::vector<Problem> validateDimensions(Kind kind, const Dimensions &dimensions);

// The outline to draw: profileShape's, except that a C section is one closed outline with
// its lip bends mirrored, as the part is. Throws std::invalid_argument like profileShape.
Shape drawingShape(Kind kind, const Dimensions &dimensions);

// A dimension line to draw on drawingShape, in its coordinates (mm).
struct DimensionMark {
    enum class Type {
        Horizontal, // between from.x and to.x
        Vertical,   // between from.y and to.y
        Radius,     // from = the arc's centre, to = a point on the arc
        Diameter,   // from and to = the ends of a horizontal diameter
    };
    std::string_view name; // as kindDimensions names it: h, b, s, t, R, r, c, D, R_outer
    double value = 0.0;    // mm, as given
    Type type = Type::Horizontal;
    Point from;
    Point to;
};

// The dimension lines of every drawn dimension of the kind (all but a slope; a zero
// radius has none). Throws std::invalid_argument like profileShape.
std::vector<DimensionMark> dimensionMarks(Kind kind, const Dimensions &dimensions);

} // namespace sections
