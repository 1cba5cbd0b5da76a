#include "sections/geometry.h"
#include "sections/properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

using sections::Outline;
using sections::PathBuilder;
using sections::Point;
using sections::Shape;

constexpr double pi = std::numbers::pi;

// Closed-form properties of a region, about its centroid.
struct Expected {
    double area, xc, yc, ix, iy, ixy;
};

void expectProperties(const Shape &shape, const Expected &e)
{
    const sections::CentroidalProperties p = sections::centroidal(sections::areaMoments(shape));
    const double scale = std::max({std::abs(e.ix), std::abs(e.iy), 1.0});
    EXPECT_NEAR(p.area, e.area, 1e-12 * e.area);
    EXPECT_NEAR(p.centroid.x, e.xc, 1e-9);
    EXPECT_NEAR(p.centroid.y, e.yc, 1e-9);
    EXPECT_NEAR(p.inertiaX, e.ix, 1e-11 * scale);
    EXPECT_NEAR(p.inertiaY, e.iy, 1e-11 * scale);
    EXPECT_NEAR(p.productXY, e.ixy, 1e-11 * scale);
}

Outline translated(const Outline &o, double dx, double dy)
{
    return sections::transformed(o, 1, 1, dx, dy);
}

// Outline integration against the closed forms of simple regions, placed away from the
// origin so that the parallel-axis terms matter.
TEST(AreaMoments, AgreeWithClosedFormsOfSimpleRegions)
{
    const double b = 30, h = 70, D = 40, d = 32;
    const double r = 9; // quarter disc: centroid 4r/(3π) from the corner
    const double q = 4 * r / (3 * pi);
    const double quarterI = (pi / 16 - 4 / (9 * pi)) * std::pow(r, 4);
    const double quarterIxy = (1.0 / 8 - 4 / (9 * pi)) * std::pow(r, 4);

    const struct {
        const char *name;
        Shape shape;
        Expected expected;
    } cases[] = {
        {"rectangle",
         {{sections::rectangle({5, -3}, {5 + b, -3 + h})}},
         {b * h, 5 + b / 2, -3 + h / 2, b * h * h * h / 12, h * b * b * b / 12, 0}},
        {"ring",
         {{translated(sections::circle({0, 0}, D / 2), 7, 11), sections::reversed(sections::circle({7, 11}, d / 2))}},
         {pi * (D * D - d * d) / 4, 7, 11, pi * (std::pow(D, 4) - std::pow(d, 4)) / 64,
          pi * (std::pow(D, 4) - std::pow(d, 4)) / 64, 0}},
        // 100 x 60 with an off-centre 40 x 20 hole whose centre is at (20, 10) from the plate's.
        {"rectangle with a hole",
         {{sections::rectangle({-50, -30}, {50, 30}), sections::reversed(sections::rectangle({0, 0}, {40, 20}))}},
         {6000 - 800, -800.0 * 20 / 5200, -800.0 * 10 / 5200,
          100.0 * 216000 / 12 - (40.0 * 8000 / 12 + 800 * 100) - 5200 * std::pow(800.0 * 10 / 5200, 2),
          60.0 * 1e6 / 12 - (20.0 * 64000 / 12 + 800 * 400) - 5200 * std::pow(800.0 * 20 / 5200, 2),
          -(800.0 * 20 * 10) - 5200 * (800.0 * 20 / 5200) * (800.0 * 10 / 5200)}},
        {"quarter disc, first quadrant",
         {{sections::quarterAnnulus({2, 3}, 0, r, 0)}},
         {pi * r * r / 4, 2 + q, 3 + q, quarterI, quarterI, quarterIxy}},
        {"quarter disc, second quadrant",
         {{sections::quarterAnnulus({2, 3}, 0, r, 1)}},
         {pi * r * r / 4, 2 - q, 3 + q, quarterI, quarterI, -quarterIxy}},
        {"quarter disc, third quadrant",
         {{sections::quarterAnnulus({2, 3}, 0, r, 2)}},
         {pi * r * r / 4, 2 - q, 3 - q, quarterI, quarterI, quarterIxy}},
        {"quarter disc, fourth quadrant",
         {{sections::quarterAnnulus({2, 3}, 0, r, 3)}},
         {pi * r * r / 4, 2 + q, 3 - q, quarterI, quarterI, -quarterIxy}},
        // West half of a disc: its arc runs through the angle ±180°.
        {"half disc across the branch cut",
         {{PathBuilder({0, r}).arcTo({0, -r}, {0, 0}, true).lineTo({0, r}).path()}},
         {pi * r * r / 2, -q, 0, pi * std::pow(r, 4) / 8, (pi / 8 - 8 / (9 * pi)) * std::pow(r, 4), 0}},
        {"rounded rectangle",
         {{sections::roundedRectangle(b, h, 0)}},
         {b * h, 0, 0, b * h * h * h / 12, h * b * b * b / 12, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectProperties(c.shape, c.expected);
    }
}

// A rounded rectangle is the sharp one less four corner spandrels, each (1 - π/4)r² with
// its centroid r(10 - 3π)/(12 - 3π) in from both edges and (1 - 5π/16)r⁴ about either edge.
TEST(AreaMoments, RoundedRectangleLosesFourSpandrels)
{
    const double b = 60, h = 100;
    for (const double r : {0.0, 4.0, 12.5, 30.0}) {
        SCOPED_TRACE(r);
        const double a = (1 - pi / 4) * r * r;
        const double c = r * (10 - 3 * pi) / (12 - 3 * pi);
        const double I0 = (1 - 5 * pi / 16) * std::pow(r, 4) - a * c * c; // spandrel, own centroid
        const double ix = b * h * h * h / 12 - 4 * (I0 + a * std::pow(h / 2 - c, 2));
        const double iy = h * b * b * b / 12 - 4 * (I0 + a * std::pow(b / 2 - c, 2));
        expectProperties({{sections::roundedRectangle(b, h, r)}}, {b * h - 4 * a, 0, 0, ix, iy, 0});
    }
}

TEST(AreaMoments, OrientationGivesTheSign)
{
    const Outline square = sections::rectangle({0, 0}, {10, 10});
    EXPECT_DOUBLE_EQ(sections::areaMoments(square).area, 100);
    EXPECT_DOUBLE_EQ(sections::areaMoments(sections::reversed(square)).area, -100);
    EXPECT_THROW(sections::centroidal(sections::areaMoments(sections::reversed(square))), std::invalid_argument);
    EXPECT_THROW(sections::centroidal(sections::AreaMoments{}), std::invalid_argument);
}

TEST(PathBuilder, DropsDegeneratePiecesAndMirrorsIntoClosedOutlines)
{
    const auto quarter = PathBuilder({0, 5})
                             .lineTo({4, 5})
                             .lineTo({4, 5})              // zero length
                             .arcTo({4, 5}, {4, 5}, true) // zero radius
                             .lineTo({4, 0})
                             .path();
    ASSERT_EQ(quarter.size(), 2u);
    const Outline whole = sections::withMirror(sections::withMirror(quarter, 1, -1), -1, 1);
    EXPECT_TRUE(sections::isClosed(whole));
    EXPECT_DOUBLE_EQ(sections::areaMoments(whole).area, -80);             // walked clockwise
    EXPECT_THROW(sections::withMirror(quarter, -1, 1), std::logic_error); // ends off the y axis
    EXPECT_FALSE(sections::isClosed(quarter));
    // An arc whose end is not on its circle is a construction fault, not a shape.
    EXPECT_THROW(PathBuilder({0, 5}).arcTo({4, 4}, {0, 0}, false), std::logic_error);
}

} // namespace
