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

Hollow readHollow(Kind kind, const Dimensions &d) {
    const Reader in(kind, d);
    Hollow w{};
    w.h = in.positive("h");
    w.b = in.positive("b");
    w.t = in.positive("s");
    w.ro = in.nonNegative("R_outer");
    w.ri = std::max(0.0, w.ro - w.t);
    require(2.0 * w.t < std::min(w.h, w.b), kind, "wall thicker than half the side");
    require(w.ro <= std::min(w.h, w.b) / 2.0, kind, "corner radius larger than half the side");
    return w;
}

Shape hollowShape(const Hollow &w) {
    return {{roundedRectangle(w.b, w.h, w.ro), reversed(roundedRectangle(w.b - 2.0 * w.t, w.h - 2.0 * w.t, w.ri))}};
}

Shape outline(Kind kind, const Dimensions &d) { return hollowShape(readHollow(kind, d)); }

MmValues values(Kind kind, const Dimensions &d) {
    const Hollow w = readHollow(kind, d);
    const CentroidalProperties p = centroidal(areaMoments(hollowShape(w)));
    const double h = w.h, b = w.b, t = w.t;
    MmValues v = fromOutline(p, h, b, t, t, w.ri);
    v.Wx = v.Ix / (h / 2.0);
    v.Wy = v.Iy / (b / 2.0);
    // Static moments on the sharp outline.
    v.Sb = b * t * (h - t) / 2.0;
    v.Sx = v.Sb + t * (h / 2.0 - t) * (h / 2.0 - t);
    v.Sy = h * t * (b - t) / 2.0 + t * (b / 2.0 - t) * (b / 2.0 - t);
    // Thin-walled closed section on the wall's mid-line (rounded corners of mean radius).
    constexpr double pi = std::numbers::pi;
    const double rm = (w.ro + w.ri) / 2.0;
    const double enclosed = (b - t) * (h - t) - (4.0 - pi) * rm * rm;
    const double perimeter = 2.0 * ((b - t) + (h - t)) - 2.0 * (4.0 - pi) * rm;
    const double k = 2.0 * enclosed * t / perimeter;
    v.It = std::pow(t, 3) * perimeter / 3.0 + 2.0 * k * enclosed;
    v.Hef = h - 2.0 * t - 2.0 * w.ri;
    v.Bef = b - 2.0 * t - 2.0 * w.ri;
    return v;
}

} // namespace

extern const Family hollowSections{outline, values};

} // namespace sections::detail
