// Round tubes, welded and seamless, centred on the origin.

#include "family.h"

namespace sections::detail {

namespace {

struct Tube {
    double D, t;
};

Tube readTube(Kind kind, const Dimensions &d) {
    const Reader in(kind, d);
    Tube u{in.positive("D"), in.positive("s")};
    require(2.0 * u.t < u.D, kind, "wall thicker than the radius");
    return u;
}

Shape tubeShape(const Tube &u) { return {{circle({0, 0}, u.D / 2.0), reversed(circle({0, 0}, u.D / 2.0 - u.t))}}; }

Shape outline(Kind kind, const Dimensions &d) { return tubeShape(readTube(kind, d)); }

MmValues values(Kind kind, const Dimensions &d) {
    const Tube u = readTube(kind, d);
    const CentroidalProperties p = centroidal(areaMoments(tubeShape(u)));
    const double D = u.D, inner = u.D - 2.0 * u.t;
    MmValues v;
    v.A = p.area;
    v.H = v.B = D;
    v.Ts = v.Tf = u.t;
    v.Ix = v.Iy = p.inertiaX;
    v.Wx = v.Wy = 2.0 * v.Ix / D;
    v.Sx = v.Sy = (D * D * D - inner * inner * inner) / 12.0; // half ring
    v.It = 2.0 * v.Ix;
    if (kind == Kind::WeldedRoundTube)
        v.R = v.Hef = v.Bef = (D - u.t) / 2.0; // mid-wall radius
    return v;
}

} // namespace

extern const Family roundTubes{outline, values};

} // namespace sections::detail
