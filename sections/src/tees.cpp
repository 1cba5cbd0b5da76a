// Tees cut from parallel-flange I-beams: stem tip at the origin, flange b x t on top.

#include "family.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sections::detail {

namespace {

struct Tee {
    double h, b, s, t, r;
};

Tee readTee(const Dimensions &d)
{
    return {get(d, "h"), get(d, "b"), get(d, "s"), get(d, "t"), get(d, "r")};
}

// The stem must be thinner than the flange, the root radius must fit on the flange outstand (b =
// 100, s = 8, r = 10 leaves (100 − 8)/2 − 10 = 36), and the stem below the flange must be at least
// r long.
void check(Kind, const Dimensions &d, Checks &c)
{
    const Tee e = readTee(d);
    c.require(e.s < e.b, "s", "стенка толще ширины полки");
    c.require((e.b - e.s) / 2.0 - e.r >= 0.0, "r", "радиус не помещается на полке");
    c.require(e.h - e.t - e.r >= 0.0, "h", "стенка короче t + r");
}

// Root radius r.
Shape teeShape(const Tee &e)
{
    // The right half is traced clockwise from the top of the stem's axis: along the flange top,
    // down its edge, in along its underside, round the root fillet, down the stem and back to the
    // origin; the outline withMirror makes of it is reversed before use.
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

Shape outline(Kind, const Dimensions &d)
{
    return teeShape(readTee(d));
}

MmValues values(Kind, const Dimensions &d)
{
    const Tee e = readTee(d);
    const CentroidalProperties p = centroidal(areaMoments(teeShape(e)));
    // With the stem tip at y = 0, the centroid's height is the tip's distance from the x axis.
    const double tip = p.centroid.y; // stem tip's distance from the axis
    const double top = e.h - tip;    // flange top's distance from the axis
    MmValues v = fromOutline(p, e.h, e.b, e.s, e.t, e.r);
    // The farther fibre gives the smaller modulus, the one that governs.
    v.Wx = v.Ix / std::max(top, tip);
    v.Wy = v.Iy / (e.b / 2.0);
    // Only the stem below the axis is counted: s·tip²/2, e.g. s = 8 and tip = 60 give 14400.
    v.Sx = e.s * tip * tip / 2.0;
    v.Sy = 0.0;
    // The same formula formulaText states for Tee; Sy above stays 0, matching that kind's empty Sy
    // text.
    v.It = 1.3 * (e.b * std::pow(e.t, 3) + (e.h - e.t) * std::pow(e.s, 3)) / 3.0;
    // Clear lengths beyond the fillet, the same quantities check requires to be non-negative.
    v.Hef = e.h - e.t - e.r;
    v.Bef = (e.b - e.s) / 2.0 - e.r;
    v.Sb = std::max(0.0, e.b * e.t * (top - e.t / 2.0)); // 0 but for rounding when h = t
    return v;
}

std::vector<Wall> walls(Kind, const Dimensions &d)
{
    const Tee e = readTee(d);
    // Walls run along mid-lines: the flange at h − t/2 is split at the stem's axis, so all three
    // walls meet at (0, y).
    const double y = e.h - e.t / 2.0;
    return {{{-e.b / 2.0, y}, {0, y}, e.t}, {{0, y}, {e.b / 2.0, y}, e.t}, {{0, 0}, {0, y}, e.s}};
}

std::vector<DimensionMark> marks(Kind, const Dimensions &d)
{
    using enum DimensionMark::Type;
    const Tee e = readTee(d);
    std::vector<DimensionMark> m{
        {"h", e.h, Vertical, {e.s / 2.0, 0}, {e.b / 2.0, e.h}},
        {"b", e.b, Horizontal, {-e.b / 2.0, e.h}, {e.b / 2.0, e.h}},
        {"s", e.s, Horizontal, {-e.s / 2.0, (e.h - e.t) / 2.0}, {e.s / 2.0, (e.h - e.t) / 2.0}},
        {"t", e.t, Vertical, {e.b / 2.0, e.h - e.t}, {e.b / 2.0, e.h}},
    };
    // The leader runs at 45° from the fillet's centre to the middle of its arc, which spans from
    // the flange underside to the stem face.
    if (e.r > 0.0) {
        const double diagonal = std::numbers::sqrt2 / 2.0;
        const Point centre{e.s / 2.0 + e.r, e.h - e.t - e.r};
        m.push_back({"r", e.r, Radius, centre, {centre.x - e.r * diagonal, centre.y + e.r * diagonal}});
    }
    return m;
}

} // namespace

extern const Family tees{check, outline, values, nullptr, walls, marks};

} // namespace sections::detail
