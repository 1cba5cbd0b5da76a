#pragma once

// What every family file shares: reading checked dimensions, the values in millimetre
// units, and the entry a family gives the table of kinds (kinds.cpp).

#include "sections/extended.h"
#include "sections/profiles.h"
#include "sections/properties.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

namespace sections::detail {

// A dimension the kind lists, once validateDimensions has passed it; 0 for an unlisted
// one the table may leave out (a parallel channel's slope).
double get(const Dimensions &dimensions, std::string_view name);

// Collects the problems of a profile's dimensions.
class Checks {
public:
    // Records `reason` against `dimension` unless ok.
    void require(bool ok, std::string_view dimension, std::string_view reason);

    std::vector<Problem> problems;
};

// Values in millimetre units (mm, mm², mm³, mm⁴) before conversion.
struct MmValues {
    double A = 0, H = 0, B = 0, Ts = 0, Tf = 0, R = 0;
    double Ix = 0, Wx = 0, Sx = 0, Iy = 0, Wy = 0, Sy = 0;
    double It = 0, Hef = 0, Bef = 0, Sb = 0;
};

// What every family takes straight from its outline and its dimensions.
MmValues fromOutline(const CentroidalProperties &p, double H, double B, double Ts, double Tf, double R);

// The smallest upright rectangle holding a shape, arcs' bulges included.
struct Box {
    double left = std::numeric_limits<double>::infinity(), right = -left;
    double bottom = left, top = -left;

    void add(Point p)
    {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
};

Box boundingBox(const Shape &shape);

// One straight wall of an open section's mid-line model, thickness t (mm).
struct Wall {
    Point from;
    Point to;
    double t = 0.0;
};

// A family: the kinds built by one construction, in one file. `check` sees dimensions that
// are each present and in range, and records what makes the shape impossible; every other
// function is called only on dimensions that passed and must then not fail.
struct Family {
    void (*check)(Kind, const Dimensions &, Checks &);
    Shape (*outline)(Kind, const Dimensions &);
    MmValues (*values)(Kind, const Dimensions &);
    // nullptr: the drawing is the outline.
    Shape (*drawing)(Kind, const Dimensions &);
    // The mid-line walls of an open section; nullptr for a closed one.
    std::vector<Wall> (*walls)(Kind, const Dimensions &);
    std::vector<DimensionMark> (*marks)(Kind, const Dimensions &);
};

// An I-beam's It and Sy under the rules other than its family's (rolled.cpp), in mm units,
// on dimensions that passed the check.
double rootFilletTorsion(const Dimensions &parallelIBeam);
double halfSectionSy(Kind ibeam, const Dimensions &dimensions);

} // namespace sections::detail
