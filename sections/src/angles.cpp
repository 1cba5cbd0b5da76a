// Equal and unequal angles: heel at the origin, the long leg upright.

#include "family.h"

#include <algorithm>
#include <cmath>

namespace sections::detail {

namespace {

struct Angle {
    double h, b, t, R, r; // h upright leg, b horizontal leg
};

Angle readAngle(Kind kind, const Dimensions &d) {
    const Reader in(kind, d);
    Angle a{};
    if (kind == Kind::EqualAngle) {
        a.b = in.positive("b");
        a.h = a.b;
    } else {
        a.h = in.positive("h");
        a.b = in.positive("b");
    }
    a.t = in.positive("t");
    a.R = in.nonNegative("R");
    a.r = in.nonNegative("r");
    require(a.r <= a.t, kind, "toe radius larger than the thickness");
    require(a.t + a.R + a.r <= std::min(a.h, a.b), kind, "legs too short for the thickness and radii");
    return a;
}

// Sharp heel and outer leg ends, root fillet R, toe rounding r on the inner corner of each
// leg end.
Shape angleShape(const Angle &a) {
    const double h = a.h, b = a.b, t = a.t, R = a.R, r = a.r;
    const Path p = PathBuilder({0, 0})
                       .lineTo({b, 0})
                       .lineTo({b, t - r})
                       .arcTo({b - r, t}, {b - r, t - r}, true)
                       .lineTo({t + R, t})
                       .arcTo({t, t + R}, {t + R, t + R}, false)
                       .lineTo({t, h - r})
                       .arcTo({t - r, h}, {t - r, h - r}, true)
                       .lineTo({0, h})
                       .lineTo({0, 0})
                       .path();
    return {{p}};
}

Shape outline(Kind kind, const Dimensions &d) { return angleShape(readAngle(kind, d)); }

MmValues values(Kind kind, const Dimensions &d) {
    const Angle a = readAngle(kind, d);
    const CentroidalProperties p = centroidal(areaMoments(angleShape(a)));
    const double x0 = p.centroid.x, y0 = p.centroid.y;
    MmValues v = fromOutline(p, a.h, a.b, a.t, a.t, a.R);
    v.Wx = v.Ix / (a.h - y0);
    v.Wy = v.Iy / (a.b - x0);
    // The leg strip beyond the axis, fillet ignored.
    v.Sx = a.t * (a.h - y0) * (a.h - y0) / 2.0;
    v.Sy = a.t * (a.b - x0) * (a.b - x0) / 2.0;
    v.It = (a.h + a.b - a.t) * std::pow(a.t, 3) / 3.0;
    v.Hef = a.h - a.t - a.R;
    v.Bef = a.b - a.t - a.R;
    v.Sb = a.b * a.t * (y0 - a.t / 2.0);
    return v;
}

} // namespace

extern const Family angles{outline, values};

} // namespace sections::detail
