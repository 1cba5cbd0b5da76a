// Hot-rolled I-beams and channels, sloped or parallel flanges. Sloped flanges: the inner
// face falls by k per unit length towards the flange edge and t is its distance from the
// outer face at mid-outstand. The fillets are quarter circles set straight below/above
// their centres: the root circle touches the web and has its top point on the face, the
// toe circle touches the flange end and has its lowest point on the face; the outline
// follows both whole quarter arcs. Parallel flanges are the case k = 0, where this is the
// usual tangent fillet.

#include "family.h"

#include <cmath>

namespace sections::detail {

namespace {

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
    Shape upper; // the part above the x axis, the section being symmetric about it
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

// The web's back on the y axis.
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

Shape ibeamOutline(Kind kind, const Dimensions &d) { return ibeamShape(kind, readRolled(kind, d)).whole; }

Shape channelOutline(Kind kind, const Dimensions &d) { return channelShape(kind, readRolled(kind, d)).whole; }

MmValues ibeamValues(Kind kind, const Dimensions &d) {
    const RolledBeam m = readRolled(kind, d);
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

MmValues channelValues(Kind kind, const Dimensions &d) {
    const RolledBeam m = readRolled(kind, d);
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

} // namespace

extern const Family rolledIBeams{ibeamOutline, ibeamValues};
extern const Family rolledChannels{channelOutline, channelValues};

} // namespace sections::detail
