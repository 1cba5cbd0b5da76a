// Equal and unequal angles: heel at the origin, the long leg upright.

#include "family.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sections::detail {

namespace {

struct Angle {
    double h, b, t, R, r; // h upright leg, b horizontal leg
};

Angle readAngle(Kind kind, const Dimensions &d)
{
    const double b = get(d, "b");
    // An equal angle's table has no h column, so its upright leg takes the length b.
    return {kind == Kind::EqualAngle ? b : get(d, "h"), b, get(d, "t"), get(d, "R"), get(d, "r")};
}

void check(Kind kind, const Dimensions &d, Checks &c)
{
    const Angle a = readAngle(kind, d);
    // The toe arc runs from the leg end's outer face to its inner face, so its radius cannot
    // exceed the thickness.
    c.require(a.r <= a.t, "r", "радиус закругления полок больше толщины");
    const bool upright = kind == Kind::UnequalAngle && a.h < a.b;
    // Along each inner face the root fillet ends at t + R and the toe arc starts r before the
    // leg's end, so each leg needs t + R + r. The fault goes to h only for an unequal angle whose
    // upright leg is the shorter.
    c.require(a.t + a.R + a.r <= std::min(a.h, a.b), upright ? "h" : "b", "полка короче суммы t + R + r");
}

// Sharp heel and outer leg ends, root fillet R, toe rounding r on the inner corner of each
// leg end.
Shape angleShape(const Angle &a)
{
    const double h = a.h, b = a.b, t = a.t, R = a.R, r = a.r;
    // One counter-clockwise loop from the heel: the toe arcs turn counter-clockwise, and the
    // concave root fillet turns clockwise. A zero R or r drops its arc.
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

Shape outline(Kind kind, const Dimensions &d)
{
    return angleShape(readAngle(kind, d));
}

MmValues values(Kind kind, const Dimensions &d)
{
    const Angle a = readAngle(kind, d);
    const CentroidalProperties p = centroidal(areaMoments(angleShape(a)));
    const double x0 = p.centroid.x, y0 = p.centroid.y;
    MmValues v = fromOutline(p, a.h, a.b, a.t, a.t, a.R);
    // The elastic moduli divide by the distance from the centroid to the far end of each leg.
    v.Wx = v.Ix / (a.h - y0);
    v.Wy = v.Iy / (a.b - x0);
    // The leg strip beyond the axis, fillet ignored.
    v.Sx = a.t * (a.h - y0) * (a.h - y0) / 2.0;
    v.Sy = a.t * (a.b - x0) * (a.b - x0) / 2.0;
    // The torsion constant is Σ length·t³/3 over both legs, with the heel square counted once: for
    // 50×5, 95·125/3 ≈ 3958 mm⁴.
    v.It = (a.h + a.b - a.t) * std::pow(a.t, 3) / 3.0;
    v.Hef = a.h - a.t - a.R;
    v.Bef = a.b - a.t - a.R;
    // Static moment of the horizontal leg about the centroidal x axis.
    v.Sb = std::max(0.0, a.b * a.t * (y0 - a.t / 2.0)); // 0 but for rounding when h = t
    return v;
}

std::vector<Wall> walls(Kind kind, const Dimensions &d)
{
    const Angle a = readAngle(kind, d);
    const Point corner{a.t / 2.0, a.t / 2.0};
    return {{{a.b, a.t / 2.0}, corner, a.t}, {corner, {a.t / 2.0, a.h}, a.t}};
}

std::vector<DimensionMark> marks(Kind kind, const Dimensions &d)
{
    using enum DimensionMark::Type;
    const Angle a = readAngle(kind, d);
    // The R mark ends where the root fillet crosses the 45° line through the heel, and the r mark
    // at the middle of the toe arc.
    const double diagonal = std::numbers::sqrt2 / 2.0;
    std::vector<DimensionMark> m;
    if (kind == Kind::UnequalAngle)
        m.push_back({"h", a.h, Vertical, {0, 0}, {0, a.h}});
    m.push_back({"b", a.b, Horizontal, {0, 0}, {a.b, 0}});
    m.push_back({"t", a.t, Vertical, {a.b, 0}, {a.b, a.t}});
    if (a.R > 0.0)
        m.push_back(
            {"R", a.R, Radius, {a.t + a.R, a.t + a.R}, {a.t + a.R * (1.0 - diagonal), a.t + a.R * (1.0 - diagonal)}});
    if (a.r > 0.0)
        m.push_back(
            {"r", a.r, Radius, {a.b - a.r, a.t - a.r}, {a.b - a.r * (1.0 - diagonal), a.t - a.r * (1.0 - diagonal)}});
    return m;
}

} // namespace

extern const Family angles{check, outline, values, nullptr, walls, marks};

} // namespace sections::detail
