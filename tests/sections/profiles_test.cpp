/*
 * Checks the profile layer against independent results, for the sample sizes below and for
 * hand-built cases. profileShape builds outlines, and areaMoments and centroidal integrate them.
 * sectionValues must agree with that integration, with strip-and-spandrel formulas worked by hand,
 * and with published tables. computeRow's texts must agree with each other. The helpers number,
 * halfUnit and field read a RowTexts, whose entries sit in valueFields order. Dimensions are in
 * mm. Comparisons divide areas by 100, second moments by 1e4 and static moments by 1e3, so
 * SectionValues holds the matching centimetre values.
 */
#include "sections/format.h"
#include "sections/profiles.h"
#include "sections/properties.h"
#include "sections/row.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using sections::Dimensions;
using sections::Kind;

constexpr double pi = std::numbers::pi;
constexpr double spandrel = 1 - pi / 4; // area of a fillet spandrel over r²

// Distance of a spandrel's centroid from either straight edge, over r.
const double spandrelCentroid = (10 - 3 * pi) / (12 - 3 * pi);

// One real size of every kind.
const struct Sample {
    // Shown by SCOPED_TRACE, so a failure names the size.
    const char *name;
    Kind kind;
    // Keyed by the names kindDimensions gives. KindDimensions requires these keys and no others,
    // apart from slope_percent on the parallel channel.
    Dimensions dimensions;
} samples[] = {
    {"equal angle 50x50x5", Kind::EqualAngle, {{"b", 50}, {"t", 5}, {"R", 5.5}, {"r", 1.8}}},
    {"unequal angle 63x40x5", Kind::UnequalAngle, {{"h", 63}, {"b", 40}, {"t", 5}, {"R", 7}, {"r", 2.3}}},
    {"sloped channel 20",
     Kind::ChannelSloped,
     {{"h", 200}, {"b", 76}, {"s", 5.2}, {"t", 9}, {"R", 9.5}, {"r", 4}, {"slope_percent", 10}}},
    {"parallel channel 20П",
     Kind::ChannelParallel,
     {{"h", 200}, {"b", 76}, {"s", 5.2}, {"t", 9}, {"R", 9.5}, {"r", 5.5}, {"slope_percent", 0}}},
    {"bent channel 160x60x5", Kind::BentChannel, {{"h", 160}, {"b", 60}, {"s", 5}, {"R", 7}}},
    {"sloped I-beam 20",
     Kind::IBeamSloped,
     {{"h", 200}, {"b", 100}, {"s", 5.2}, {"t", 8.4}, {"R", 9.5}, {"r", 4}, {"slope_percent", 12}}},
    {"parallel I-beam 40K1", Kind::IBeamParallel, {{"h", 393}, {"b", 400}, {"s", 11}, {"t", 16.5}, {"r", 22}}},
    {"tee 10BT1", Kind::Tee, {{"h", 100}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 12}}},
    {"C 100x50x10x2", Kind::CSection, {{"h", 100}, {"b", 50}, {"c", 10}, {"s", 2}, {"R", 3}}},
    {"Z 200x60x5", Kind::ZSection, {{"h", 200}, {"b", 60}, {"s", 5}, {"R", 7.5}}},
    {"welded tube 219x5.5", Kind::WeldedRoundTube, {{"D", 219}, {"s", 5.5}}},
    {"seamless tube 550x75", Kind::SeamlessRoundTube, {{"D", 550}, {"s", 75}}},
    {"square hollow 100x100x4", Kind::HollowSection, {{"h", 100}, {"b", 100}, {"s", 4}, {"R_outer", 8}}},
    {"rectangular hollow 200x160x8 sharp", Kind::HollowSection, {{"h", 200}, {"b", 160}, {"s", 8}, {"R_outer", 0}}},
};

// std::stod skips leading blanks, so padded texts such as " 1.130" parse. An empty text, as field
// returns for an unknown name, makes it throw and ends the test.
double number(const std::string &text)
{
    return std::stod(text);
}

// Half a unit in the last written decimal of a value text.
double halfUnit(const std::string &text)
{
    // Counts the digits after the point. "0.2848" has 4, giving 5e-5; "10" has none, giving 0.5.
    const auto dot = text.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

// Finds the text by position, because RowTexts is laid out in valueFields order. An unknown name
// records a non-fatal failure and returns an empty text, so the test goes on.
std::string field(const sections::RowTexts &texts, std::string_view name)
{
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (sections::valueFields[i] == name)
            return texts[i];
    ADD_FAILURE() << "no field " << name;
    return {};
}

TEST(ProfileShape, IsClosedOutlinesWhoseAreaIsTheRowsArea)
{
    for (const Sample &s : samples) {
        SCOPED_TRACE(s.name);
        const sections::Shape shape = sections::profileShape(s.kind, s.dimensions);
        // ASSERT returns from the whole test, so an empty shape also skips the samples after it.
        ASSERT_FALSE(shape.outlines.empty());
        for (const sections::Outline &o : shape.outlines)
            EXPECT_TRUE(sections::isClosed(o));
        // Integration gives mm², and A is in cm². Equality with a positive A also needs every
        // solid outline walked counterclockwise, since a reversed outline integrates to a negative
        // area.
        EXPECT_NEAR(sections::areaMoments(shape).area / 100, sections::sectionValues(s.kind, s.dimensions).A, 1e-12);
    }
}

// Areas from strips and fillet spandrels against the outline integration.
TEST(SectionValues, AreaAgreesWithStripsAndSpandrels)
{
    // Annulus with inner diameter D - 2s. For 25 x 2.5 this is π(625 - 400)/4 ≈ 176.7 mm², the "
    // 1.77" cm² of the seamless tube row.
    const auto ring = [](double D, double s) { return pi * (D * D - (D - 2 * s) * (D - 2 * s)) / 4; };
    // The strip model treats each bend as a sharp corner. Rounding the outside at R + t removes a
    // spandrel of that radius, and rounding the inside at R puts back a spandrel of radius R. For
    // n = 2, t = 5, R = 7 the loss is 2 × 0.2146 × (144 - 49) ≈ 40.8 mm².
    const auto bends = [](int n, double t, double R) { return n * spandrel * ((R + t) * (R + t) - R * R); };
    // Root fillets add a spandrel each; an I-beam has four, (4 - π)r² in all. Toe roundings take
    // one away. A hollow section loses its outer corners at R_outer and its inner ones at R_outer
    // - s, and the inner corners stay sharp when R_outer is below s.
    const struct {
        const char *name;
        Kind kind;
        Dimensions dimensions;
        double area; // mm²
    } cases[] = {
        {"parallel I-beam 20B1",
         Kind::IBeamParallel,
         {{"h", 200}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 12}},
         2 * 100 * 8.5 + (200 - 17) * 5.6 + (4 - pi) * 144},
        {"parallel I-beam 100B4",
         Kind::IBeamParallel,
         {{"h", 1013}, {"b", 320}, {"s", 19.5}, {"t", 32.5}, {"r", 30}},
         2 * 320 * 32.5 + (1013 - 65) * 19.5 + (4 - pi) * 900},
        {"parallel I-beam, sharp",
         Kind::IBeamParallel,
         {{"h", 100}, {"b", 55}, {"s", 4.1}, {"t", 5.7}, {"r", 0}},
         2 * 55 * 5.7 + (100 - 11.4) * 4.1},
        {"parallel channel 20P",
         Kind::ChannelParallel,
         {{"h", 200}, {"b", 76}, {"s", 5.2}, {"t", 9}, {"R", 9.5}, {"r", 5.5}},
         200 * 5.2 + 2 * (76 - 5.2) * 9 + 2 * spandrel * (9.5 * 9.5 - 5.5 * 5.5)},
        // Sharp sloped flanges are trapezoids whose mean thickness is t at mid-outstand.
        {"sloped I-beam, sharp",
         Kind::IBeamSloped,
         {{"h", 100}, {"b", 55}, {"s", 4.5}, {"t", 7.2}, {"R", 0}, {"r", 0}, {"slope_percent", 12}},
         100 * 4.5 + 4 * (55 - 4.5) / 2 * 7.2},
        {"sloped channel, sharp",
         Kind::ChannelSloped,
         {{"h", 200}, {"b", 76}, {"s", 5.2}, {"t", 9}, {"R", 0}, {"r", 0}, {"slope_percent", 10}},
         200 * 5.2 + 2 * (76 - 5.2) * 9},
        {"equal angle 20x20x3",
         Kind::EqualAngle,
         {{"b", 20}, {"t", 3}, {"R", 3.5}, {"r", 1.2}},
         3 * (40 - 3) + spandrel * (3.5 * 3.5 - 2 * 1.2 * 1.2)},
        {"unequal angle 63x40x5",
         Kind::UnequalAngle,
         {{"h", 63}, {"b", 40}, {"t", 5}, {"R", 7}, {"r", 2.3}},
         5 * (63 + 40 - 5) + spandrel * (49 - 2 * 2.3 * 2.3)},
        {"tee 10BT1",
         Kind::Tee,
         {{"h", 100}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 12}},
         100 * 8.5 + (100 - 8.5) * 5.6 + 2 * spandrel * 144},
        {"bent channel 160x60x5",
         Kind::BentChannel,
         {{"h", 160}, {"b", 60}, {"s", 5}, {"R", 7}},
         5 * (160 + 2 * 55) - bends(2, 5, 7)},
        {"Z 40x32x2", Kind::ZSection, {{"h", 40}, {"b", 32}, {"s", 2}, {"R", 3}}, 2 * (40 + 2 * 30) - bends(2, 2, 3)},
        {"C 62x66x17.5x3",
         Kind::CSection,
         {{"h", 62}, {"b", 66}, {"c", 17.5}, {"s", 3}, {"R", 4.5}},
         3 * (62 + 2 * 63 + 2 * 14.5) - bends(4, 3, 4.5)},
        {"C with no straight lip",
         Kind::CSection,
         {{"h", 200}, {"b", 60}, {"c", 15}, {"s", 6}, {"R", 9}},
         6 * (200 + 2 * 54 + 2 * 9) - bends(4, 6, 9)},
        {"hollow 100x100x4",
         Kind::HollowSection,
         {{"h", 100}, {"b", 100}, {"s", 4}, {"R_outer", 8}},
         100 * 100 - (4 - pi) * 64 - (92 * 92 - (4 - pi) * 16)},
        {"hollow, outer radius below the wall",
         Kind::HollowSection,
         {{"h", 60}, {"b", 40}, {"s", 5}, {"R_outer", 3}},
         60 * 40 - (4 - pi) * 9 - 50 * 30},
        {"hollow, sharp", Kind::HollowSection, {{"h", 100}, {"b", 60}, {"s", 3}, {"R_outer", 0}}, 6000 - 94 * 54},
        {"welded tube", Kind::WeldedRoundTube, {{"D", 1420}, {"s", 20}}, ring(1420, 20)},
        {"seamless tube", Kind::SeamlessRoundTube, {{"D", 25}, {"s", 2.5}}, ring(25, 2.5)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance is 1e-12 times the mm² area while A is in cm², so the relative tolerance
        // is 1e-10.
        EXPECT_NEAR(sections::sectionValues(c.kind, c.dimensions).A, c.area / 100, 1e-12 * c.area);
    }
}

// Sections with sharp corners are rectangles; their second moments have closed forms.
TEST(SectionValues, SecondMomentsOfSharpSectionsAgreeWithRectangles)
{
    const auto cube = [](double v) { return v * v * v; };
    // Sharp I-beam: the full b by h box less the two (b - s)/2 voids, whose height 183 is h - 2t.
    // The tee's centroid comes from a 1000 mm² flange at 95 and a 540 mm² stem at 45, giving
    // 119300 over 1540, about 77.47 mm above the stem tip.
    const struct {
        const char *name;
        Kind kind;
        Dimensions dimensions;
        double ix, iy; // mm⁴
    } cases[] = {
        {"I-beam",
         Kind::IBeamParallel,
         {{"h", 200}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 0}},
         (100 * cube(200) - (100 - 5.6) * cube(183)) / 12,
         (2 * 8.5 * cube(100) + 183 * cube(5.6)) / 12},
        {"hollow",
         Kind::HollowSection,
         {{"h", 100}, {"b", 60}, {"s", 3}, {"R_outer", 0}},
         (60 * cube(100) - 54 * cube(94)) / 12,
         (100 * cube(60) - 94 * cube(54)) / 12},
        // Flange 100 x 10 on a stem 6 x 90: centroid 119300 / 1540 above the tip.
        {"tee",
         Kind::Tee,
         {{"h", 100}, {"b", 100}, {"s", 6}, {"t", 10}, {"r", 0}},
         100 * cube(10) / 12 + 1000 * std::pow(95 - 119300.0 / 1540, 2) + 6 * cube(90) / 12
             + 540 * std::pow(45 - 119300.0 / 1540, 2),
         (10 * cube(100) + 90 * cube(6)) / 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const sections::SectionValues v = sections::sectionValues(c.kind, c.dimensions);
        // ix is in mm⁴ and Ix in cm⁴, so this tolerance is 1e-8 relative.
        EXPECT_NEAR(v.Ix, c.ix / 1e4, 1e-12 * c.ix);
        EXPECT_NEAR(v.Iy, c.iy / 1e4, 1e-12 * c.iy);
    }
}

// The half-section static moment of rolled beams and channels, from flange, web and the
// spandrels of the fillets (the toe rounding of a channel takes one away).
TEST(SectionValues, HalfSectionStaticMomentAgreesWithStrips)
{
    // First moment of the half above the centroidal axis. The flange b·t sits at lever (h - t)/2,
    // and the web strip from the axis to the flange's underside, h/2 - t tall, sits at half that
    // height. For 20B1 this is 81387.5 + 23442.3 ≈ 104830 mm³.
    const auto flangeAndWeb = [](double h, double b, double s, double t) {
        return b * t * (h - t) / 2 + s * (h / 2 - t) * (h / 2 - t) / 2;
    };
    // Spandrel area times its lever y. spandrelCentroid is about 0.223, so a 12 mm fillet's
    // centroid lies about 2.68 mm below the flange's underside at 91.5. A channel's toe rounding
    // is cut from the flange above its inner face at 91, so it is subtracted at 91 plus that
    // offset.
    const auto fillet = [](double r, double y) { return spandrel * r * r * y; };
    const struct {
        const char *name;
        Kind kind;
        Dimensions dimensions;
        double sx; // mm³
    } cases[] = {
        {"I-beam 20B1",
         Kind::IBeamParallel,
         {{"h", 200}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 12}},
         flangeAndWeb(200, 100, 5.6, 8.5) + 2 * fillet(12, 91.5 - 12 * spandrelCentroid)},
        {"channel 20P",
         Kind::ChannelParallel,
         {{"h", 200}, {"b", 76}, {"s", 5.2}, {"t", 9}, {"R", 9.5}, {"r", 5.5}},
         flangeAndWeb(200, 76, 5.2, 9) + fillet(9.5, 91 - 9.5 * spandrelCentroid)
             - fillet(5.5, 91 + 5.5 * spandrelCentroid)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(sections::sectionValues(c.kind, c.dimensions).Sx, c.sx / 1e3, 1e-12 * c.sx);
    }
}

// On a section with sharp corners the parts on either side of a centroidal axis have equal
// first moments: the conventional static moments (one side) must match the other side.
TEST(SectionValues, StaticMomentsOfSharpSectionsBalanceAboutTheCentroid)
{
    // Centroid of the integrated outline in the profile's own frame. The formulas below measure it
    // from the outer faces of the legs, or from the stem tip.
    const auto centroid = [](Kind kind, const Dimensions &d) {
        return sections::centroidal(sections::areaMoments(sections::profileShape(kind, d))).centroid;
    };
    {
        SCOPED_TRACE("unequal angle, x axis and y axis");
        const double h = 63, b = 40, t = 5;
        const Dimensions d = {{"h", h}, {"b", b}, {"t", t}, {"R", 0}, {"r", 0}};
        const sections::SectionValues v = sections::sectionValues(Kind::UnequalAngle, d);
        const sections::Point c = centroid(Kind::UnequalAngle, d);
        // Everything below the centroidal x axis is Sb plus the vertical leg's t-wide strip from y
        // = t up to the centroid, at half that height. The two sides of a centroidal axis balance,
        // so this must equal Sx.
        EXPECT_NEAR(v.Sx * 1e3, v.Sb * 1e3 + t * (c.y - t) * (c.y - t) / 2, 1e-9);
        // The heel side of the y axis: the h by t leg at lever c.x - t/2, plus the horizontal
        // leg's strip from x = t to the centroid.
        EXPECT_NEAR(v.Sy * 1e3, h * t * (c.x - t / 2) + t * (c.x - t) * (c.x - t) / 2, 1e-9);
    }
    {
        SCOPED_TRACE("channel, y axis: web side against the flange tips");
        const double b = 76, t = 9;
        const Dimensions d = {{"h", 200}, {"b", b}, {"s", 5.2}, {"t", t}, {"R", 0}, {"r", 0}};
        const sections::Point c = centroid(Kind::ChannelParallel, d);
        // Two flange tips, each t thick and b - c.x long, with lever half their length: 2 · t(b -
        // c.x)²/2.
        EXPECT_NEAR(sections::sectionValues(Kind::ChannelParallel, d).Sy * 1e3, t * (b - c.x) * (b - c.x), 1e-9);
    }
    {
        SCOPED_TRACE("tee, x axis: stem below against flange and stem above");
        const double h = 100, b = 100, s = 5.6, t = 8.5;
        const Dimensions d = {{"h", h}, {"b", b}, {"s", s}, {"t", t}, {"r", 0}};
        const sections::SectionValues v = sections::sectionValues(Kind::Tee, d);
        // Distance from the centroid up to the flange's top face.
        const double top = h - centroid(Kind::Tee, d).y;
        // Above the axis lie the flange, taken as Sb, and the stem strip of length top - t at half
        // its length. That must equal Sx, the stem below.
        EXPECT_NEAR(v.Sx * 1e3, v.Sb * 1e3 + s * (top - t) * (top - t) / 2, 1e-9);
    }
    {
        SCOPED_TRACE("hollow section, half about each axis");
        const double h = 200, b = 160, t = 8, hi = h - 2 * t, bi = b - 2 * t;
        const sections::SectionValues v =
            sections::sectionValues(Kind::HollowSection, {{"h", h}, {"b", b}, {"s", t}, {"R_outer", 0}});
        // Half the outer box, b·(h/2)·(h/4), less half the hole. For 160 x 200 x 8: 800000 -
        // 609408 = 190592 mm³.
        EXPECT_NEAR(v.Sx * 1e3, (b * h * h - bi * hi * hi) / 8, 1e-9);
        EXPECT_NEAR(v.Sy * 1e3, (h * b * b - hi * bi * bi) / 8, 1e-9);
    }
}

// Relations between the written texts of a row: they hold whatever the field order or the
// rounding, so a value written into the wrong field or computed from the wrong area shows.
TEST(ComputeRow, WrittenValuesAgreeWithEachOther)
{
    for (const Sample &s : samples) {
        SCOPED_TRACE(s.name);
        const sections::RowTexts row = sections::computeRow(s.kind, s.dimensions);
        const std::string A = field(row, "A"), P = field(row, "P");
        // P is written as 0.785 times A. The tolerance adds the rounding of both texts: for the
        // 20x20x3 angle, 0.785 × 1.130 = 0.88705 against "0.8871".
        EXPECT_NEAR(number(P), 0.785 * number(A), halfUnit(P) + 0.785 * halfUnit(A));
        for (const auto &[i, I] : {std::pair{"I0x", "Ix"}, std::pair{"I0y", "Iy"}}) {
            const double radius = number(field(row, i)), inertia = number(field(row, I));
            // The radius text keeps about four significant digits, and squaring doubles its
            // relative error, hence 0.2%. Example: 0.5937² × 1.130 ≈ 0.3983, the angle's Ix.
            EXPECT_NEAR(radius * radius * number(A), inertia, 2e-3 * inertia) << i;
        }
        for (std::size_t k = 0; k < row.size(); ++k) {
            EXPECT_FALSE(row[k].empty());
            // Each text must be non-empty and fit the width fieldWidth gives its field.
            EXPECT_LE(row[k].size(), sections::fieldWidth(sections::valueFields[k])) << sections::valueFields[k];
        }
    }
}

TEST(ComputeRow, SymmetricSectionsWriteEqualValuesForBothAxes)
{
    const struct {
        const char *name;
        Kind kind;
        Dimensions dimensions;
    } cases[] = {
        {"equal angle 20x20x3", Kind::EqualAngle, {{"b", 20}, {"t", 3}, {"R", 3.5}, {"r", 1.2}}},
        {"equal angle 250x250x35", Kind::EqualAngle, {{"b", 250}, {"t", 35}, {"R", 24}, {"r", 8}}},
        {"square hollow, rounded", Kind::HollowSection, {{"h", 300}, {"b", 300}, {"s", 12.5}, {"R_outer", 37.5}}},
        {"square hollow, sharp", Kind::HollowSection, {{"h", 80}, {"b", 80}, {"s", 3}, {"R_outer", 0}}},
        {"welded tube", Kind::WeldedRoundTube, {{"D", 10}, {"s", 1}}},
        {"seamless tube", Kind::SeamlessRoundTube, {{"D", 325}, {"s", 75}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const sections::RowTexts row = sections::computeRow(c.kind, c.dimensions);
        // The texts must match exactly, not merely be close, so each axis must come out with the
        // same rounding.
        for (const auto &[x, y] : {std::pair{"Ix", "Iy"}, std::pair{"Wx", "Wy"}, std::pair{"I0x", "I0y"},
                                   std::pair{"Sx", "Sy"}, std::pair{"H", "B"}})
            EXPECT_EQ(field(row, x), field(row, y)) << x << " / " << y;
    }
}

TEST(SectionValues, RoundTubesTwistAsTwiceTheirBendingInertia)
{
    for (const auto &[kind, D, s] :
         {std::tuple{Kind::WeldedRoundTube, 10.0, 1.0}, std::tuple{Kind::WeldedRoundTube, 1420.0, 20.0},
          std::tuple{Kind::SeamlessRoundTube, 25.0, 2.5}, std::tuple{Kind::SeamlessRoundTube, 550.0, 75.0}}) {
        const sections::SectionValues v = sections::sectionValues(kind, {{"D", D}, {"s", s}});
        // Ring second moment in cm⁴. The polar moment of a circular ring is twice it, which It
        // must match.
        const double I = pi * (std::pow(D, 4) - std::pow(D - 2 * s, 4)) / 64 / 1e4;
        EXPECT_NEAR(v.Ix, I, 1e-12 * I) << D << "x" << s;
        // The tolerance doubles with the value, so the relative tolerance stays 1e-12.
        EXPECT_NEAR(v.It, 2 * I, 2e-12 * I) << D << "x" << s;
    }
}

// Symmetric sections have their centroid on the axes of symmetry and no product of inertia.
TEST(ProfileShape, SymmetricSectionsAreCentredOnTheOrigin)
{
    for (const Sample &s : samples) {
        // Only kinds symmetric about both axes, or, for Z, about the origin, have their centroid
        // at the origin.
        if (s.kind != Kind::IBeamSloped && s.kind != Kind::IBeamParallel && s.kind != Kind::ZSection
            && s.kind != Kind::HollowSection && s.kind != Kind::WeldedRoundTube && s.kind != Kind::SeamlessRoundTube)
            continue;
        SCOPED_TRACE(s.name);
        const auto p = sections::centroidal(sections::areaMoments(sections::profileShape(s.kind, s.dimensions)));
        EXPECT_NEAR(p.centroid.x, 0, 1e-9);
        EXPECT_NEAR(p.centroid.y, 0, 1e-9);
        // A Z section is only point-symmetric, so its product of inertia is not zero.
        if (s.kind != Kind::ZSection) {
            EXPECT_NEAR(p.productXY, 0, 1e-9 * p.inertiaX);
        }
    }
}

// With no slope the sloped construction is the usual tangent fillet of parallel flanges.
TEST(ComputeRow, SlopeZeroGivesTheParallelFlangeRow)
{
    const Dimensions channel = {{"h", 200}, {"b", 76},  {"s", 5.2},          {"t", 9},
                                {"R", 9.5}, {"r", 5.5}, {"slope_percent", 0}};
    // Whole rows are compared, so every written text must match, not just the main values.
    EXPECT_EQ(sections::computeRow(Kind::ChannelSloped, channel), sections::computeRow(Kind::ChannelParallel, channel));
    // The parallel I-beam's single radius r plays the role of the sloped beam's root radius R,
    // with the toe radius set to 0.
    const Dimensions sloped = {{"h", 200}, {"b", 100}, {"s", 5.6},          {"t", 8.5},
                               {"R", 12},  {"r", 0},   {"slope_percent", 0}};
    const Dimensions parallel = {{"h", 200}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 12}};
    EXPECT_EQ(sections::computeRow(Kind::IBeamSloped, sloped), sections::computeRow(Kind::IBeamParallel, parallel));
}

// Published properties of a few sizes (the standards' tables, three significant digits).
TEST(ComputeRow, AgreesWithPublishedTables)
{
    const struct {
        const char *name;
        Kind kind;
        Dimensions dimensions;
        // Published values, in the same centimetre units as SectionValues.
        double A, Ix, Wx, Iy;
    } cases[] = {
        {"I-beam 20 (sloped flanges)",
         Kind::IBeamSloped,
         {{"h", 200}, {"b", 100}, {"s", 5.2}, {"t", 8.4}, {"R", 9.5}, {"r", 4}, {"slope_percent", 12}},
         26.8,
         1840,
         184,
         115},
        {"channel 20U",
         Kind::ChannelSloped,
         {{"h", 200}, {"b", 76}, {"s", 5.2}, {"t", 9}, {"R", 9.5}, {"r", 4}, {"slope_percent", 10}},
         23.4,
         1520,
         152,
         113},
        {"equal angle 50x50x5",
         Kind::EqualAngle,
         {{"b", 50}, {"t", 5}, {"R", 5.5}, {"r", 1.8}},
         4.80,
         11.2,
         3.13,
         11.2},
        {"column 40K1",
         Kind::IBeamParallel,
         {{"h", 393}, {"b", 400}, {"s", 11}, {"t", 16.5}, {"r", 22}},
         175.8,
         52400,
         2664,
         17610},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const sections::SectionValues v = sections::sectionValues(c.kind, c.dimensions);
        // 0.5% covers tables rounded to three significant digits.
        EXPECT_NEAR(v.A, c.A, 5e-3 * c.A);
        EXPECT_NEAR(v.Ix, c.Ix, 5e-3 * c.Ix);
        EXPECT_NEAR(v.Wx, c.Wx, 5e-3 * c.Wx);
        EXPECT_NEAR(v.Iy, c.Iy, 5e-3 * c.Iy);
    }
}

// Farthest distance of the outline from the centroid along each axis, arcs sampled finely.
sections::Point farthestFibres(const sections::Shape &shape, sections::Point c)
{
    // Starts at zero, so the result is never negative. Each segment's end is the next one's start
    // on a closed outline, so looking at from covers every vertex.
    sections::Point far{0, 0};
    const auto see = [&](sections::Point p) {
        far.x = std::max(far.x, std::abs(p.x - c.x));
        far.y = std::max(far.y, std::abs(p.y - c.y));
    };
    for (const sections::Outline &o : shape.outlines)
        for (const sections::Segment &seg : o) {
            see(seg.from);
            if (!seg.isArc)
                continue;
            // Arcs are walked from their start angle over sweep() in 4000 steps. For a quarter arc
            // the step is about 3.9e-4 rad, so an extreme falling between samples is missed by
            // about r·1.9e-8, far below the 1e-6 tolerance of the test below.
            const double r = seg.radius(), a0 = std::atan2(seg.from.y - seg.centre.y, seg.from.x - seg.centre.x);
            for (int k = 1; k <= 4000; ++k) {
                const double a = a0 + seg.sweep() * k / 4000;
                see({seg.centre.x + r * std::cos(a), seg.centre.y + r * std::sin(a)});
            }
        }
    return far;
}

// W is I over the distance from the centroid to the farthest fibre of the section.
TEST(SectionValues, ModuliUseTheFarthestFibre)
{
    for (const Sample &s : samples) {
        if (s.kind == Kind::CSection) // takes the centroid as written, see the complete row
            continue;
        SCOPED_TRACE(s.name);
        const sections::Shape shape = sections::profileShape(s.kind, s.dimensions);
        const sections::Point c = sections::centroidal(sections::areaMoments(shape)).centroid;
        const sections::Point far = farthestFibres(shape, c);
        const sections::SectionValues v = sections::sectionValues(s.kind, s.dimensions);
        // W in cm³ times a distance in mm, divided by 10, gives cm⁴.
        EXPECT_NEAR(v.Wx * far.y / 10, v.Ix, 1e-6 * v.Ix);
        EXPECT_NEAR(v.Wy * far.x / 10, v.Iy, 1e-6 * v.Iy);
    }
}

// The closed-section torsion constant of a cold-formed hollow section (EN 10219-2 table:
// 100 x 100 x 4, outer corner radius 2t).
TEST(SectionValues, HollowSectionTorsionAgreesWithThePublishedValue)
{
    const sections::SectionValues v =
        sections::sectionValues(Kind::HollowSection, {{"h", 100}, {"b", 100}, {"s", 4}, {"R_outer", 8}});
    // The published table gives whole numbers, so 0.5 allows its rounding.
    EXPECT_NEAR(v.It, 362, 0.5);
    EXPECT_NEAR(v.Ix, 226, 0.5);
}

TEST(KindName, RoundTripsEveryKind)
{
    // kindName and kindFromName must be inverses for every sampled kind.
    for (const Sample &s : samples)
        EXPECT_EQ(sections::kindFromName(sections::kindName(s.kind)), s.kind);
}

} // namespace

// A kind's dimension list is what its table gives and what it is built from: each sample
// lists exactly those (a parallel channel's table may add slope_percent 0), and leaving
// any one out is refused.
TEST(KindDimensions, AreTheDimensionsEachKindIsBuiltFrom)
{
    // Each listed dimension is removed in turn from a copy, and computing without it must throw.
    for (const Sample &s : samples) {
        SCOPED_TRACE(s.name);
        std::vector<std::string> listed, given;
        for (const sections::DimensionSpec &d : sections::kindDimensions(s.kind)) {
            listed.emplace_back(d.name);
            EXPECT_FALSE(d.meaning.empty());
            Dimensions without = s.dimensions;
            without.erase(std::string(d.name));
            EXPECT_THROW(sections::sectionValues(s.kind, without), std::invalid_argument) << d.name;
        }
        for (const auto &[name, value] : s.dimensions)
            if (!(s.kind == Kind::ChannelParallel && name == "slope_percent"))
                given.push_back(name);
        // Only listed is sorted. given keeps the order Dimensions iterates in, so the equality
        // expects that order to be sorted by name.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, given);
    }
}
