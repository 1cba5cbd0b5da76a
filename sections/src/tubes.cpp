// Round tubes, welded and seamless, centred on the origin.

#include "family.h"

namespace sections::detail {

namespace {

struct Tube {
    double D, t;
};

Tube readTube(const Dimensions &d)
{
    // The wall thickness comes from the key "s".
    return {get(d, "D"), get(d, "s")};
}

void check(Kind, const Dimensions &d, Checks &c)
{
    const Tube u = readTube(d);
    // Keeps the bore positive: D − 2t > 0.
    c.require(2.0 * u.t < u.D, "s", "стенка толще радиуса");
}

Shape tubeShape(const Tube &u)
{
    // The bore is a reversed inner circle, a hole in the outer disc.
    return {{circle({0, 0}, u.D / 2.0), reversed(circle({0, 0}, u.D / 2.0 - u.t))}};
}

Shape outline(Kind, const Dimensions &d)
{
    return tubeShape(readTube(d));
}

MmValues values(Kind kind, const Dimensions &d)
{
    const Tube u = readTube(d);
    const CentroidalProperties p = centroidal(areaMoments(tubeShape(u)));
    const double D = u.D, inner = u.D - 2.0 * u.t;
    MmValues v;
    v.A = p.area;
    v.H = v.B = D;
    v.Ts = v.Tf = u.t;
    v.Ix = v.Iy = p.inertiaX;
    v.Wx = v.Wy = 2.0 * v.Ix / D;
    // Half the ring about a diameter: D = 100 and d = 90 give (1000000 − 729000)/12 ≈ 22583.
    v.Sx = v.Sy = (D * D * D - inner * inner * inner) / 12.0; // half ring
    // For a ring It equals the polar moment, Ix + Iy, and Ix = Iy here.
    v.It = 2.0 * v.Ix;
    // Seamless tubes keep MmValues' defaults for R, Hef and Bef.
    if (kind == Kind::WeldedRoundTube)
        v.R = v.Hef = v.Bef = (D - u.t) / 2.0; // mid-wall radius
    return v;
}

std::vector<DimensionMark> marks(Kind, const Dimensions &d)
{
    using enum DimensionMark::Type;
    const Tube u = readTube(d);
    return {{"D", u.D, Diameter, {-u.D / 2.0, 0}, {u.D / 2.0, 0}},
            {"s", u.t, Horizontal, {u.D / 2.0 - u.t, 0}, {u.D / 2.0, 0}}};
}

} // namespace

extern const Family roundTubes{check, outline, values, nullptr, nullptr, marks};

} // namespace sections::detail
