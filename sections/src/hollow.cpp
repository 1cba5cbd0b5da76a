// Square and rectangular hollow sections, centred on the origin: an outer rounded
// rectangle with the inner one as a hole.

#include "family.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sections::detail {

namespace {

struct Hollow {
    double h, b, t, ro, ri; // ri = ro - t, 0 for sharp corners
};

Hollow readHollow(const Dimensions &d)
{
    // A missing R_outer reads as 0, which gives sharp corners.
    Hollow w{get(d, "h"), get(d, "b"), get(d, "s"), get(d, "R_outer"), 0.0};
    // When ro is less than t, the inner corners become sharp instead of taking a negative radius.
    w.ri = std::max(0.0, w.ro - w.t);
    return w;
}

void check(Kind, const Dimensions &d, Checks &c)
{
    const Hollow w = readHollow(d);
    // Both walls together must be thinner than the shorter side, so an opening remains in each
    // direction.
    c.require(2.0 * w.t < std::min(w.h, w.b), "s", "стенка толще половины стороны");
    c.require(w.ro <= std::min(w.h, w.b) / 2.0, "R_outer", "радиус больше половины стороны");
}

Shape hollowShape(const Hollow &w)
{
    // The inner outline is reversed to run clockwise, so its area and moments subtract as a hole.
    return {{roundedRectangle(w.b, w.h, w.ro), reversed(roundedRectangle(w.b - 2.0 * w.t, w.h - 2.0 * w.t, w.ri))}};
}

Shape outline(Kind, const Dimensions &d)
{
    return hollowShape(readHollow(d));
}

MmValues values(Kind, const Dimensions &d)
{
    const Hollow w = readHollow(d);
    const CentroidalProperties p = centroidal(areaMoments(hollowShape(w)));
    const double h = w.h, b = w.b, t = w.t;
    MmValues v = fromOutline(p, h, b, t, t, w.ri);
    v.Wx = v.Ix / (h / 2.0);
    v.Wy = v.Iy / (b / 2.0);
    // Static moments on the sharp outline.
    v.Sb = b * t * (h - t) / 2.0;
    // Adds the two wall strips above the axis: 2 · t(h/2 - t) · (h/2 - t)/2.
    v.Sx = v.Sb + t * (h / 2.0 - t) * (h / 2.0 - t);
    v.Sy = h * t * (b - t) / 2.0 + t * (b / 2.0 - t) * (b / 2.0 - t);
    // Thin-walled closed section on the wall's mid-line (rounded corners of mean radius).
    constexpr double pi = std::numbers::pi;
    const double rm = (w.ro + w.ri) / 2.0;
    // The mid-line rectangle loses (1 - π/4)rm² at each of its four rounded corners.
    const double enclosed = (b - t) * (h - t) - (4.0 - pi) * rm * rm;
    // Each rounded corner replaces 2rm of straight line with πrm/2 of arc, a loss of (2 - π/2)rm
    // per corner.
    const double perimeter = 2.0 * ((b - t) + (h - t)) - 2.0 * (4.0 - pi) * rm;
    const double k = 2.0 * enclosed * t / perimeter;
    // This is the open-wall term t³p/3 plus the closed-cell term 2k·enclosed, which equals
    // 4·enclosed²·t/perimeter.
    v.It = std::pow(t, 3) * perimeter / 3.0 + 2.0 * k * enclosed;
    // The flat lengths between the inner corner radii.
    v.Hef = h - 2.0 * t - 2.0 * w.ri;
    v.Bef = b - 2.0 * t - 2.0 * w.ri;
    return v;
}

std::vector<DimensionMark> marks(Kind, const Dimensions &d)
{
    using enum DimensionMark::Type;
    const Hollow w = readHollow(d);
    const double x = w.b / 2.0, y = w.h / 2.0;
    std::vector<DimensionMark> m{
        {"h", w.h, Vertical, {-x, -y}, {-x, y}},
        {"b", w.b, Horizontal, {-x, y}, {x, y}},
        {"s", w.t, Horizontal, {x - w.t, 0}, {x, 0}},
    };
    if (w.ro > 0.0) {
        const double diagonal = std::numbers::sqrt2 / 2.0;
        const Point centre{x - w.ro, y - w.ro};
        // The radius mark points at 45° from the top-right corner's centre.
        m.push_back({"R_outer", w.ro, Radius, centre, {centre.x + w.ro * diagonal, centre.y + w.ro * diagonal}});
    }
    return m;
}

} // namespace

// The outline serves as the drawing, and no wall model is given, since this is a closed section.
extern const Family hollowSections{check, outline, values, nullptr, nullptr, marks};

} // namespace sections::detail
