// Tees cut from parallel-flange I-beams: stem tip at the origin, flange b x t on top.

#include "family.h"

#include <algorithm>
#include <cmath>

namespace sections::detail {

namespace {

struct Tee {
    double h, b, s, t, r;
};

Tee readTee(Kind kind, const Dimensions &d) {
    const Reader in(kind, d);
    Tee e{};
    e.h = in.positive("h");
    e.b = in.positive("b");
    e.s = in.positive("s");
    e.t = in.positive("t");
    e.r = in.nonNegative("r");
    require(e.s < e.b, kind, "stem wider than the flange");
    require((e.b - e.s) / 2.0 - e.r >= 0.0, kind, "flange too narrow for the root radius");
    require(e.h - e.t - e.r >= 0.0, kind, "stem too short for the flange and root radius");
    return e;
}

// Root radius r.
Shape teeShape(const Tee &e) {
    const double h = e.h, b = e.b, s = e.s, t = e.t, r = e.r;
    const Path half = PathBuilder({0, h})
                          .lineTo({b / 2.0, h})
                          .lineTo({b / 2.0, h - t})
                          .lineTo({s / 2.0 + r, h - t})
                          .arcTo({s / 2.0, h - t - r}, {s / 2.0 + r, h - t - r}, true)
                          .lineTo({s / 2.0, 0})
                          .lineTo({0, 0})
                          .path();
    return {{reversed(withMirror(half, -1, 1))}};
}

Shape outline(Kind kind, const Dimensions &d) { return teeShape(readTee(kind, d)); }

MmValues values(Kind kind, const Dimensions &d) {
    const Tee e = readTee(kind, d);
    const CentroidalProperties p = centroidal(areaMoments(teeShape(e)));
    const double tip = p.centroid.y; // stem tip's distance from the axis
    const double top = e.h - tip;    // flange top's distance from the axis
    MmValues v = fromOutline(p, e.h, e.b, e.s, e.t, e.r);
    v.Wx = v.Ix / std::max(top, tip);
    v.Wy = v.Iy / (e.b / 2.0);
    v.Sx = e.s * tip * tip / 2.0;
    v.Sy = 0.0;
    v.It = 1.3 * (e.b * std::pow(e.t, 3) + (e.h - e.t) * std::pow(e.s, 3)) / 3.0;
    v.Hef = e.h - e.t - e.r;
    v.Bef = (e.b - e.s) / 2.0 - e.r;
    v.Sb = e.b * e.t * (top - e.t / 2.0);
    return v;
}

} // namespace

extern const Family tees{outline, values};

} // namespace sections::detail
