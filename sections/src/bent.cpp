// Cold-formed profiles of one wall t: bent channels, lipped C and Z sections. Outer
// dimensions; bends are quarter annuli of inner radius R and outer radius R + t.

#include "family.h"

#include "sections/format.h"

#include <cmath>

namespace sections::detail {

namespace {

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

struct Halves {
    Shape whole;
    Shape upper; // the part above the x axis
};

// The web's back on the y axis.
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

Shape bentChannelOutline(Kind kind, const Dimensions &d) { return bentChannelShape(readBent(kind, d)).whole; }

MmValues bentChannelValues(Kind kind, const Dimensions &d) {
    const Bent g = readBent(kind, d);
    const CentroidalProperties p = centroidal(areaMoments(bentChannelShape(g).whole));
    const double t = g.t, x0 = p.centroid.x;
    MmValues v = bentCommon(g, p);
    v.Wy = v.Iy / (g.b - x0);
    v.Sy = g.h * t * (x0 - t / 2.0) + t * (x0 - t) * (x0 - t);
    v.It = 1.12 * ((g.h - t) + 2.0 * (g.b - t / 2.0)) * std::pow(t, 3) / 3.0;
    return v;
}

Shape cSectionOutline(Kind kind, const Dimensions &d) { return cSectionShape(readBent(kind, d)); }

MmValues cSectionValues(Kind kind, const Dimensions &d) {
    const Bent g = readBent(kind, d);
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

Shape zSectionOutline(Kind kind, const Dimensions &d) { return zSectionShape(readBent(kind, d)); }

MmValues zSectionValues(Kind kind, const Dimensions &d) {
    const Bent g = readBent(kind, d);
    const CentroidalProperties p = centroidal(areaMoments(zSectionShape(g)));
    const double t = g.t;
    MmValues v = bentCommon(g, p);
    v.Wy = v.Iy / (g.b - t / 2.0);
    v.Sy = 0.0;
    v.It = ((g.h - t) + 2.0 * (g.b - t / 2.0)) * std::pow(t, 3) / 3.0;
    return v;
}

} // namespace

extern const Family bentChannels{bentChannelOutline, bentChannelValues};
extern const Family cSections{cSectionOutline, cSectionValues};
extern const Family zSections{zSectionOutline, zSectionValues};

} // namespace sections::detail
