#include "sections/profiles.h"

#include "sections/format.h"
#include "sections/properties.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>

namespace sections {

namespace {

constexpr double pi = std::numbers::pi;

[[noreturn]] void fail(Kind kind, const std::string &why) {
    throw std::invalid_argument(std::string(kindName(kind)) + ": " + why);
}

void require(bool ok, Kind kind, const char *why) {
    if (!ok)
        fail(kind, std::string("impossible geometry: ") + why);
}

class Reader {
public:
    Reader(Kind kind, const Dimensions &dimensions) : kind_(kind), dimensions_(dimensions) {}

    std::optional<double> optional(std::string_view name) const {
        const auto it = dimensions_.find(name);
        if (it == dimensions_.end())
            return std::nullopt;
        if (!std::isfinite(it->second))
            fail(kind_, "dimension " + std::string(name) + " is not a finite number");
        return it->second;
    }
    double value(std::string_view name) const {
        const auto v = optional(name);
        if (!v)
            fail(kind_, "missing dimension " + std::string(name));
        return *v;
    }
    double positive(std::string_view name) const {
        const double v = value(name);
        if (!(v > 0.0))
            fail(kind_, "dimension " + std::string(name) + " must be positive");
        return v;
    }
    double nonNegative(std::string_view name) const {
        const double v = value(name);
        if (!(v >= 0.0))
            fail(kind_, "dimension " + std::string(name) + " must not be negative");
        return v;
    }

private:
    Kind kind_;
    const Dimensions &dimensions_;
};

// Per family: its dimensions (mm), checked, and the outlines built from them.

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

// Heel at the origin, sharp heel and outer leg ends, root fillet R, toe rounding r on the
// inner corner of each leg end.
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

// Hot-rolled I-beams and channels. Sloped flanges: the inner face falls by k per unit
// length towards the flange edge and t is its distance from the outer face at mid-outstand.
// The fillets are quarter circles set straight below/above their centres: the root circle
// touches the web and has its top point on the face, the toe circle touches the flange end
// and has its lowest point on the face; the outline follows both whole quarter arcs.
// Parallel flanges are the case k = 0, where this is the usual tangent fillet.
struct RolledBeam {
    double h, b, s, t, R, r, k;
};

RolledBeam readRolled(Kind kind, const Dimensions &d) {
    const Reader in(kind, d);
    RolledBeam m{};
    m.h = in.positive("h");
    m.b = in.positive("b");
    m.s = in.positive("s");
    m.t = in.positive("t");
    switch (kind) {
    case Kind::IBeamParallel: // square flange tips, root radius r
        m.R = in.nonNegative("r");
        m.r = 0.0;
        m.k = 0.0;
        break;
    case Kind::ChannelParallel:
        m.R = in.nonNegative("R");
        m.r = in.nonNegative("r");
        if (const auto slope = in.optional("slope_percent"); slope && *slope != 0.0)
            fail(kind, "parallel flanges need slope_percent 0");
        m.k = 0.0;
        break;
    default:
        m.R = in.nonNegative("R");
        m.r = in.nonNegative("r");
        m.k = in.nonNegative("slope_percent") / 100.0;
        break;
    }
    require(2.0 * m.t < m.h, kind, "flanges thicker than half the height");
    require(m.s < m.b, kind, "web wider than the flange");
    return m;
}

// Corner points of one flange's inner side, as x (from the web's reference line) and the
// inner face's height there.
struct FlangeSide {
    double xr, ytop; // root circle: top point, on the face
    double xo, ylow; // toe circle: lowest point, on the face
};

// web: x of the web's inner face; edge: x of the flange end; xt: where t is measured.
FlangeSide flangeSide(Kind kind, const RolledBeam &m, double web, double edge, double xt) {
    const auto face = [&](double x) { return m.h / 2.0 - m.t - m.k * (xt - x); };
    FlangeSide f{};
    f.xr = web + m.R;
    f.ytop = face(f.xr);
    f.xo = edge - m.r;
    f.ylow = face(f.xo);
    require(f.xo >= f.xr, kind, "flange too narrow for the radii");
    require(face(edge) < m.h / 2.0 && f.ylow + m.r <= m.h / 2.0, kind, "flange edge too thin for its radius");
    require(f.ytop - m.R >= 0.0, kind, "web too short for the flanges and radii");
    return f;
}

struct Halves {
    Shape whole;
    Shape upper; // the part above the x axis, when the section is symmetric about it
};

Halves ibeamShape(Kind kind, const RolledBeam &m) {
    const double h = m.h, b = m.b, s = m.s, R = m.R, r = m.r;
    const FlangeSide f = flangeSide(kind, m, s / 2.0, b / 2.0, (b + s) / 4.0);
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
    return {{{reversed(withMirror(withMirror(quarter, 1, -1), -1, 1))}}, {{upper}}};
}

Halves channelShape(Kind kind, const RolledBeam &m) {
    const double h = m.h, b = m.b, s = m.s, R = m.R, r = m.r;
    const FlangeSide f = flangeSide(kind, m, s, b, (b + s) / 2.0);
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

// Cold-formed profiles of one wall t: outer dimensions, bends as quarter annuli of inner
// radius R and outer radius R + t.
struct Bent {
    double h, b, t, R, c; // c: lip length of a C section, 0 otherwise
};

Bent readBent(Kind kind, const Dimensions &d) {
    const Reader in(kind, d);
    Bent g{};
    g.h = in.positive("h");
    g.b = in.positive("b");
    g.t = in.positive("s");
    g.R = in.nonNegative("R");
    g.c = kind == Kind::CSection ? in.positive("c") : 0.0;
    require(g.h - 2.0 * g.t - 2.0 * g.R >= 0.0, kind, "web too short for the wall and bends");
    require(g.b - g.t - g.R >= 0.0, kind, "flange too narrow for the wall and bend");
    if (kind == Kind::CSection) {
        require(g.c - g.t - g.R >= 0.0, kind, "lip too short for the wall and bend");
        require(g.b - 2.0 * (g.t + g.R) >= 0.0, kind, "flange too narrow for two bends");
        require(2.0 * g.c <= g.h, kind, "lips longer than half the height");
    }
    return g;
}

Halves bentChannelShape(const Bent &g) {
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
Shape cSectionShape(const Bent &g) {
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
Shape zSectionShape(const Bent &g) {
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

// Stem tip at the origin, flange b x t on top, root radius r.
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

struct Tube {
    double D, t;
};

Tube readTube(Kind kind, const Dimensions &d) {
    const Reader in(kind, d);
    Tube u{in.positive("D"), in.positive("s")};
    require(2.0 * u.t < u.D, kind, "wall thicker than the radius");
    return u;
}

Shape tubeShape(const Tube &u) {
    return {{circle({0, 0}, u.D / 2.0), reversed(circle({0, 0}, u.D / 2.0 - u.t))}};
}

// Values in millimetre units (mm, mm², mm³, mm⁴) before conversion.
struct MmValues {
    double A = 0, H = 0, B = 0, Ts = 0, Tf = 0, R = 0;
    double Ix = 0, Wx = 0, Sx = 0, Iy = 0, Wy = 0, Sy = 0;
    double It = 0, Hef = 0, Bef = 0, Sb = 0;
};

SectionValues toCatalogueUnits(const MmValues &m) {
    SectionValues v;
    v.A = m.A / 1e2;
    v.P = 0.785 * v.A;
    v.H = m.H / 10.0;
    v.B = m.B / 10.0;
    v.Ts = m.Ts / 10.0;
    v.Tf = m.Tf / 10.0;
    v.R = m.R / 10.0;
    v.Ix = m.Ix / 1e4;
    v.Wx = m.Wx / 1e3;
    v.Sx = m.Sx / 1e3;
    v.I0x = std::sqrt(v.Ix / v.A);
    v.Iy = m.Iy / 1e4;
    v.Wy = m.Wy / 1e3;
    v.Sy = m.Sy / 1e3;
    v.I0y = std::sqrt(v.Iy / v.A);
    v.It = m.It / 1e4;
    v.Hef = m.Hef / 10.0;
    v.Bef = m.Bef / 10.0;
    v.Sb = m.Sb / 1e3;
    return v;
}

// What every family takes straight from its outline and its dimensions.
MmValues fromOutline(const CentroidalProperties &p, double H, double B, double Ts, double Tf,
                     double R) {
    MmValues v;
    v.A = p.area;
    v.H = H;
    v.B = B;
    v.Ts = Ts;
    v.Tf = Tf;
    v.R = R;
    v.Ix = p.inertiaX;
    v.Iy = p.inertiaY;
    return v;
}

MmValues angleValues(const Angle &a) {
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

MmValues ibeamValues(Kind kind, const RolledBeam &m) {
    const Halves shape = ibeamShape(kind, m);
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

MmValues channelValues(Kind kind, const RolledBeam &m) {
    const Halves shape = channelShape(kind, m);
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

// Values shared by the cold-formed families; Sb is the flange (and lip) above the axis on
// the sharp outline.
MmValues bentCommon(const Bent &g, const CentroidalProperties &p) {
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

MmValues bentChannelValues(const Bent &g) {
    const CentroidalProperties p = centroidal(areaMoments(bentChannelShape(g).whole));
    const double t = g.t, x0 = p.centroid.x;
    MmValues v = bentCommon(g, p);
    v.Wy = v.Iy / (g.b - x0);
    v.Sy = g.h * t * (x0 - t / 2.0) + t * (x0 - t) * (x0 - t);
    v.It = 1.12 * ((g.h - t) + 2.0 * (g.b - t / 2.0)) * std::pow(t, 3) / 3.0;
    return v;
}

MmValues cSectionValues(const Bent &g) {
    const CentroidalProperties p = centroidal(areaMoments(cSectionShape(g)));
    const double t = g.t;
    // Wy and Sy take x0 as written in cm to three decimals.
    const double x0 = 10.0 * roundDecimal(p.centroid.x / 10.0, 3);
    MmValues v = bentCommon(g, p);
    v.Wy = v.Iy / (g.b - x0);
    v.Sy = g.h * t * (x0 - t / 2.0) + t * (x0 - t) * (x0 - t);
    v.It = 1.12 * ((g.h - t) + 2.0 * (g.b - t) + 2.0 * (g.c - t / 2.0)) * std::pow(t, 3) / 3.0;
    return v;
}

MmValues zSectionValues(const Bent &g) {
    const CentroidalProperties p = centroidal(areaMoments(zSectionShape(g)));
    const double t = g.t;
    MmValues v = bentCommon(g, p);
    v.Wy = v.Iy / (g.b - t / 2.0);
    v.Sy = 0.0;
    v.It = ((g.h - t) + 2.0 * (g.b - t / 2.0)) * std::pow(t, 3) / 3.0;
    return v;
}

MmValues teeValues(const Tee &e) {
    const CentroidalProperties p = centroidal(areaMoments(teeShape(e)));
    const double tip = p.centroid.y;  // stem tip's distance from the axis
    const double top = e.h - tip;     // flange top's distance from the axis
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

MmValues hollowValues(const Hollow &w) {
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
    const double rm = (w.ro + w.ri) / 2.0;
    const double enclosed = (b - t) * (h - t) - (4.0 - pi) * rm * rm;
    const double perimeter = 2.0 * ((b - t) + (h - t)) - 2.0 * (4.0 - pi) * rm;
    const double k = 2.0 * enclosed * t / perimeter;
    v.It = std::pow(t, 3) * perimeter / 3.0 + 2.0 * k * enclosed;
    v.Hef = h - 2.0 * t - 2.0 * w.ri;
    v.Bef = b - 2.0 * t - 2.0 * w.ri;
    return v;
}

MmValues tubeValues(Kind kind, const Tube &u) {
    const CentroidalProperties p = centroidal(areaMoments(tubeShape(u)));
    const double D = u.D, d = u.D - 2.0 * u.t;
    MmValues v;
    v.A = p.area;
    v.H = v.B = D;
    v.Ts = v.Tf = u.t;
    v.Ix = v.Iy = p.inertiaX;
    v.Wx = v.Wy = 2.0 * v.Ix / D;
    v.Sx = v.Sy = (D * D * D - d * d * d) / 12.0; // half ring
    v.It = 2.0 * v.Ix;
    if (kind == Kind::WeldedRoundTube)
        v.R = v.Hef = v.Bef = (D - u.t) / 2.0; // mid-wall radius
    return v;
}

} // namespace

std::string_view kindName(Kind kind) {
    switch (kind) {
    case Kind::EqualAngle: return "equal_angle";
    case Kind::UnequalAngle: return "unequal_angle";
    case Kind::ChannelSloped: return "channel_sloped";
    case Kind::ChannelParallel: return "channel_parallel";
    case Kind::BentChannel: return "bent_channel";
    case Kind::IBeamSloped: return "ibeam_sloped";
    case Kind::IBeamParallel: return "ibeam_parallel";
    case Kind::Tee: return "tee";
    case Kind::CSection: return "c_section";
    case Kind::ZSection: return "z_section";
    case Kind::WeldedRoundTube: return "round_tube_welded";
    case Kind::SeamlessRoundTube: return "round_tube_seamless";
    case Kind::HollowSection: return "hollow_section";
    }
    throw std::invalid_argument("unknown profile kind");
}

Kind kindFromName(std::string_view name) {
    static constexpr Kind all[] = {
        Kind::EqualAngle,   Kind::UnequalAngle,  Kind::ChannelSloped,   Kind::ChannelParallel, Kind::BentChannel,
        Kind::IBeamSloped,  Kind::IBeamParallel, Kind::Tee,             Kind::CSection,        Kind::ZSection,
        Kind::WeldedRoundTube, Kind::SeamlessRoundTube, Kind::HollowSection,
    };
    for (const Kind k : all)
        if (kindName(k) == name)
            return k;
    throw std::invalid_argument("unknown profile kind: " + std::string(name));
}

Shape profileShape(Kind kind, const Dimensions &d) {
    switch (kind) {
    case Kind::EqualAngle:
    case Kind::UnequalAngle: return angleShape(readAngle(kind, d));
    case Kind::ChannelSloped:
    case Kind::ChannelParallel: return channelShape(kind, readRolled(kind, d)).whole;
    case Kind::IBeamSloped:
    case Kind::IBeamParallel: return ibeamShape(kind, readRolled(kind, d)).whole;
    case Kind::BentChannel: return bentChannelShape(readBent(kind, d)).whole;
    case Kind::CSection: return cSectionShape(readBent(kind, d));
    case Kind::ZSection: return zSectionShape(readBent(kind, d));
    case Kind::Tee: return teeShape(readTee(kind, d));
    case Kind::HollowSection: return hollowShape(readHollow(kind, d));
    case Kind::WeldedRoundTube:
    case Kind::SeamlessRoundTube: return tubeShape(readTube(kind, d));
    }
    throw std::invalid_argument("unknown profile kind");
}

SectionValues sectionValues(Kind kind, const Dimensions &d) {
    MmValues v;
    switch (kind) {
    case Kind::EqualAngle:
    case Kind::UnequalAngle: v = angleValues(readAngle(kind, d)); break;
    case Kind::ChannelSloped:
    case Kind::ChannelParallel: v = channelValues(kind, readRolled(kind, d)); break;
    case Kind::IBeamSloped:
    case Kind::IBeamParallel: v = ibeamValues(kind, readRolled(kind, d)); break;
    case Kind::BentChannel: v = bentChannelValues(readBent(kind, d)); break;
    case Kind::CSection: v = cSectionValues(readBent(kind, d)); break;
    case Kind::ZSection: v = zSectionValues(readBent(kind, d)); break;
    case Kind::Tee: v = teeValues(readTee(kind, d)); break;
    case Kind::HollowSection: v = hollowValues(readHollow(kind, d)); break;
    case Kind::WeldedRoundTube:
    case Kind::SeamlessRoundTube: v = tubeValues(kind, readTube(kind, d)); break;
    default: throw std::invalid_argument("unknown profile kind");
    }
    const SectionValues out = toCatalogueUnits(v);
    for (const std::string_view name : valueFields) {
        const double x = out.field(name);
        if (!std::isfinite(x) || x < 0.0)
            fail(kind, "impossible geometry: " + std::string(name) + " comes out as " + std::to_string(x));
    }
    return out;
}

double SectionValues::field(std::string_view name) const {
    const std::pair<std::string_view, double> all[] = {
        {"Wx", Wx}, {"Ix", Ix}, {"I0x", I0x}, {"Wy", Wy},   {"Iy", Iy},   {"I0y", I0y}, {"Sx", Sx},
        {"Ts", Ts}, {"P", P},   {"H", H},     {"B", B},     {"Tf", Tf},   {"R", R},     {"Hef", Hef},
        {"Bef", Bef}, {"Sb", Sb}, {"It", It}, {"Sy", Sy},   {"A", A},
    };
    for (const auto &[n, v] : all)
        if (n == name)
            return v;
    throw std::invalid_argument("not a value field: " + std::string(name));
}

} // namespace sections
