// Cold-formed profiles of one wall t: bent channels, lipped C and Z sections. Outer
// dimensions; bends are quarter annuli of inner radius R and outer radius R + t.

#include "family.h"

#include "sections/format.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sections::detail {

namespace {

struct Bent {
    double h, b, t, R, c; // c: lip length of a C section, 0 otherwise
};

Bent readBent(Kind kind, const Dimensions &d)
{
    return {get(d, "h"), get(d, "b"), get(d, "s"), get(d, "R"), kind == Kind::CSection ? get(d, "c") : 0.0};
}

void check(Kind kind, const Dimensions &d, Checks &c)
{
    const Bent g = readBent(kind, d);
    c.require(g.h - 2.0 * g.t - 2.0 * g.R >= 0.0, "h", "высота меньше 2·(s + R)");
    c.require(g.b - g.t - g.R >= 0.0, "b", "полка короче s + R");
    if (kind == Kind::CSection) {
        c.require(g.c - g.t - g.R >= 0.0, "c", "отгиб короче s + R");
        c.require(g.b - 2.0 * (g.t + g.R) >= 0.0, "b", "полка короче двух гибов, 2·(s + R)");
        c.require(2.0 * g.c <= g.h, "c", "отгибы длиннее половины высоты");
    }
}

struct Halves {
    Shape whole;
    Shape upper; // the part above the x axis
};

// The web's back on the y axis.
Halves bentChannelShape(const Bent &g)
{
    const double h = g.h, b = g.b, t = g.t, R = g.R;
    const double xc = R + t, yc = h / 2.0 - R - t; // upper bend centre
    Path half = PathBuilder({0, 0})
                    .lineTo({0, yc})
                    .arcTo({xc, h / 2.0}, {xc, yc}, false)
                    .lineTo({b, h / 2.0})
                    .lineTo({b, h / 2.0 - t})
                    .lineTo({xc, h / 2.0 - t})
                    .arcTo({t, yc}, {xc, yc}, true)
                    .lineTo({t, 0})
                    .path();
    Shape whole{{reversed(withMirror(half, 1, -1))}};
    half.push_back(Segment::line({t, 0}, {0, 0}));
    return {whole, {{reversed(half)}}};
}

// Web, flanges and lips as straight strips with four bends. The lip bends are the web
// bends moved along x by b - (R + t), not mirrored: the same area, but their own
// moment about the y axis.
Shape cSectionShape(const Bent &g)
{
    const double h = g.h, b = g.b, t = g.t, R = g.R, c = g.c;
    const double xc = R + t, yc = h / 2.0 - R - t;
    Shape shape;
    const auto strip = [&](Point lo, Point hi) {
        if (hi.x > lo.x && hi.y > lo.y)
            shape.outlines.push_back(rectangle(lo, hi));
    };
    strip({0, -yc}, {t, yc});
    strip({xc, h / 2.0 - t}, {b - xc, h / 2.0});
    strip({xc, -h / 2.0}, {b - xc, -h / 2.0 + t});
    strip({b - t, h / 2.0 - c}, {b, yc});
    strip({b - t, -yc}, {b, -(h / 2.0 - c)});
    for (const double dx : {0.0, b - xc}) {
        shape.outlines.push_back(quarterAnnulus({xc + dx, yc}, R, R + t, 1));
        shape.outlines.push_back(quarterAnnulus({xc + dx, -yc}, R, R + t, 2));
    }
    return shape;
}

// Web centred on the y axis, the upper flange to the right, the lower one to the left.
Shape zSectionShape(const Bent &g)
{
    const double h = g.h, b = g.b, t = g.t, R = g.R;
    const double xc = R + t / 2.0, yc = h / 2.0 - R - t;
    Path p = PathBuilder({-t / 2.0, 0})
                 .lineTo({-t / 2.0, yc})
                 .arcTo({xc, h / 2.0}, {xc, yc}, false)
                 .lineTo({b - t / 2.0, h / 2.0})
                 .lineTo({b - t / 2.0, h / 2.0 - t})
                 .lineTo({xc, h / 2.0 - t})
                 .arcTo({t / 2.0, yc}, {xc, yc}, true)
                 .lineTo({t / 2.0, 0})
                 .path();
    const Path turned = transformed(p, -1, -1);
    p.insert(p.end(), turned.begin(), turned.end());
    return {{reversed(p)}};
}

// Values shared by the cold-formed families; Sb is the flange (and lip) above the axis on
// the sharp outline.
MmValues bentCommon(const Bent &g, const CentroidalProperties &p)
{
    const double t = g.t;
    MmValues v = fromOutline(p, g.h, g.b, t, t, g.R);
    v.Wx = v.Ix / (g.h / 2.0);
    v.Sb = g.b * t * (g.h - t) / 2.0;
    if (g.c > 0.0)
        v.Sb += t * (g.c - t) * (g.h - t - g.c) / 2.0;
    v.Sx = v.Sb + t * (g.h / 2.0 - t) * (g.h / 2.0 - t) / 2.0;
    v.Hef = g.h - 2.0 * t - 2.0 * g.R;
    v.Bef = g.b - t - g.R;
    return v;
}

Shape bentChannelOutline(Kind kind, const Dimensions &d)
{
    return bentChannelShape(readBent(kind, d)).whole;
}

MmValues bentChannelValues(Kind kind, const Dimensions &d)
{
    const Bent g = readBent(kind, d);
    const CentroidalProperties p = centroidal(areaMoments(bentChannelShape(g).whole));
    const double t = g.t, x0 = p.centroid.x;
    MmValues v = bentCommon(g, p);
    v.Wy = v.Iy / (g.b - x0);
    v.Sy = g.h * t * (x0 - t / 2.0) + t * (x0 - t) * (x0 - t);
    v.It = 1.12 * ((g.h - t) + 2.0 * (g.b - t / 2.0)) * std::pow(t, 3) / 3.0;
    return v;
}

// One closed outline with all four bends in place, clockwise from the web's back on the
// axis of symmetry for the upper half.
Shape cSectionDrawing(const Bent &g)
{
    const double h = g.h, b = g.b, t = g.t, R = g.R, c = g.c;
    const double xc = R + t, yc = h / 2.0 - R - t;
    Path half = PathBuilder({0, 0})
                    .lineTo({0, yc})
                    .arcTo({xc, h / 2.0}, {xc, yc}, false)
                    .lineTo({b - xc, h / 2.0})
                    .arcTo({b, yc}, {b - xc, yc}, false)
                    .lineTo({b, h / 2.0 - c})
                    .lineTo({b - t, h / 2.0 - c})
                    .lineTo({b - t, yc})
                    .arcTo({b - xc, h / 2.0 - t}, {b - xc, yc}, true)
                    .lineTo({xc, h / 2.0 - t})
                    .arcTo({t, yc}, {xc, yc}, true)
                    .lineTo({t, 0})
                    .path();
    return {{reversed(withMirror(half, 1, -1))}};
}

Shape cSectionOutline(Kind kind, const Dimensions &d)
{
    return cSectionShape(readBent(kind, d));
}

MmValues cSectionValues(Kind kind, const Dimensions &d)
{
    const Bent g = readBent(kind, d);
    const CentroidalProperties p = centroidal(areaMoments(cSectionShape(g)));
    const double t = g.t;
    // Wy and Sy take x0 as written in cm to three decimals.
    const double x0 = 10.0 * roundDecimal(p.centroid.x / 10.0, 3);
    MmValues v = bentCommon(g, p);
    v.Wy = v.Iy / (g.b - x0);
    v.Sy = std::max(0.0, g.h * t * (x0 - t / 2.0) + t * (x0 - t) * (x0 - t)); // rounding x0 may take it below
    v.It = 1.12 * ((g.h - t) + 2.0 * (g.b - t) + 2.0 * (g.c - t / 2.0)) * std::pow(t, 3) / 3.0;
    return v;
}

Shape zSectionOutline(Kind kind, const Dimensions &d)
{
    return zSectionShape(readBent(kind, d));
}

MmValues zSectionValues(Kind kind, const Dimensions &d)
{
    const Bent g = readBent(kind, d);
    const CentroidalProperties p = centroidal(areaMoments(zSectionShape(g)));
    const double t = g.t;
    MmValues v = bentCommon(g, p);
    v.Wy = v.Iy / (g.b - t / 2.0);
    v.Sy = 0.0;
    v.It = ((g.h - t) + 2.0 * (g.b - t / 2.0)) * std::pow(t, 3) / 3.0;
    return v;
}

Shape cSectionDrawn(Kind kind, const Dimensions &d)
{
    return cSectionDrawing(readBent(kind, d));
}

// Web and flanges on their mid-lines, a C section's lips from the flange's mid-line to
// their ends.
std::vector<Wall> channelWalls(Kind kind, const Dimensions &d)
{
    const Bent g = readBent(kind, d);
    const double y = (g.h - g.t) / 2.0, x = g.t / 2.0;
    if (kind == Kind::BentChannel)
        return {{{g.b, y}, {x, y}, g.t}, {{x, y}, {x, -y}, g.t}, {{x, -y}, {g.b, -y}, g.t}};
    const double lip = g.b - x, end = g.h / 2.0 - g.c;
    return {{{lip, end}, {lip, y}, g.t},
            {{lip, y}, {x, y}, g.t},
            {{x, y}, {x, -y}, g.t},
            {{x, -y}, {lip, -y}, g.t},
            {{lip, -y}, {lip, -end}, g.t}};
}

std::vector<Wall> zWalls(Kind kind, const Dimensions &d)
{
    const Bent g = readBent(kind, d);
    const double y = (g.h - g.t) / 2.0, x = g.b - g.t / 2.0;
    return {{{x, y}, {0, y}, g.t}, {{0, y}, {0, -y}, g.t}, {{0, -y}, {-x, -y}, g.t}};
}

// left: x of the web's outer face; bend: the upper inner bend's centre.
std::vector<DimensionMark> bentMarks(const Bent &g, double left, Point bend)
{
    using enum DimensionMark::Type;
    const double diagonal = std::numbers::sqrt2 / 2.0;
    std::vector<DimensionMark> m{
        {"h", g.h, Vertical, {left, -g.h / 2.0}, {left, g.h / 2.0}},
        {"b", g.b, Horizontal, {left, g.h / 2.0}, {left + g.b, g.h / 2.0}},
        {"s", g.t, Horizontal, {left, 0}, {left + g.t, 0}},
    };
    if (g.R > 0.0)
        m.push_back({"R", g.R, Radius, bend, {bend.x - g.R * diagonal, bend.y + g.R * diagonal}});
    return m;
}

std::vector<DimensionMark> channelMarks(Kind kind, const Dimensions &d)
{
    const Bent g = readBent(kind, d);
    std::vector<DimensionMark> m = bentMarks(g, 0.0, {g.R + g.t, g.h / 2.0 - g.R - g.t});
    if (kind == Kind::CSection)
        m.push_back({"c", g.c, DimensionMark::Type::Vertical, {g.b, g.h / 2.0 - g.c}, {g.b, g.h / 2.0}});
    return m;
}

std::vector<DimensionMark> zMarks(Kind kind, const Dimensions &d)
{
    const Bent g = readBent(kind, d);
    return bentMarks(g, -g.t / 2.0, {g.R + g.t / 2.0, g.h / 2.0 - g.R - g.t});
}

} // namespace

extern const Family bentChannels{check, bentChannelOutline, bentChannelValues, nullptr, channelWalls, channelMarks};
extern const Family cSections{check, cSectionOutline, cSectionValues, cSectionDrawn, channelWalls, channelMarks};
extern const Family zSections{check, zSectionOutline, zSectionValues, nullptr, zWalls, zMarks};

} // namespace sections::detail
