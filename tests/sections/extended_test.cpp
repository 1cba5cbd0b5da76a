/*
 * Checks the extended section values, drawing outlines, dimension marks, dimension validation and
 * the quantity registry against tables, closed thin-walled formulas and hand-worked sharp shapes.
 * Each test builds a Kind and a Dimensions map in millimetres, then compares what extendedValues,
 * sectionValues, drawingShape, dimensionMarks or validateDimensions return. Results come back in
 * centimetre units, so the tests scale them by 10, 1e3 or 1e6 before comparing with millimetre
 * formulas. Optional values that are empty mean the quantity does not apply to that kind, and
 * several tests check which ones are empty as well as their values.
 */
#include "sections/extended.h"
#include "sections/format.h"
#include "sections/profiles.h"
#include "sections/properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using sections::Dimensions;
using sections::Kind;

// NaN marks a field of a case table that is not checked, and feeds the validation tests as a
// non-number input.
constexpr double pi = std::numbers::pi;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Spelled out as a product so the long warping formulas below read like their printed form.
double cube(double v)
{
    return v * v * v;
}

// Half a unit in the last written decimal of a published value.
double halfUnit(const std::string &text)
{
    // A published number without a point, such as "284", counts as zero decimals, so its tolerance
    // is 0.5.
    const auto dot = text.find('.');
    // For "2.83" the point is at index 1 of four characters, giving 2 decimals and a tolerance of
    // 0.005.
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

// Published values, each compared to the precision it is printed with. The first six rows
// are the reference sample; x0 and y0 of the two unequal angles and x0 of channels 10 and
// 24 are the values of the same tables.
TEST(ExtendedValues, AgreeWithPublishedTables)
{
    // Dimensions are in millimetres; the published x0 and y0 they are compared with are in
    // centimetres.
    const Dimensions angle100x10{{"b", 100}, {"t", 10}, {"R", 12}, {"r", 4}};
    const Dimensions angle50x5{{"b", 50}, {"t", 5}, {"R", 5.5}, {"r", 1.8}};
    const Dimensions angle125x80x10{{"h", 125}, {"b", 80}, {"t", 10}, {"R", 11}, {"r", 3.7}};
    const Dimensions angle63x40x5{{"h", 63}, {"b", 40}, {"t", 5}, {"R", 7}, {"r", 2.3}};
    // Builds a sloped-flange channel with the 10 percent slope shared by the three channel rows.
    const auto sloped = [](double h, double b, double s, double t, double R, double r) {
        return Dimensions{{"h", h}, {"b", b}, {"s", s}, {"t", t}, {"R", R}, {"r", r}, {"slope_percent", 10}};
    };
    const struct {
        const char *name;
        Kind kind;
        Dimensions dimensions;
        const char *key;
        std::string published;
    } cases[] = {
        {"ГОСТ 8509 100x100x10", Kind::EqualAngle, angle100x10, "x0", "2.83"},
        {"ГОСТ 8509 100x100x10", Kind::EqualAngle, angle100x10, "y0", "2.83"},
        // The sample gives Imax of equal angles to three figures (284.0, 17.80): with Ix
        // and Imin as published, Imax = 2·Ix - Imin is 283.8 and 17.77.
        {"ГОСТ 8509 100x100x10", Kind::EqualAngle, angle100x10, "Imax", "284"},
        {"ГОСТ 8509 100x100x10", Kind::EqualAngle, angle100x10, "Imin", "74.08"},
        {"ГОСТ 8509 100x100x10", Kind::EqualAngle, angle100x10, "imax", "3.84"},
        {"ГОСТ 8509 100x100x10", Kind::EqualAngle, angle100x10, "imin", "1.96"},
        {"ГОСТ 8509 50x50x5", Kind::EqualAngle, angle50x5, "x0", "1.42"},
        {"ГОСТ 8509 50x50x5", Kind::EqualAngle, angle50x5, "y0", "1.42"},
        {"ГОСТ 8509 50x50x5", Kind::EqualAngle, angle50x5, "Imax", "17.8"},
        {"ГОСТ 8509 50x50x5", Kind::EqualAngle, angle50x5, "Imin", "4.63"},
        {"ГОСТ 8509 50x50x5", Kind::EqualAngle, angle50x5, "imax", "1.92"},
        {"ГОСТ 8509 50x50x5", Kind::EqualAngle, angle50x5, "imin", "0.98"},
        {"ГОСТ 8510 125x80x10", Kind::UnequalAngle, angle125x80x10, "Imin", "59.33"},
        {"ГОСТ 8510 125x80x10", Kind::UnequalAngle, angle125x80x10, "imin", "1.74"},
        {"ГОСТ 8510 125x80x10", Kind::UnequalAngle, angle125x80x10, "tan_alpha", "0.404"},
        {"ГОСТ 8510 125x80x10", Kind::UnequalAngle, angle125x80x10, "x0", "1.92"},
        {"ГОСТ 8510 125x80x10", Kind::UnequalAngle, angle125x80x10, "y0", "4.14"},
        {"ГОСТ 8510 63x40x5", Kind::UnequalAngle, angle63x40x5, "Imin", "3.73"},
        {"ГОСТ 8510 63x40x5", Kind::UnequalAngle, angle63x40x5, "imin", "0.86"},
        {"ГОСТ 8510 63x40x5", Kind::UnequalAngle, angle63x40x5, "tan_alpha", "0.396"},
        {"ГОСТ 8510 63x40x5", Kind::UnequalAngle, angle63x40x5, "x0", "0.95"},
        {"ГОСТ 8510 63x40x5", Kind::UnequalAngle, angle63x40x5, "y0", "2.08"},
        {"ГОСТ 8240 20У", Kind::ChannelSloped, sloped(200, 76, 5.2, 9, 9.5, 4), "x0", "2.07"},
        {"ГОСТ 8240 10У", Kind::ChannelSloped, sloped(100, 46, 4.5, 7.6, 7, 3), "x0", "1.44"},
        {"ГОСТ 8240 24У", Kind::ChannelSloped, sloped(240, 90, 5.6, 10, 10.5, 4), "x0", "2.42"},
        {"ГОСТ 8240 20П",
         Kind::ChannelParallel,
         {{"h", 200}, {"b", 76}, {"s", 5.2}, {"t", 9}, {"R", 9.5}, {"r", 5.5}},
         "x0",
         "2.30"},
    };
    // SCOPED_TRACE names the profile and key, so a failing row can be told apart from the others.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.key);
        // value(key) returns an empty optional where the quantity does not apply, which the next
        // assertion treats as a failure.
        const std::optional<double> v = sections::extendedValues(c.kind, c.dimensions).value(c.key);
        ASSERT_TRUE(v.has_value());
        // The extra 1e-9 lets a computed value lying exactly half a unit from the printed one pass
        // despite rounding in the tolerance itself.
        EXPECT_NEAR(*v, std::stod(c.published), halfUnit(c.published) + 1e-9);
    }
}

// Open sections against the closed thin-walled formulas, on the same mid-line dimensions:
// a channel (Timoshenko), a lipped C (the cold-formed steel design manual's Cw and m), a Z, an I-beam;
// tees and angles, whose walls meet at one point, by Σ t³l³/36 over the legs.
TEST(ExtendedValues, WarpingAndShearCentreAgreeWithThinWalledFormulas)
{
    // Channel, flanges b' = b - s/2 of tf, web h' = h - t of tw.
    const auto channelIw = [](double b, double h, double tf, double tw) {
        // Warping constant of a mid-line channel in mm⁶, with b and h the mid-line flange and web
        // lengths.
        return tf * cube(b) * h * h / 12.0 * (3.0 * b * tf + 2.0 * h * tw) / (6.0 * b * tf + h * tw);
    };
    const auto channelShear = [](double b, double h, double tf, double tw) {
        // The result is measured from the web's mid-line, so the cases subtract half the web
        // thickness to reach the web's back.
        return 3.0 * b * b * tf / (6.0 * b * tf + h * tw); // from the web's mid-line, away from the flanges
    };
    // Lipped C, web a, flange b, lip c on the mid-line, wall t.
    const auto lippedIw = [](double a, double b, double c, double t) {
        // Warping constant of a mid-line lipped C in mm⁶; with a = 98, b = 48, c = 9, t = 2 it is
        // checked against the 100x50x10x2 case.
        return a * a * b * b * t / 12.0
               * (2 * cube(a) * b + 3 * a * a * b * b + 48 * std::pow(c, 4) + 112 * b * cube(c) + 8 * a * cube(c)
                  + 48 * a * b * c * c + 12 * a * a * c * c + 12 * a * a * b * c + 6 * cube(a) * c)
               / (6 * a * a * b + cube(a + 2 * c) - 24 * a * c * c);
    };
    // Shear-centre distance of the lipped C from the web's mid-line, built from the mid-line Ix of
    // web, flanges and lips.
    const auto lippedShear = [](double a, double b, double c, double t) {
        // The terms are the web, the two flanges at a/2, the two lips about their own centres, and
        // the lips' parallel-axis parts at (a - c)/2.
        const double ix =
            t * cube(a) / 12 + b * t * a * a / 2 + t * cube(c) / 6 + 2 * c * t * std::pow(a / 2 - c / 2, 2);
        return b * t / (12 * ix) * (6 * c * a * a + 3 * b * a * a - 8 * cube(c));
    };

    // Each row pairs a profile with its mid-line values: 20У gives b' = 76 - 5.2/2 = 73.4 and h' =
    // 200 - 9 = 191, and the subtracted 2.6 is half the web.
    const struct {
        const char *name;
        Kind kind;
        Dimensions dimensions;
        double iw;        // mm⁶
        double behindWeb; // mm from the web's back to the shear centre, away from the flanges
        double xs, ys;    // cm from the centroid; NaN: not checked here
    } cases[] = {
        {"channel 20У",
         Kind::ChannelSloped,
         {{"h", 200}, {"b", 76}, {"s", 5.2}, {"t", 9}, {"R", 9.5}, {"r", 4}, {"slope_percent", 10}},
         channelIw(73.4, 191, 9, 5.2),
         channelShear(73.4, 191, 9, 5.2) - 2.6,
         nan,
         0},
        {"bent channel 160x60x5",
         Kind::BentChannel,
         {{"h", 160}, {"b", 60}, {"s", 5}, {"R", 7}},
         channelIw(57.5, 155, 5, 5),
         channelShear(57.5, 155, 5, 5) - 2.5,
         nan,
         0},
        {"C 100x50x10x2",
         Kind::CSection,
         {{"h", 100}, {"b", 50}, {"c", 10}, {"s", 2}, {"R", 3}},
         lippedIw(98, 48, 9, 2),
         lippedShear(98, 48, 9, 2) - 1,
         nan,
         0},
        {"Z 200x60x5",
         Kind::ZSection,
         {{"h", 200}, {"b", 60}, {"s", 5}, {"R", 7.5}},
         5 * cube(57.5) * 195 * 195 * (57.5 + 2 * 195) / (12 * (2 * 57.5 + 195)),
         nan,
         0,
         0},
        {"I-beam 20",
         Kind::IBeamSloped,
         {{"h", 200}, {"b", 100}, {"s", 5.2}, {"t", 8.4}, {"R", 9.5}, {"r", 4}, {"slope_percent", 12}},
         8.4 * cube(100) * 191.6 * 191.6 / 24,
         nan,
         0,
         0},
        {"tee 10БТ1",
         Kind::Tee,
         {{"h", 100}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 12}},
         cube(8.5 * 100) / 144 + cube(5.6 * 95.75) / 36,
         nan,
         0,
         nan},
        {"angle 63x40x5",
         Kind::UnequalAngle,
         {{"h", 63}, {"b", 40}, {"t", 5}, {"R", 7}, {"r", 2.3}},
         (cube(5 * 60.5) + cube(5 * 37.5)) / 36,
         nan,
         nan,
         nan},
    };
    // Iw is checked for every row; the shear-centre fields only where the row gives a number.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const sections::ExtendedValues v = sections::extendedValues(c.kind, c.dimensions);
        // All three must be present for every open section here, including the tee and the angle.
        ASSERT_TRUE(v.Iw && v.xs && v.ys);
        // Iw is stored in cm⁶, so 1e6 turns it into the mm⁶ of the formulas.
        EXPECT_NEAR(*v.Iw * 1e6, c.iw, 1e-9 * c.iw);
        if (!std::isnan(c.behindWeb)) {
            // xs is in cm from the centroid, which lies x0 in front of the web's back; a shear
            // centre behindWeb behind the back is therefore -(behindWeb + 10·x0) mm, negative
            // toward the side away from the flanges.
            EXPECT_NEAR(*v.xs * 10, -(c.behindWeb + *v.x0 * 10), 1e-9 * c.behindWeb);
        }
        // Zero xs is expected for the Z and the I-beam, whose centroid and shear centre coincide
        // in x.
        if (!std::isnan(c.xs)) {
            EXPECT_NEAR(*v.xs, c.xs, 1e-12);
        }
        // Zero ys is expected for the channels and the C, which are symmetric about x, and for the
        // Z and the I-beam.
        if (!std::isnan(c.ys)) {
            EXPECT_NEAR(*v.ys, c.ys, 1e-12);
        }
    }

    // Where the walls meet: a tee's flange mid-line, an angle's inner corner of the mid-lines.
    const sections::ExtendedValues tee =
        sections::extendedValues(Kind::Tee, {{"h", 100}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 12}});
    // The flange mid-line of this tee lies 100 - 8.5/2 = 95.75 mm, or 9.575 cm, above the stem
    // end, so y0 + ys must equal it.
    EXPECT_NEAR(*tee.y0 + *tee.ys, (100 - 8.5 / 2) / 10, 1e-12);
    const sections::ExtendedValues angle =
        sections::extendedValues(Kind::UnequalAngle, {{"h", 63}, {"b", 40}, {"t", 5}, {"R", 7}, {"r", 2.3}});
    // The mid-lines of a 5 mm angle meet t/2 = 2.5 mm, or 0.25 cm, in from both outer faces.
    EXPECT_NEAR(*angle.x0 + *angle.xs, 0.25, 1e-12);
    EXPECT_NEAR(*angle.y0 + *angle.ys, 0.25, 1e-12);
}

// Closed sections carry their shear flow round the wall, so no warping constant or shear centre is
// given for them.
TEST(ExtendedValues, ClosedSectionsHaveNoWarpingOrShearCentre)
{
    for (const auto &[kind, d] : std::vector<std::pair<Kind, Dimensions>>{
             {Kind::WeldedRoundTube, {{"D", 219}, {"s", 5.5}}},
             {Kind::SeamlessRoundTube, {{"D", 25}, {"s", 2.5}}},
             {Kind::HollowSection, {{"h", 200}, {"b", 100}, {"s", 6}, {"R_outer", 12}}}}) {
        const sections::ExtendedValues v = sections::extendedValues(kind, d);
        // Any one present value fails the check, and the kind's name is added to the message.
        EXPECT_FALSE(v.Iw || v.xs || v.ys) << sections::kindName(kind);
    }
}

// Plastic moduli and surfaces of sections whose closed forms are plain.
TEST(ExtendedValues, PlasticModuliAndSurfaceAgreeWithClosedForms)
{
    // The outer radius is 2t for the 6 mm wall, so the rounded case differs only by its corners.
    const double ro = 12; // hollow 200x100x6, outer radius 2t
    // Each row gives Wpl about x and y in mm³ and the outer perimeter in mm; a NaN modulus is not
    // checked.
    const struct {
        const char *name;
        Kind kind;
        Dimensions dimensions;
        double wplX, wplY, surface; // mm³, mm³, mm per mm
    } cases[] = {
        {"sharp I-beam",
         Kind::IBeamParallel,
         {{"h", 200}, {"b", 100}, {"s", 6}, {"t", 10}, {"r", 0}},
         100 * 10 * 190 + 6 * 180 * 180 / 4.0,
         2 * 10 * 100 * 100 / 4.0 + 180 * 6 * 6 / 4.0,
         4 * 100 + 2 * 200 - 2 * 6},
        // Flange 1000 mm² over a stem of 540: the equal-area axis is 7.7 mm below the top.
        {"sharp tee",
         Kind::Tee,
         {{"h", 100}, {"b", 100}, {"s", 6}, {"t", 10}, {"r", 0}},
         100 * 7.7 * 7.7 / 2 + 100 * 2.3 * 2.3 / 2 + 540 * (2.3 + 45),
         (10 * 100 * 100 + 90 * 6 * 6) / 4.0,
         2 * 100 + 2 * 100},
        {"tube",
         Kind::WeldedRoundTube,
         {{"D", 219}, {"s", 5.5}},
         (cube(219) - cube(208)) / 6,
         (cube(219) - cube(208)) / 6,
         pi * 219},
        {"sharp hollow",
         Kind::HollowSection,
         {{"h", 200}, {"b", 100}, {"s", 6}, {"R_outer", 0}},
         (100 * 200 * 200 - 88 * 188 * 188) / 4.0,
         (200 * 100 * 100 - 188 * 88 * 88) / 4.0,
         600},
        {"rounded hollow: only the outside",
         Kind::HollowSection,
         {{"h", 200}, {"b", 100}, {"s", 6}, {"R_outer", ro}},
         nan,
         nan,
         600 - (8 - 2 * pi) * ro},
        {"sharp square angle", Kind::EqualAngle, {{"b", 100}, {"t", 10}, {"R", 0}, {"r", 0}}, nan, nan, 400},
    };
    // The surface is checked for every row, while the moduli only where a closed form is given.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const sections::ExtendedValues v = sections::extendedValues(c.kind, c.dimensions);
        if (!std::isnan(c.wplX)) {
            // WplX is stored in cm³, so 1e3 turns it into mm³.
            EXPECT_NEAR(*v.WplX * 1e3, c.wplX, 1e-9 * c.wplX);
        }
        if (!std::isnan(c.wplY)) {
            EXPECT_NEAR(*v.WplY * 1e3, c.wplY, 1e-9 * c.wplY);
        }
        // The surface times 1e3 is the perimeter in mm, so the stored value is metres of surface
        // per metre of length; for the sharp I-beam it is 4·100 + 2·200 - 2·6 = 788 mm.
        EXPECT_NEAR(*v.surface * 1e3, c.surface, 1e-9 * c.surface);
    }
}

// A sharp equal angle of leg L and thickness t has the area 2Lt - t²; its equal-area axis
// parallel to a leg lies in that leg, at (2Lt - t²)/(2L) from the outer face, not at the
// centroid.
TEST(ExtendedValues, PlasticModulusOfASharpAngleUsesTheEqualAreaAxis)
{
    // A 100x10 angle gives area 1900 mm² and c = 1900/200 = 9.5 mm, so half the area lies below a
    // line in the horizontal leg.
    const double L = 100, t = 10;
    const double area = 2 * L * t - t * t;
    const double c = area / 2 / L; // 9.5: within the horizontal leg
    ASSERT_LT(c, t);
    const double below = L * c * c / 2;
    // Above the axis lie 0.5 mm of the horizontal leg (12.5 mm³) and the 900 mm² vertical leg at
    // an arm of 45.5 mm (40950 mm³), for 45475 mm³ in all with the 4512.5 below.
    const double above = L * (t - c) * (t - c) / 2 + t * (L - t) * ((L - t) / 2 + (t - c));
    const sections::ExtendedValues v =
        sections::extendedValues(Kind::EqualAngle, {{"b", L}, {"t", t}, {"R", 0}, {"r", 0}});
    EXPECT_NEAR(*v.WplX * 1e3, below + above, 1e-9 * (below + above));
    // The equal angle is symmetric about its diagonal, so both plastic moduli must be the same.
    EXPECT_NEAR(*v.WplY, *v.WplX, 1e-12);
}

// Principal axes exist where the product of inertia does: angles and Z sections.
TEST(ExtendedValues, PrincipalAxesWhereTheProductOfInertiaIsNotZero)
{
    // principal says whether Imax, Imin, imax, imin and tanAlpha are expected at all for the kind.
    const struct {
        const char *name;
        Kind kind;
        Dimensions dimensions;
        bool principal;
    } cases[] = {
        {"equal angle", Kind::EqualAngle, {{"b", 50}, {"t", 5}, {"R", 5.5}, {"r", 1.8}}, true},
        {"unequal angle", Kind::UnequalAngle, {{"h", 63}, {"b", 40}, {"t", 5}, {"R", 7}, {"r", 2.3}}, true},
        {"Z", Kind::ZSection, {{"h", 200}, {"b", 60}, {"s", 5}, {"R", 7.5}}, true},
        {"channel", Kind::BentChannel, {{"h", 160}, {"b", 60}, {"s", 5}, {"R", 7}}, false},
        {"tee", Kind::Tee, {{"h", 100}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 12}}, false},
        {"C", Kind::CSection, {{"h", 100}, {"b", 50}, {"c", 10}, {"s", 2}, {"R", 3}}, false},
        {"tube", Kind::SeamlessRoundTube, {{"D", 25}, {"s", 2.5}}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const sections::ExtendedValues v = sections::extendedValues(c.kind, c.dimensions);
        // sectionValues gives the stored Ix, Iy and A that the principal values are checked
        // against.
        const sections::SectionValues s = sections::sectionValues(c.kind, c.dimensions);
        // The other four values must appear or vanish together with Imax.
        ASSERT_EQ(v.Imax.has_value(), c.principal);
        EXPECT_EQ(v.Imin.has_value() && v.imax.has_value() && v.imin.has_value() && v.tanAlpha.has_value(),
                  c.principal);
        if (!c.principal)
            continue;
        // Rotating the axes keeps the sum of the two moments, so Imax + Imin equals Ix + Iy.
        EXPECT_NEAR(*v.Imax + *v.Imin, s.Ix + s.Iy, 1e-9 * (s.Ix + s.Iy));
        // The principal moments bound every moment about a rotated axis, these two included.
        EXPECT_GE(*v.Imax, std::max(s.Ix, s.Iy));
        EXPECT_LE(*v.Imin, std::min(s.Ix, s.Iy));
        EXPECT_NEAR(*v.imin, std::sqrt(*v.Imin / s.A), 1e-12);
        // Only the sign of the angle's tangent is checked here.
        EXPECT_GT(*v.tanAlpha, 0.0);
    }
    // An equal angle's principal axis runs along its diagonal at 45°, whose tangent is 1.
    EXPECT_NEAR(*sections::extendedValues(Kind::EqualAngle, {{"b", 50}, {"t", 5}, {"R", 5.5}, {"r", 1.8}}).tanAlpha,
                1.0, 1e-12);
}

// Moduli to each face where the centroid is off the middle; the stored one is the smaller.
TEST(ExtendedValues, ModuliToEachFaceWhereTheyDiffer)
{
    // A tee is symmetric about y, so only its two x moduli differ and the y ones stay empty.
    const Dimensions tee{{"h", 100}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 12}};
    const sections::ExtendedValues t = sections::extendedValues(Kind::Tee, tee);
    const sections::SectionValues ts = sections::sectionValues(Kind::Tee, tee);
    ASSERT_TRUE(t.WxTop && t.WxBottom);
    EXPECT_FALSE(t.WyLeft || t.WyRight);
    // The stored Wx is the smaller of the two face moduli.
    EXPECT_NEAR(std::min(*t.WxTop, *t.WxBottom), ts.Wx, 1e-12);
    // The bottom modulus divides Ix by y0, the distance from the centroid to the bottom face.
    EXPECT_NEAR(*t.WxBottom, ts.Ix / *t.y0, 1e-12);

    // A channel is symmetric about x, so here only the two y moduli differ.
    const Dimensions channel{{"h", 160}, {"b", 60}, {"s", 5}, {"R", 7}};
    const sections::ExtendedValues c = sections::extendedValues(Kind::BentChannel, channel);
    const sections::SectionValues cs = sections::sectionValues(Kind::BentChannel, channel);
    EXPECT_FALSE(c.WxTop || c.WxBottom);
    ASSERT_TRUE(c.WyLeft && c.WyRight);
    // The stored Wy is the modulus to the flange tips; the one to the web's back uses the shorter
    // x0.
    EXPECT_NEAR(*c.WyRight, cs.Wy, 1e-12);
    EXPECT_NEAR(*c.WyLeft, cs.Iy / *c.x0, 1e-12);
    // The centroid lies at half the 160 mm height, 8 cm.
    EXPECT_NEAR(*c.y0, 8.0, 1e-12);

    // The Z is point-symmetric, so neither pair of face moduli differs and both stay empty.
    const sections::ExtendedValues z =
        sections::extendedValues(Kind::ZSection, {{"h", 200}, {"b", 60}, {"s", 5}, {"R", 7.5}});
    EXPECT_FALSE(z.WxTop || z.WyLeft);
    // The Z is 2·60 - 5 = 115 mm across, so its centroid is 57.5 mm in from either tip.
    EXPECT_NEAR(*z.x0, 5.75, 1e-12); // from the lower flange's tip
}

// The C section as drawn: one outline, the lip bends turned the right way; the same area
// as the outline the catalogue values come from, its own moment about y.
TEST(DrawingShape, DrawsTheCSectionAsOneOutlineWithMirroredLipBends)
{
    // The drawing and the value outline must enclose the same area, though they may differ in
    // shape.
    const Dimensions d{{"h", 100}, {"b", 50}, {"c", 10}, {"s", 2}, {"R", 3}};
    const sections::Shape drawn = sections::drawingShape(Kind::CSection, d);
    ASSERT_EQ(drawn.outlines.size(), 1u);
    EXPECT_TRUE(sections::isClosed(drawn.outlines.front()));
    const sections::AreaMoments m = sections::areaMoments(drawn);
    EXPECT_NEAR(m.area, sections::areaMoments(sections::profileShape(Kind::CSection, d)).area, 1e-9);
    // Each lip bend's centre lies R + t inside the flange end, not at R + t from the web.
    std::set<std::pair<double, double>> centres;
    for (const sections::Segment &s : drawn.outlines.front())
        if (s.isArc)
            centres.insert({s.centre.x, s.centre.y});
    // With R + s = 5, the web bends sit at x = 5 and the lip bends at 50 - 5 = 45, all at y = ±(50
    // - 5) = ±45; the centres are compared exactly.
    EXPECT_EQ(centres, (std::set<std::pair<double, double>>{{5, 45}, {5, -45}, {45, 45}, {45, -45}}));

    // Every other kind draws the outline its values come from.
    const Dimensions z{{"h", 200}, {"b", 60}, {"s", 5}, {"R", 7.5}};
    // Only the segment end points are compared, not arc centres or radii.
    const sections::Shape zDrawn = sections::drawingShape(Kind::ZSection, z);
    const sections::Shape zOutline = sections::profileShape(Kind::ZSection, z);
    ASSERT_EQ(zDrawn.outlines.size(), zOutline.outlines.size());
    for (std::size_t i = 0; i < zDrawn.outlines.size(); ++i) {
        ASSERT_EQ(zDrawn.outlines[i].size(), zOutline.outlines[i].size());
        for (std::size_t j = 0; j < zDrawn.outlines[i].size(); ++j)
            EXPECT_TRUE(zDrawn.outlines[i][j].from == zOutline.outlines[i][j].from
                        && zDrawn.outlines[i][j].to == zOutline.outlines[i][j].to);
    }
}

// Every drawn dimension has one mark whose extent is its value; a radius mark lies on an
// arc of the drawing about its centre.
TEST(DimensionMarks, MeasureEachDrawnDimensionOnTheDrawing)
{
    // The cases cover every kind, each with its own catalogue-like dimensions.
    const struct {
        Kind kind;
        Dimensions dimensions;
    } cases[] = {
        {Kind::EqualAngle, {{"b", 50}, {"t", 5}, {"R", 5.5}, {"r", 1.8}}},
        {Kind::UnequalAngle, {{"h", 63}, {"b", 40}, {"t", 5}, {"R", 7}, {"r", 2.3}}},
        {Kind::ChannelSloped,
         {{"h", 200}, {"b", 76}, {"s", 5.2}, {"t", 9}, {"R", 9.5}, {"r", 4}, {"slope_percent", 10}}},
        {Kind::ChannelParallel, {{"h", 200}, {"b", 76}, {"s", 5.2}, {"t", 9}, {"R", 9.5}, {"r", 5.5}}},
        {Kind::BentChannel, {{"h", 160}, {"b", 60}, {"s", 5}, {"R", 7}}},
        {Kind::IBeamSloped,
         {{"h", 200}, {"b", 100}, {"s", 5.2}, {"t", 8.4}, {"R", 9.5}, {"r", 4}, {"slope_percent", 12}}},
        {Kind::IBeamParallel, {{"h", 393}, {"b", 400}, {"s", 11}, {"t", 16.5}, {"r", 22}}},
        {Kind::Tee, {{"h", 100}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 12}}},
        {Kind::CSection, {{"h", 100}, {"b", 50}, {"c", 10}, {"s", 2}, {"R", 3}}},
        {Kind::ZSection, {{"h", 200}, {"b", 60}, {"s", 5}, {"R", 7.5}}},
        {Kind::WeldedRoundTube, {{"D", 219}, {"s", 5.5}}},
        {Kind::SeamlessRoundTube, {{"D", 550}, {"s", 75}}},
        {Kind::HollowSection, {{"h", 100}, {"b", 100}, {"s", 4}, {"R_outer", 8}}},
    };
    using Type = sections::DimensionMark::Type;
    for (const auto &c : cases) {
        // The trace names the kind, since the rows carry no name of their own.
        SCOPED_TRACE(std::string(sections::kindName(c.kind)));
        const sections::Shape drawn = sections::drawingShape(c.kind, c.dimensions);
        const std::vector<sections::DimensionMark> marks = sections::dimensionMarks(c.kind, c.dimensions);
        std::vector<std::string> named, drawnNames;
        for (const sections::DimensionMark &m : marks) {
            named.emplace_back(m.name);
            // at() throws if a mark names a dimension the case does not give, so each mark must
            // name an input.
            EXPECT_EQ(m.value, c.dimensions.at(std::string(m.name))) << m.name;
            // Horizontal and vertical marks measure only their own axis; any other mark, a radius
            // included, measures its full length.
            const double extent = m.type == Type::Horizontal ? std::abs(m.to.x - m.from.x)
                                  : m.type == Type::Vertical ? std::abs(m.to.y - m.from.y)
                                                             : std::hypot(m.to.x - m.from.x, m.to.y - m.from.y);
            // The mark's extent on the drawing must match the dimension's value to 1e-9 mm.
            EXPECT_NEAR(extent, m.value, 1e-9) << m.name;
            if (m.type != Type::Radius)
                continue;
            // A radius mark starts at the arc's centre, so some arc of the drawing must have that
            // centre and that radius.
            bool onArc = false;
            for (const sections::Outline &o : drawn.outlines)
                for (const sections::Segment &s : o)
                    onArc = onArc || (s.isArc && s.centre == m.from && std::abs(s.radius() - m.value) < 1e-9);
            EXPECT_TRUE(onArc) << m.name;
        }
        // The slope is not drawn, so every other dimension of the kind must be marked exactly
        // once; sorting both lists makes a missing or repeated mark fail.
        for (const sections::DimensionSpec &d : sections::kindDimensions(c.kind))
            if (d.role != sections::DimensionSpec::Role::Slope)
                drawnNames.emplace_back(d.name);
        std::sort(named.begin(), named.end());
        std::sort(drawnNames.begin(), drawnNames.end());
        EXPECT_EQ(named, drawnNames);
    }
    // A sharp corner has no radius to mark.
    for (const sections::DimensionMark &m :
         sections::dimensionMarks(Kind::HollowSection, {{"h", 100}, {"b", 60}, {"s", 3}, {"R_outer", 0}}))
        EXPECT_NE(m.name, "R_outer");
}

// Each problem names the dimension and says why; possible shapes have none.
TEST(ValidateDimensions, NamesTheOffendingDimensionAndWhy)
{
    // A problem is identified by the dimension's key and the exact reason text.
    struct Expected {
        std::string dimension;
        std::string reason;
    };
    // Boundary rows show where each rule starts: the catalogue C has c = 15 = s + R and passes,
    // while the tube with s = 5 = D/2 and the I-beam with t = 50 = h/2 are refused.
    const struct {
        const char *name;
        Kind kind;
        Dimensions dimensions;
        std::vector<Expected> problems;
    } cases[] = {
        {"a possible angle", Kind::EqualAngle, {{"b", 50}, {"t", 5}, {"R", 5.5}, {"r", 1.8}}, {}},
        {"sharp corners are possible", Kind::HollowSection, {{"h", 100}, {"b", 60}, {"s", 3}, {"R_outer", 0}}, {}},
        {"the catalogue's C without a straight lip",
         Kind::CSection,
         {{"h", 200}, {"b", 60}, {"c", 15}, {"s", 6}, {"R", 9}},
         {}},
        {"a missing and a zero dimension",
         Kind::Tee,
         {{"h", 100}, {"b", 0}, {"s", 5.6}, {"t", 8.5}},
         {{"b", "должно быть больше нуля"}, {"r", "не задано"}}},
        {"negative, not a number, infinite",
         Kind::UnequalAngle,
         {{"h", -63}, {"b", nan}, {"t", inf}, {"R", -1}, {"r", 0}},
         {{"h", "должно быть больше нуля"},
          {"b", "не число"},
          {"t", "не число"},
          {"R", "не может быть отрицательным"}}},
        {"below and above the range",
         Kind::WeldedRoundTube,
         {{"D", 20000}, {"s", 0.05}},
         {{"D", "больше 10 000 мм"}, {"s", "меньше 0,1 мм"}}},
        {"a slope beyond 100 %",
         Kind::IBeamSloped,
         {{"h", 200}, {"b", 100}, {"s", 5.2}, {"t", 8.4}, {"R", 9.5}, {"r", 4}, {"slope_percent", 150}},
         {{"slope_percent", "больше 100 %"}}},
        {"flanges thicker than half the height",
         Kind::IBeamParallel,
         {{"h", 100}, {"b", 55}, {"s", 4.1}, {"t", 50}, {"r", 7}},
         {{"t", "полка толще половины высоты"}}},
        {"web thicker than the flange is wide",
         Kind::ChannelSloped,
         {{"h", 50}, {"b", 32}, {"s", 40}, {"t", 7}, {"R", 6}, {"r", 2.5}, {"slope_percent", 10}},
         {{"s", "стенка толще ширины полки"}}},
        {"radii wider than the flange",
         Kind::ChannelParallel,
         {{"h", 200}, {"b", 30}, {"s", 5}, {"t", 9}, {"R", 22}, {"r", 5}},
         {{"b", "полка слишком узкая для радиусов закругления"}}},
        {"sloped flange vanishes at its edge",
         Kind::IBeamSloped,
         {{"h", 100}, {"b", 200}, {"s", 4.5}, {"t", 5}, {"R", 1}, {"r", 0}, {"slope_percent", 12}},
         {{"t", "край полки слишком тонкий для уклона и радиуса"}}},
        {"a parallel channel with a slope",
         Kind::ChannelParallel,
         {{"h", 50}, {"b", 32}, {"s", 4.4}, {"t", 7}, {"R", 6}, {"r", 3.5}, {"slope_percent", 10}},
         {{"slope_percent", "у параллельных граней уклон должен быть 0"}}},
        {"toe radius above the thickness",
         Kind::EqualAngle,
         {{"b", 20}, {"t", 3}, {"R", 3.5}, {"r", 4}},
         {{"r", "радиус закругления полок больше толщины"}}},
        {"the shorter leg too short",
         Kind::UnequalAngle,
         {{"h", 10}, {"b", 40}, {"t", 5}, {"R", 7}, {"r", 2}},
         {{"h", "полка короче суммы t + R + r"}}},
        {"bends longer than the web",
         Kind::BentChannel,
         {{"h", 25}, {"b", 26}, {"s", 2}, {"R", 12}},
         {{"h", "высота меньше 2·(s + R)"}}},
        {"lip longer than the flange allows",
         Kind::CSection,
         {{"h", 60}, {"b", 66}, {"c", 31}, {"s", 3}, {"R", 4.5}},
         {{"c", "отгибы длиннее половины высоты"}}},
        {"lip shorter than its bend",
         Kind::CSection,
         {{"h", 62}, {"b", 66}, {"c", 5}, {"s", 3}, {"R", 4.5}},
         {{"c", "отгиб короче s + R"}}},
        {"flange too narrow for two bends",
         Kind::CSection,
         {{"h", 62}, {"b", 12}, {"c", 10}, {"s", 3}, {"R", 4.5}},
         {{"b", "полка короче двух гибов, 2·(s + R)"}}},
        {"Z flange shorter than its bend",
         Kind::ZSection,
         {{"h", 40}, {"b", 4}, {"s", 2}, {"R", 3}},
         {{"b", "полка короче s + R"}}},
        {"root radius off the tee's flange",
         Kind::Tee,
         {{"h", 100}, {"b", 30}, {"s", 5.6}, {"t", 8.5}, {"r", 13}},
         {{"r", "радиус не помещается на полке"}}},
        {"tee stem shorter than its flange and radius",
         Kind::Tee,
         {{"h", 15}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 12}},
         {{"h", "стенка короче t + r"}}},
        {"tube wall past the centre", Kind::SeamlessRoundTube, {{"D", 10}, {"s", 5}}, {{"s", "стенка толще радиуса"}}},
        {"hollow wall and corner past the middle",
         Kind::HollowSection,
         {{"h", 100}, {"b", 60}, {"s", 30}, {"R_outer", 31}},
         {{"s", "стенка толще половины стороны"}, {"R_outer", "радиус больше половины стороны"}}},
    };
    // The problems must come in the listed order, since they are compared index by index.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<sections::Problem> problems = sections::validateDimensions(c.kind, c.dimensions);
        // The count must match, so no extra problems may appear beside the expected ones.
        ASSERT_EQ(problems.size(), c.problems.size());
        for (std::size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ(problems[i].dimension, c.problems[i].dimension);
            EXPECT_EQ(problems[i].reason, c.problems[i].reason);
        }
        // The engine refuses exactly what the check refuses.
        if (problems.empty()) {
            EXPECT_NO_THROW(sections::extendedValues(c.kind, c.dimensions));
            EXPECT_NO_THROW(sections::dimensionMarks(c.kind, c.dimensions));
        } else {
            EXPECT_THROW(sections::sectionValues(c.kind, c.dimensions), std::invalid_argument);
            EXPECT_THROW(sections::extendedValues(c.kind, c.dimensions), std::invalid_argument);
            EXPECT_THROW(sections::drawingShape(c.kind, c.dimensions), std::invalid_argument);
        }
    }
}

// Shapes at the edge of possible: parts of zero length, a leg exactly t + R + r long,
// the smallest and largest dimensions. Every value stays finite and not negative.
TEST(ValidateDimensions, ShapesAtTheLimitsGiveFiniteValues)
{
    // Each row sits on a limit that validateDimensions still accepts: the angle's 10.3 = 10.2 +
    // 0.1 + 0, the tee's 20.5 = 8.5 + 12, and the hollow's R_outer of 5000 at half its side.
    const struct {
        const char *name;
        Kind kind;
        Dimensions dimensions;
    } cases[] = {
        {"angle legs exactly t + R + r", Kind::EqualAngle, {{"b", 10.3}, {"t", 10.2}, {"R", 0.1}, {"r", 0}}},
        {"tee with no stem below the radius", Kind::Tee, {{"h", 20.5}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 12}}},
        {"plate-like tee", Kind::Tee, {{"h", 8.5}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 0}}},
        {"C with bends only", Kind::CSection, {{"h", 15}, {"b", 15}, {"c", 7.5}, {"s", 3}, {"R", 4.5}}},
        {"the smallest tube", Kind::WeldedRoundTube, {{"D", 0.3}, {"s", 0.1}}},
        {"the largest hollow, thinnest wall",
         Kind::HollowSection,
         {{"h", 10000}, {"b", 10000}, {"s", 0.1}, {"R_outer", 5000}}},
        {"a huge I-beam with a hair-thin web",
         Kind::IBeamSloped,
         {{"h", 10000}, {"b", 10000}, {"s", 0.1}, {"t", 0.1}, {"R", 0}, {"r", 0}, {"slope_percent", 0}}},
    };
    // Every row must first pass validation, so the finiteness checks run only on shapes that are
    // allowed.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(sections::validateDimensions(c.kind, c.dimensions).empty());
        const sections::SectionValues s = sections::sectionValues(c.kind, c.dimensions);
        // Every stored field must be finite and not negative.
        for (const std::string_view f : sections::valueFields)
            EXPECT_TRUE(std::isfinite(s.field(f)) && s.field(f) >= 0.0) << f;
        const sections::ExtendedValues v = sections::extendedValues(c.kind, c.dimensions);
        // Extended values are only checked to be finite, since some, such as a shear-centre
        // offset, may be negative; empty ones are skipped.
        for (const sections::QuantityInfo &q : sections::extendedQuantities)
            if (const auto x = v.value(q.key)) {
                EXPECT_TRUE(std::isfinite(*x)) << q.key;
            }
    }
}

// The extended and stored registries together must give each key once, and each key must be
// accepted by the value lookup it belongs to.
TEST(Quantities, EveryKeyNamesAValueAndEveryColumnAQuantity)
{
    std::set<std::string_view> keys;
    for (const sections::QuantityInfo &q : sections::extendedQuantities) {
        // insert returns false for a repeated key, so a duplicate key fails.
        EXPECT_TRUE(keys.insert(q.key).second) << q.key;
        // An empty ExtendedValues must still accept every listed key, even with all its values
        // empty.
        EXPECT_NO_THROW(sections::ExtendedValues{}.value(q.key)) << q.key;
        EXPECT_FALSE(q.symbol.empty() || q.meaning.empty()) << q.key;
        // quantityInfo must return the registry entry itself, not a copy.
        EXPECT_EQ(&sections::quantityInfo(q.key), &q);
    }
    // The set holds only extended keys at this point, so every table column must be an extended
    // quantity.
    for (const std::string_view column : sections::tableColumns)
        EXPECT_TRUE(keys.contains(column)) << column;
    for (const sections::QuantityInfo &q : sections::storedQuantities) {
        // Stored keys go into the same set, so they must differ from the extended keys and from
        // each other.
        EXPECT_TRUE(keys.insert(q.key).second) << q.key;
        EXPECT_NO_THROW(sections::SectionValues{}.field(q.key)) << q.key;
        EXPECT_FALSE(q.unit.empty() || q.meaning.empty()) << q.key;
    }
    // An unknown key throws rather than returning an empty entry.
    EXPECT_THROW(sections::quantityInfo("Wpl"), std::invalid_argument);
    // A stored key such as "A" is not an extended key, so ExtendedValues refuses it.
    EXPECT_THROW(sections::ExtendedValues{}.value("A"), std::invalid_argument);
}

} // namespace
