/*
 * Checks sections of two identical rolled profiles, set as tees, a cross, channels back to back or
 * a channel box. builtUpValues derives areas, moments, section moduli and radii from one profile's
 * own values, and the results are compared with hand-worked numbers. builtUpShape gives the
 * outline, whose area and centroid are checked. validateBuiltUp reports problems, and the same
 * inputs make both builtUpValues and builtUpShape throw std::invalid_argument. Further cases cover
 * the ends of the gap and width ranges, arrangement names, and the printed designation.
 */
#include "sections/builtup.h"
#include "sections/extended.h"
#include "sections/profiles.h"
#include "sections/properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using sections::Arrangement;
using sections::BuiltUp;
using sections::Dimensions;
using sections::Kind;

// Used as gap values that validation must reject.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Dimensions are in millimetres, as the table's "(h 10, b 4.6)" against h 100, b 46 shows, while
// the expected values are in centimetres.
const Dimensions angle50x5{{"b", 50}, {"t", 5}, {"R", 5.5}, {"r", 1.8}};
const Dimensions angle75x6{{"b", 75}, {"t", 6}, {"R", 9}, {"r", 3}};
const Dimensions angle100x8{{"b", 100}, {"t", 8}, {"R", 12}, {"r", 4}};
const Dimensions angle100x63x8{{"h", 100}, {"b", 63}, {"t", 8}, {"R", 10}, {"r", 3.3}};
const Dimensions angle160x100x10{{"h", 160}, {"b", 100}, {"t", 10}, {"R", 13}, {"r", 4.3}};
// slope_percent 10 makes a sloped-flange channel; 0 is used with the parallel-flange kind.
const Dimensions channel10{{"h", 100}, {"b", 46}, {"s", 4.5}, {"t", 7.6}, {"R", 7}, {"r", 3}, {"slope_percent", 10}};
const Dimensions channel20P{{"h", 200}, {"b", 76}, {"s", 5.2}, {"t", 9}, {"R", 9.5}, {"r", 5.5}, {"slope_percent", 0}};
// The bent channel gives only h, b, s and R, with no flange thickness.
const Dimensions bentChannel{{"h", 160}, {"b", 60}, {"s", 4}, {"R", 6}};

// Imin and imin are present only for the cross, the one arrangement here whose principal axes
// differ from x and y. iOne is one profile's radius about its axis parallel to the gap.
struct Expected {
    double A, Ix, Wx, ix, Iy, Wy, iy;
    std::optional<double> Imin, imin;
    double iOne;
};

// For ChannelsBox the pair's gap field holds the outer width B, not a gap.
struct Case {
    const char *name;
    BuiltUp pair;
    Expected expected;
};

// Worked by hand (python3) from the base profile's own values as the engine gives them, cm:
//
//   profile       A        Ix        Iy        x0       y0       Imax      Imin
//   L 50x5        4.80101  11.1996   11.1996   1.41954  1.41954  17.7717   4.62752
//   L 75x6        8.77520  46.5721   46.5721   2.06290  2.06290  73.8673   19.2769
//   L 100x8       15.6004  147.191   147.191   2.75054  2.75054  233.457   60.9246
//   L 100x63x8    12.5679  126.959   39.2094   1.50202  3.32043
//   L 160x100x10  25.2833  666.592   204.088   2.27577  5.23274
//   [ 10          10.9397  173.802   20.4481   1.43591  (h 10, b 4.6)
//   [ 20П         23.4015  1529.38   133.708   2.29718  (h 20, b 7.6)
//
// with e = a/2 and w = B/2 (cm), x0 from the back of the upright leg (the web), y0 from
// the heel, h the upright leg of the angle as its table gives it (b for an equal angle):
//   T, long legs together: A = 2A1, Ix = 2Ix1, Wx = Ix/(h - y0),
//                          Iy = 2(Iy1 + A1(x0 + e)²), Wy = Iy/(e + b);
//   short legs together:   Ix = 2Iy1, Wx = Ix/(b - x0), Iy = 2(Ix1 + A1(y0 + e)²), Wy = Iy/(e + h);
//   cross:                 Ix = 2(Ix1 + A1·y0²), Wx = Ix/b, Iy = 2(Iy1 + A1(x0 + e)²),
//                          Wy = Iy/(e + b), Ixy = 2(-(Imax1 - Imin1)/2 + A1·y0(x0 + e)),
//                          Imin = (Ix + Iy)/2 - √(((Ix - Iy)/2)² + Ixy²);
//   channels back to back: Ix = 2Ix1, Wx = Ix/(h/2), Iy = 2(Iy1 + A1(x0 + e)²), Wy = Iy/(e + b);
//   box:                   Ix = 2Ix1, Wx = Ix/(h/2), Iy = 2(Iy1 + A1(w - x0)²), Wy = Iy/w;
//   i = √(I/A) throughout; one profile's i about its axis parallel to the gap is √(Iy1/A1)
//   (short legs together √(Ix1/A1), the cross √(Imin1/A1)).
const Case cases[] = {
    {"t 50x5 a10",
     {Arrangement::Tee, Kind::EqualAngle, angle50x5, 10},
     {9.60202, 22.3992, 6.25598, 1.52734, 57.7794, 10.5053, 2.45304, {}, {}, 1.52734}},
    {"t 100x8 a12",
     {Arrangement::Tee, Kind::EqualAngle, angle100x8, 12},
     {31.2007, 294.382, 40.6074, 3.07166, 644.644, 60.8155, 4.54546, {}, {}, 3.07166}},
    {"t-long 100x63x8 a10",
     {Arrangement::TeeLongLegs, Kind::UnequalAngle, angle100x63x8, 10},
     {25.1357, 253.918, 38.0141, 3.17834, 179.164, 26.3477, 2.66981, {}, {}, 1.76630}},
    {"t-long 160x100x10 a14",
     {Arrangement::TeeLongLegs, Kind::UnequalAngle, angle160x100x10, 14},
     {50.5666, 1333.18, 123.818, 5.13468, 855.955, 79.9958, 4.11428, {}, {}, 2.84113}},
    {"t-short 100x63x8 a10",
     {Arrangement::TeeShortLegs, Kind::UnequalAngle, angle100x63x8, 10},
     {25.1357, 78.4187, 16.3441, 1.76630, 620.790, 59.1229, 4.96966, {}, {}, 3.17834}},
    {"t-short 160x100x10 a14",
     {Arrangement::TeeShortLegs, Kind::UnequalAngle, angle160x100x10, 14},
     {50.5666, 408.175, 52.8435, 2.84113, 3113.00, 186.407, 7.84617, {}, {}, 5.13468}},
    {"cross 75x6 a8",
     {Arrangement::Cross, Kind::EqualAngle, angle75x6, 8},
     {17.5504, 167.831, 22.3775, 3.09238, 199.603, 25.2662, 3.37241, 145.664, 2.88093, 1.48214}},
    {"cross 100x8 a10",
     {Arrangement::Cross, Kind::EqualAngle, angle100x8, 10},
     {31.2007, 530.429, 53.0429, 4.12317, 624.048, 59.4332, 4.47226, 460.975, 3.84376, 1.97619}},
    {"channels-back 10 a8",
     {Arrangement::ChannelsBack, Kind::ChannelSloped, channel10, 8},
     {21.8794, 347.603, 69.5207, 3.98588, 114.642, 22.9284, 2.28905, {}, {}, 1.36717}},
    {"channels-back 20P a10",
     {Arrangement::ChannelsBack, Kind::ChannelParallel, channel20P, 10},
     {46.8030, 3058.75, 305.875, 8.08417, 633.613, 78.2238, 3.67938, {}, {}, 2.39032}},
    {"channels-box 10 B120",
     {Arrangement::ChannelsBox, Kind::ChannelSloped, channel10, 120},
     {21.8794, 347.603, 69.5207, 3.98588, 496.663, 82.7772, 4.76446, {}, {}, 1.36717}},
    {"channels-box 20P B200",
     {Arrangement::ChannelsBox, Kind::ChannelParallel, channel20P, 200},
     {46.8030, 3058.75, 305.875, 8.08417, 3044.40, 304.440, 8.06518, {}, {}, 2.39032}},
};

// The expected values are written to six significant digits.
void expectNear(double actual, double expected, const char *what)
{
    // The tolerance is relative, so an expected value of zero would demand an exact match.
    EXPECT_NEAR(actual, expected, 1e-5 * std::abs(expected)) << what;
}

TEST(BuiltUp, ValuesAgreeWithTheHandWorking)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Example "t 50x5 a10", with e = 0.5 cm: A = 2·4.80101 = 9.60202. Iy = 2(11.1996 +
        // 4.80101·(1.41954 + 0.5)²) ≈ 57.779. Wy = 57.779/(0.5 + 5) ≈ 10.505.
        const sections::BuiltUpValues v = sections::builtUpValues(c.pair);
        const Expected &e = c.expected;
        expectNear(v.A, e.A, "A");
        expectNear(v.Ix, e.Ix, "Ix");
        expectNear(v.Wx, e.Wx, "Wx");
        expectNear(v.ix, e.ix, "ix");
        expectNear(v.Iy, e.Iy, "Iy");
        expectNear(v.Wy, e.Wy, "Wy");
        expectNear(v.iy, e.iy, "iy");
        expectNear(v.iOne, e.iOne, "iOne");
        // ASSERT ends the whole test on a mismatch, so Imin and imin are dereferenced below only
        // when both the result and the expectation hold them.
        ASSERT_EQ(v.Imin.has_value(), e.Imin.has_value());
        ASSERT_EQ(v.imin.has_value(), e.imin.has_value());
        if (e.Imin) {
            expectNear(*v.Imin, *e.Imin, "Imin");
            expectNear(*v.imin, *e.imin, "imin");
        }
        const sections::SectionValues base = sections::sectionValues(c.pair.kind, c.pair.dimensions);
        // Perimeter, torsion constant and surface have no interaction term, so each is exactly
        // twice the single profile's value.
        expectNear(v.P, 2.0 * base.P, "P");
        expectNear(v.It, 2.0 * base.It, "It");
        expectNear(v.surface, 2.0 * *sections::extendedValues(c.pair.kind, c.pair.dimensions).surface, "surface");
    }
}

// The y axis runs through the middle of the gap and the x axis through the centroid; both
// profiles are material (counter-clockwise), and the gap is empty.
TEST(BuiltUp, ShapeStandsAboutTheGapsMiddle)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const sections::Shape shape = sections::builtUpShape(c.pair);
        // Dividing the first moments by the area gives the centroid. Both must be zero, because
        // the axes pass through the gap's middle and the centroid.
        const sections::AreaMoments m = sections::areaMoments(shape);
        const double base = sections::areaMoments(sections::profileShape(c.pair.kind, c.pair.dimensions)).area;
        EXPECT_NEAR(m.area, 2.0 * base, 1e-9 * base);
        EXPECT_NEAR(m.mx / m.area, 0.0, 1e-9);
        EXPECT_NEAR(m.my / m.area, 0.0, 1e-9);
        // In a box the field is the outer width, so the half-gap distance check below does not
        // apply.
        if (c.pair.arrangement == Arrangement::ChannelsBox)
            continue;
        double nearest = inf;
        for (const sections::Outline &o : shape.outlines)
            for (const sections::Segment &s : o)
                nearest = std::min({nearest, std::abs(s.from.x), std::abs(s.to.x)});
        EXPECT_NEAR(nearest, c.pair.gap / 2.0, 1e-9);
    }
}

TEST(BuiltUp, TeesRadiusAboutTheGapGrowsWithTheGap)
{
    for (const auto &[arrangement, kind, dimensions] :
         {std::tuple{Arrangement::Tee, Kind::EqualAngle, angle50x5},
          std::tuple{Arrangement::TeeLongLegs, Kind::UnequalAngle, angle160x100x10},
          std::tuple{Arrangement::TeeShortLegs, Kind::UnequalAngle, angle100x63x8}}) {
        SCOPED_TRACE(std::string(sections::arrangementName(arrangement)));
        // ix at zero gap is the reference: the profiles move only sideways, so ix must stay the
        // same for every gap.
        const double ix = sections::builtUpValues({arrangement, kind, dimensions, 0}).ix;
        // Starting from 0, the first step only requires a positive iy; after that iy must rise
        // strictly.
        double previous = 0.0;
        // The gap steps by 4 from 0 up to largestGap.
        for (double a = 0; a <= sections::largestGap; a += 4) {
            const sections::BuiltUpValues v = sections::builtUpValues({arrangement, kind, dimensions, a});
            EXPECT_GT(v.iy, previous) << "a = " << a;
            EXPECT_NEAR(v.ix, ix, 1e-12 * ix) << "a = " << a; // the gap moves nothing vertically
            previous = v.iy;
        }
    }
}

TEST(BuiltUp, BoxHasTwiceTheChannelsIx)
{
    for (const auto &[kind, dimensions] :
         {std::pair{Kind::ChannelSloped, channel10}, std::pair{Kind::ChannelParallel, channel20P},
          std::pair{Kind::BentChannel, bentChannel}}) {
        // Ix about the axis through both webs' centroids does not depend on the box width.
        const double single = sections::sectionValues(kind, dimensions).Ix;
        const double b = dimensions.at("b");
        // 2b puts the flange tips exactly together: for channel 10, 2·46 = 92 mm, the narrowest
        // width accepted. The other widths are wider.
        for (const double width : {2.0 * b, 2.0 * b + 1.0, 400.0}) {
            SCOPED_TRACE(std::string(sections::kindName(kind)) + " B = " + std::to_string(width));
            const sections::BuiltUpValues v =
                sections::builtUpValues({Arrangement::ChannelsBox, kind, dimensions, width});
            EXPECT_NEAR(v.Ix, 2.0 * single, 1e-9 * single);
            // The flange tips are inside the width: W to the webs' backs.
            EXPECT_NEAR(v.Wy, v.Iy / (width / 20.0), 1e-9 * v.Wy);
        }
    }
}

TEST(BuiltUp, CrossWithoutGapIsAlikeAboutXAndY)
{
    // With no gap, the equal angles lie symmetrically about both axes. So Ix equals Iy, and the
    // principal minimum must be smaller.
    for (const Dimensions &d : {angle50x5, angle75x6, angle100x8}) {
        SCOPED_TRACE(std::to_string(d.at("b")));
        const sections::BuiltUpValues v = sections::builtUpValues({Arrangement::Cross, Kind::EqualAngle, d, 0});
        EXPECT_NEAR(v.Ix, v.Iy, 1e-9 * v.Ix);
        EXPECT_NEAR(v.Wx, v.Wy, 1e-9 * v.Wx);
        ASSERT_TRUE(v.Imin);
        EXPECT_LT(*v.Imin, v.Ix);
    }
}

// Each bad pair must yield a problem first. Its dimension is "profile" for a kind that does not
// suit the arrangement, the missing key for an absent dimension, "a" for the gap and "B" for a box
// width. The reason must be non-empty, and both builders must throw.
TEST(BuiltUp, RefusesWhatCannotBeBuilt)
{
    Dimensions noThickness = angle50x5;
    noThickness.erase("t");
    const struct {
        const char *name;
        BuiltUp pair;
        const char *dimension; // of the first problem
    } bad[] = {
        {"channel for a T", {Arrangement::Tee, Kind::ChannelSloped, channel10, 10}, "profile"},
        {"unequal angle for a T", {Arrangement::Tee, Kind::UnequalAngle, angle100x63x8, 10}, "profile"},
        {"unequal angle for a cross", {Arrangement::Cross, Kind::UnequalAngle, angle100x63x8, 10}, "profile"},
        {"equal angle, long legs", {Arrangement::TeeLongLegs, Kind::EqualAngle, angle50x5, 10}, "profile"},
        {"angle back to back as channels", {Arrangement::ChannelsBack, Kind::EqualAngle, angle50x5, 10}, "profile"},
        {"I-beam in a box",
         {Arrangement::ChannelsBox, Kind::IBeamParallel, {{"h", 200}, {"b", 100}, {"s", 5}, {"t", 8}, {"r", 12}}, 300},
         "profile"},
        {"base without thickness", {Arrangement::Tee, Kind::EqualAngle, noThickness, 10}, "t"},
        {"negative gap", {Arrangement::Tee, Kind::EqualAngle, angle50x5, -0.1}, "a"},
        {"gap over 40", {Arrangement::ChannelsBack, Kind::ChannelSloped, channel10, 40.001}, "a"},
        {"gap NaN", {Arrangement::Cross, Kind::EqualAngle, angle50x5, nan}, "a"},
        {"gap infinite", {Arrangement::TeeShortLegs, Kind::UnequalAngle, angle100x63x8, inf}, "a"},
        {"box narrower than two flanges", {Arrangement::ChannelsBox, Kind::ChannelSloped, channel10, 91.9}, "B"},
        {"box of a gap's width", {Arrangement::ChannelsBox, Kind::ChannelParallel, channel20P, 10}, "B"},
        {"box too wide", {Arrangement::ChannelsBox, Kind::ChannelSloped, channel10, 10001}, "B"},
        {"box width NaN", {Arrangement::ChannelsBox, Kind::ChannelSloped, channel10, nan}, "B"},
    };
    for (const auto &c : bad) {
        SCOPED_TRACE(c.name);
        const std::vector<sections::Problem> problems = sections::validateBuiltUp(c.pair);
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems.front().dimension, c.dimension);
        EXPECT_FALSE(problems.front().reason.empty());
        EXPECT_THROW((void)sections::builtUpValues(c.pair), std::invalid_argument);
        EXPECT_THROW((void)sections::builtUpShape(c.pair), std::invalid_argument);
    }
    // An arrangement outside the enumeration makes validateBuiltUp itself throw instead of
    // returning a problem.
    const BuiltUp unknown{static_cast<Arrangement>(99), Kind::EqualAngle, angle50x5, 10};
    EXPECT_THROW((void)sections::validateBuiltUp(unknown), std::invalid_argument);
    EXPECT_THROW((void)sections::builtUpValues(unknown), std::invalid_argument);
}

TEST(BuiltUp, TakesTheEndsOfTheRanges)
{
    // The limits are accepted: gap 0 and 40, box width 92 (twice channel 10's 46 mm flange) and
    // 10000. Each derived value must come out finite and positive.
    for (const BuiltUp &pair : {BuiltUp{Arrangement::Tee, Kind::EqualAngle, angle50x5, 0},
                                BuiltUp{Arrangement::ChannelsBack, Kind::BentChannel, bentChannel, 0},
                                BuiltUp{Arrangement::TeeLongLegs, Kind::UnequalAngle, angle100x63x8, 40},
                                BuiltUp{Arrangement::ChannelsBox, Kind::ChannelSloped, channel10, 92},
                                BuiltUp{Arrangement::ChannelsBox, Kind::ChannelSloped, channel10, 10000}}) {
        SCOPED_TRACE(std::string(sections::arrangementName(pair.arrangement)) + " " + std::to_string(pair.gap));
        EXPECT_TRUE(sections::validateBuiltUp(pair).empty());
        const sections::BuiltUpValues v = sections::builtUpValues(pair);
        for (const double x : {v.A, v.Ix, v.Wx, v.ix, v.Iy, v.Wy, v.iy, v.It, v.surface, v.iOne})
            EXPECT_TRUE(std::isfinite(x) && x > 0.0);
    }
}

TEST(BuiltUp, ArrangementsByName)
{
    for (const Arrangement a : sections::arrangements) {
        // Every arrangement's name must map back to the same arrangement, and each must have a
        // caption.
        EXPECT_EQ(sections::arrangementFromName(sections::arrangementName(a)), a);
        EXPECT_FALSE(sections::arrangementCaption(a).empty());
    }
    // Lookup accepts only exact names: an empty name, other spellings and a trailing space all
    // throw.
    for (const char *name : {"", "T", "tee", "cross ", "channels"})
        EXPECT_THROW((void)sections::arrangementFromName(name), std::invalid_argument) << name;
}

TEST(BuiltUp, DesignationAsPeopleWriteIt)
{
    struct Case {
        Arrangement arrangement;
        const char *base;
        double gap;
        const char *expected;
    };
    // 10.04 prints as "10", while 12.5 keeps its decimal. The box gives its width as B, and the
    // other arrangements give their gap as a.
    const Case cases[] = {
        {Arrangement::Tee, "100x8", 10.0, "2 \u221F 100x8, a = 10"},
        {Arrangement::TeeLongLegs, "125x80x8", 12.5, "2 \u221F 125x80x8 большими полками, a = 12.5"},
        {Arrangement::TeeShortLegs, "125x80x8", 0.0, "2 \u221F 125x80x8 меньшими полками, a = 0"},
        {Arrangement::Cross, "100x8", 10.04, "2 \u221F 100x8 крестом, a = 10"},
        {Arrangement::ChannelsBack, "20П", 8.0, "2 [ 20П, a = 8"},
        {Arrangement::ChannelsBox, "20П", 200.0, "2 [ 20П коробкой, B = 200"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sections::builtUpDesignation(c.arrangement, c.base, c.gap), c.expected) << c.expected;
    EXPECT_THROW((void)sections::builtUpDesignation(static_cast<Arrangement>(99), "100x8", 10.0),
                 std::invalid_argument);
}

} // namespace
