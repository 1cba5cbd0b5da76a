// Hot-rolled I-beams and channels, sloped or parallel flanges. Sloped flanges: the inner
// face falls by k per unit length towards the flange edge and t is its distance from the
// outer face at mid-outstand. The fillets are quarter circles set straight below/above
// their centres: the root circle touches the web and has its top point on the face, the
// toe circle touches the flange end and has its lowest point on the face; the outline
// follows both whole quarter arcs. Parallel flanges are the case k = 0, where this is the
// usual tangent fillet.

#include "family.h"

#include <cmath>
#include <numbers>

namespace sections::detail {

namespace {

struct RolledBeam {
    double h, b, s, t, R, r, k;
};

RolledBeam readRolled(Kind kind, const Dimensions &d)
{
    RolledBeam m{get(d, "h"), get(d, "b"), get(d, "s"), get(d, "t"), 0.0, 0.0, 0.0};
    if (kind == Kind::IBeamParallel) { // square flange tips, root radius r
        m.R = get(d, "r");
    } else {
        m.R = get(d, "R");
        m.r = get(d, "r");
        m.k = get(d, "slope_percent") / 100.0;
    }
    return m;
}

// Where a flange meets its web and its edge: x (from the web's reference line) and the
// inner face's height there.
struct FlangeSide {
    double web, edge, xt; // x of the web's inner face, of the flange end, where t is measured
    double xr, ytop;      // root circle: top point, on the face
    double xo, ylow;      // toe circle: lowest point, on the face

    FlangeSide(const RolledBeam &m, double web, double edge, double xt) : web(web), edge(edge), xt(xt)
    {
        xr = web + m.R;
        ytop = face(m, xr);
        xo = edge - m.r;
        ylow = face(m, xo);
    }
    double face(const RolledBeam &m, double x) const { return m.h / 2.0 - m.t - m.k * (xt - x); }
};

FlangeSide ibeamSide(const RolledBeam &m)
{
    return {m, m.s / 2.0, m.b / 2.0, (m.b + m.s) / 4.0};
}

FlangeSide channelSide(const RolledBeam &m)
{
    return {m, m.s, m.b, (m.b + m.s) / 2.0};
}

void check(Kind kind, const Dimensions &d, Checks &c)
{
    const RolledBeam m = readRolled(kind, d);
    if (kind == Kind::ChannelParallel)
        c.require(get(d, "slope_percent") == 0.0, "slope_percent", "у параллельных граней уклон должен быть 0");
    c.require(2.0 * m.t < m.h, "t", "полка толще половины высоты");
    c.require(m.s < m.b, "s", "стенка толще ширины полки");
    if (!c.problems.empty())
        return;
    const bool ibeam = kind == Kind::IBeamSloped || kind == Kind::IBeamParallel;
    const FlangeSide f = ibeam ? ibeamSide(m) : channelSide(m);
    c.require(f.xo >= f.xr, "b", "полка слишком узкая для радиусов закругления");
    c.require(f.face(m, f.edge) < m.h / 2.0 && f.ylow + m.r <= m.h / 2.0, "t",
              "край полки слишком тонкий для уклона и радиуса");
    c.require(f.ytop - m.R >= 0.0 && m.h - 2.0 * m.t - 2.0 * m.R >= 0.0, "h",
              "стенка слишком короткая для полок и радиусов");
}

struct Halves {
    Shape whole;
    Shape upper; // the part above the x axis, the section being symmetric about it
    Shape right; // I-beams: the part right of the y axis
};

Halves ibeamShape(const RolledBeam &m)
{
    const double h = m.h, b = m.b, s = m.s, R = m.R, r = m.r;
    const FlangeSide f = ibeamSide(m);
    // The upper right quarter, clockwise from the top of the axis of symmetry.
    const Path quarter = PathBuilder({0, h / 2.0})
                             .lineTo({b / 2.0, h / 2.0})
                             .lineTo({b / 2.0, f.ylow + r})
                             .arcTo({f.xo, f.ylow}, {f.xo, f.ylow + r}, false)
                             .lineTo({f.xr, f.ytop})
                             .arcTo({s / 2.0, f.ytop - R}, {f.xr, f.ytop - R}, true)
                             .lineTo({s / 2.0, 0})
                             .path();
    Path upper = withMirror(reversed(quarter), -1, 1);
    upper.push_back(Segment::line({-s / 2.0, 0}, {s / 2.0, 0}));
    Path right = withMirror(quarter, 1, -1);
    right.push_back(Segment::line({0, -h / 2.0}, {0, h / 2.0}));
    return {{{reversed(withMirror(withMirror(quarter, 1, -1), -1, 1))}}, {{upper}}, {{reversed(right)}}};
}

// The web's back on the y axis.
Halves channelShape(const RolledBeam &m)
{
    const double h = m.h, b = m.b, s = m.s, R = m.R, r = m.r;
    const FlangeSide f = channelSide(m);
    // The upper half, clockwise from the web's back on the axis of symmetry.
    Path half = PathBuilder({0, 0})
                    .lineTo({0, h / 2.0})
                    .lineTo({b, h / 2.0})
                    .lineTo({b, f.ylow + r})
                    .arcTo({f.xo, f.ylow}, {f.xo, f.ylow + r}, false)
                    .lineTo({f.xr, f.ytop})
                    .arcTo({s, f.ytop - R}, {f.xr, f.ytop - R}, true)
                    .lineTo({s, 0})
                    .path();
    Shape whole{{reversed(withMirror(half, 1, -1))}};
    half.push_back(Segment::line({s, 0}, {0, 0}));
    return {whole, {{reversed(half)}}};
}

Shape ibeamOutline(Kind kind, const Dimensions &d)
{
    return ibeamShape(readRolled(kind, d)).whole;
}

Shape channelOutline(Kind kind, const Dimensions &d)
{
    return channelShape(readRolled(kind, d)).whole;
}

MmValues ibeamValues(Kind kind, const Dimensions &d)
{
    const RolledBeam m = readRolled(kind, d);
    const Halves shape = ibeamShape(m);
    const CentroidalProperties p = centroidal(areaMoments(shape.whole));
    MmValues v = fromOutline(p, m.h, m.b, m.s, m.t, m.R);
    v.Wx = v.Ix / (m.h / 2.0);
    v.Wy = v.Iy / (m.b / 2.0);
    v.Sx = areaMoments(shape.upper).my;
    v.Sy = m.t * m.b * m.b / 4.0; // flanges only
    v.It = 1.3 * (2.0 * m.b * std::pow(m.t, 3) + (m.h - 2.0 * m.t) * std::pow(m.s, 3)) / 3.0;
    v.Hef = m.h - 2.0 * m.t - 2.0 * m.R;
    v.Bef = (m.b - m.s) / 2.0 - m.R;
    v.Sb = m.b * m.t * (m.h - m.t) / 2.0;
    return v;
}

MmValues channelValues(Kind kind, const Dimensions &d)
{
    const RolledBeam m = readRolled(kind, d);
    const Halves shape = channelShape(m);
    const CentroidalProperties p = centroidal(areaMoments(shape.whole));
    const double x0 = p.centroid.x;
    MmValues v = fromOutline(p, m.h, m.b, m.s, m.t, m.R);
    v.Wx = v.Ix / (m.h / 2.0);
    v.Wy = v.Iy / (m.b - x0);
    v.Sx = areaMoments(shape.upper).my;
    v.Sy = m.h * m.s * (x0 - m.s / 2.0) + m.t * (x0 - m.s) * (x0 - m.s); // web side
    v.It = 1.12 * (2.0 * m.b * std::pow(m.t, 3) + (m.h - 2.0 * m.t) * std::pow(m.s, 3)) / 3.0;
    v.Hef = m.h - 2.0 * m.t - 2.0 * m.R;
    v.Bef = m.b - m.s - m.R;
    v.Sb = m.b * m.t * (m.h - m.t) / 2.0;
    return v;
}

// Flanges and web on their mid-lines; a sloped flange at its mean thickness t.
std::vector<Wall> ibeamWalls(Kind kind, const Dimensions &d)
{
    const RolledBeam m = readRolled(kind, d);
    const double y = (m.h - m.t) / 2.0, x = m.b / 2.0;
    return {{{-x, y}, {0, y}, m.t},
            {{0, y}, {x, y}, m.t},
            {{0, -y}, {0, y}, m.s},
            {{-x, -y}, {0, -y}, m.t},
            {{0, -y}, {x, -y}, m.t}};
}

std::vector<Wall> channelWalls(Kind kind, const Dimensions &d)
{
    const RolledBeam m = readRolled(kind, d);
    const double y = (m.h - m.t) / 2.0, x = m.s / 2.0;
    return {{{m.b, y}, {x, y}, m.t}, {{x, y}, {x, -y}, m.s}, {{x, -y}, {m.b, -y}, m.t}};
}

// The upper right flange's t and its root and toe radii.
void flangeMarks(Kind kind, const RolledBeam &m, const FlangeSide &f, std::vector<DimensionMark> &out)
{
    using enum DimensionMark::Type;
    const double diagonal = std::numbers::sqrt2 / 2.0;
    out.push_back({"t", m.t, Vertical, {f.xt, m.h / 2.0 - m.t}, {f.xt, m.h / 2.0}});
    if (m.R > 0.0)
        out.push_back({kind == Kind::IBeamParallel ? "r" : "R",
                       m.R,
                       Radius,
                       {f.xr, f.ytop - m.R},
                       {f.xr - m.R * diagonal, f.ytop - m.R + m.R * diagonal}});
    if (m.r > 0.0)
        out.push_back({"r", m.r, Radius, {f.xo, f.ylow + m.r}, {f.xo + m.r * diagonal, f.ylow + m.r - m.r * diagonal}});
}

std::vector<DimensionMark> ibeamMarks(Kind kind, const Dimensions &d)
{
    using enum DimensionMark::Type;
    const RolledBeam m = readRolled(kind, d);
    std::vector<DimensionMark> out{
        {"h", m.h, Vertical, {-m.b / 2.0, -m.h / 2.0}, {-m.b / 2.0, m.h / 2.0}},
        {"b", m.b, Horizontal, {-m.b / 2.0, m.h / 2.0}, {m.b / 2.0, m.h / 2.0}},
        {"s", m.s, Horizontal, {-m.s / 2.0, 0}, {m.s / 2.0, 0}},
    };
    flangeMarks(kind, m, ibeamSide(m), out);
    return out;
}

std::vector<DimensionMark> channelMarks(Kind kind, const Dimensions &d)
{
    using enum DimensionMark::Type;
    const RolledBeam m = readRolled(kind, d);
    std::vector<DimensionMark> out{
        {"h", m.h, Vertical, {0, -m.h / 2.0}, {0, m.h / 2.0}},
        {"b", m.b, Horizontal, {0, m.h / 2.0}, {m.b, m.h / 2.0}},
        {"s", m.s, Horizontal, {0, 0}, {m.s, 0}},
    };
    flangeMarks(kind, m, channelSide(m), out);
    return out;
}

} // namespace

// The torsion constant the EN 10365 producers' tables print: the flanges as rectangles with
// free ends ((b − 0.63t)·t³/3 each), the web between them, and each web-flange junction by
// the diameter D of the circle inscribed between the flange, the web and the root fillet.
double rootFilletTorsion(const Dimensions &d)
{
    const RolledBeam m = readRolled(Kind::IBeamParallel, d);
    const double h = m.h, b = m.b, s = m.s, t = m.t, r = m.R;
    const double D = ((t + r) * (t + r) + s * (r + s / 4.0)) / (2.0 * r + t);
    return 2.0 / 3.0 * (b - 0.63 * t) * std::pow(t, 3) + (h - 2.0 * t) * std::pow(s, 3) / 3.0
           + 2.0 * (s / t) * (0.145 + 0.1 * r / t) * std::pow(D, 4);
}

double halfSectionSy(Kind kind, const Dimensions &d)
{
    return areaMoments(ibeamShape(readRolled(kind, d)).right).mx;
}

extern const Family rolledIBeams{check, ibeamOutline, ibeamValues, nullptr, ibeamWalls, ibeamMarks};
extern const Family rolledChannels{check, channelOutline, channelValues, nullptr, channelWalls, channelMarks};

} // namespace sections::detail
