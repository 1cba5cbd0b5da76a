/*
 * Checks computeRow's written texts. Six catalogue rows must be reproduced exactly, text for text,
 * and a tube radius that falls on a decimal tie must be written rounded up. Incomplete or
 * impossible dimensions must throw std::invalid_argument. kindFromName must accept only the exact
 * table names. Expected texts are listed in valueFields order and compared by index, so padding,
 * trailing zeros and decimal count all matter.
 */
#include "sections/row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

using sections::Dimensions;
using sections::Kind;
using sections::RowTexts;

// One published row and the dimensions it was made from, compared as strings rather than numbers.
struct CompleteRow {
    const char *name;
    Kind kind;
    Dimensions dimensions;
    RowTexts expected; // in valueFields order: Wx Ix I0x Wy Iy I0y Sx Ts P H B Tf R Hef Bef Sb It Sy A
};

// The catalogue's published complete rows, from the first row of each family's table.
const CompleteRow completeRows[] = {
    {"equal angle 20x20x3",
     Kind::EqualAngle,
     {{"b", 20}, {"t", 3}, {"R", 3.5}, {"r", 1.2}},
     {"0.2848", "0.3983", "0.5937", "0.2848", "0.3983", "0.5937", "0.2935", "0.3000", "0.8871", "2.000", "2.000",
      "0.3000", "0.3500", "1.350", "1.350", "0.2708", "0.0333", "0.2935", " 1.130"}},
    {"sloped-flange I-beam 10",
     Kind::IBeamSloped,
     {{"h", 100}, {"b", 55}, {"s", 4.5}, {"t", 7.2}, {"R", 7}, {"r", 2.5}, {"slope_percent", 12}},
     {"39.63", "198.14", "4.057", "6.499", "17.87", "1.219", "23.00", "0.4500", "9.449", "10.00", "5.500", "0.7200",
      "0.7000", "7.160", "1.825", "18.37", "2.117", "5.445", " 12.04"}},
    {"lipped C 62x66x17.5x3",
     Kind::CSection,
     {{"h", 62}, {"b", 66}, {"c", 17.5}, {"s", 3}, {"R", 4.5}},
     {"12.87", "39.89", "2.536", "9.491", "35.25", "2.384", "7.920", "0.3000", "4.868", "6.200", "6.600", "0.3000",
      "0.4500", "4.700", "5.850", "6.744", "0.2187", "7.095", " 6.201"}},
    {"Z 40x32x2",
     Kind::ZSection,
     {{"h", 40}, {"b", 32}, {"s", 2}, {"R", 3}},
     {"2.568", "5.135", "1.631", "1.282", "3.975", "1.435", "1.540", "0.2000", "1.516", "4.000", "3.200", "0.2000",
      "0.3000", "3.000", "2.700", "1.216", "0.0267", "0.0000", " 1.931"}},
    {"welded tube 10x1.0",
     Kind::WeldedRoundTube,
     {{"D", 10}, {"s", 1}},
     {"0.0580", "0.0290", "0.3202", "0.0580", "0.0290", "0.3202", "0.0407", "0.1000", "0.2220", "1.000", "1.000",
      "0.1000", "0.4500", "0.4500", "0.4500", "0.0000", "0.0580", "0.0407", " 0.2827"}},
    {"seamless tube 25x2.5",
     Kind::SeamlessRoundTube,
     {{"D", 25}, {"s", 2.5}},
     {"0.91", "1.13", "0.800", "0.91", "1.13", "0.800", "0.635", "0.2500", "1.39", "2.50", "2.50", "0.2500", "0.0000",
      "0.0000", "0.0000", "0.0000", "2.26", "0.635", "1.77"}},
};

TEST(ComputeRow, ReproducesTheCompleteRowsByteForByte)
{
    for (const CompleteRow &row : completeRows) {
        SCOPED_TRACE(row.name);
        const RowTexts texts = sections::computeRow(row.kind, row.dimensions);
        // Compared field by field, so a failure names the field instead of dumping both rows.
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i], row.expected[i]) << "field " << sections::valueFields[i];
    }
}

// The mid-wall radius of a welded tube is often an exact decimal tie.
TEST(ComputeRow, WritesDecimalTiesOfTubeRadiiRoundedUp)
{
    // The mid-wall radius is (219 - 5.3)/2 = 106.85 mm, or 10.685 cm, which sits exactly on a tie
    // at the written third decimal. The test expects the upper choice.
    const RowTexts row = sections::computeRow(Kind::WeldedRoundTube, {{"D", 219}, {"s", 5.3}});
    for (std::size_t i = 0; i < row.size(); ++i) {
        const std::string_view name = sections::valueFields[i];
        // For a tube, R, Hef and Bef all carry the mid-wall radius. The 10x1.0 row shows (10 -
        // 1)/2 mm as "0.4500" in all three.
        if (name == "R" || name == "Hef" || name == "Bef") {
            EXPECT_EQ(row[i], "10.69") << name;
        }
    }
}

TEST(ComputeRow, RejectsMissingDimensionsAndImpossibleGeometry)
{
    const struct {
        const char *why;
        Kind kind;
        Dimensions dimensions;
    } cases[] = {
        {"angle without toe radius", Kind::EqualAngle, {{"b", 20}, {"t", 3}, {"R", 3.5}}},
        {"unequal angle without its second leg", Kind::UnequalAngle, {{"b", 20}, {"t", 3}, {"R", 3.5}, {"r", 1.2}}},
        {"sloped I-beam without slope",
         Kind::IBeamSloped,
         {{"h", 100}, {"b", 55}, {"s", 4.5}, {"t", 7.2}, {"R", 7}, {"r", 2.5}}},
        {"tube without wall", Kind::WeldedRoundTube, {{"D", 10}}},
        {"C without lip", Kind::CSection, {{"h", 62}, {"b", 66}, {"s", 3}, {"R", 4.5}}},
        {"hollow section without corner radius", Kind::HollowSection, {{"h", 100}, {"b", 100}, {"s", 4}}},
        {"negative thickness", Kind::EqualAngle, {{"b", 20}, {"t", -3}, {"R", 3.5}, {"r", 1.2}}},
        {"zero height", Kind::IBeamParallel, {{"h", 0}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 12}}},
        {"not a number", Kind::ZSection, {{"h", 40}, {"b", 32}, {"s", std::nan("")}, {"R", 3}}},
        {"angle thicker than its leg", Kind::EqualAngle, {{"b", 20}, {"t", 20}, {"R", 3.5}, {"r", 1.2}}},
        {"angle radii longer than the leg", Kind::EqualAngle, {{"b", 20}, {"t", 3}, {"R", 15}, {"r", 3}}},
        {"toe radius above the thickness", Kind::EqualAngle, {{"b", 20}, {"t", 3}, {"R", 3.5}, {"r", 4}}},
        {"flanges meet", Kind::IBeamParallel, {{"h", 100}, {"b", 55}, {"s", 4.1}, {"t", 50}, {"r", 7}}},
        {"web wider than flange",
         Kind::ChannelSloped,
         {{"h", 50}, {"b", 32}, {"s", 40}, {"t", 7}, {"R", 6}, {"r", 2.5}, {"slope_percent", 10}}},
        {"sloped flange vanishes at its edge",
         Kind::IBeamSloped,
         {{"h", 100}, {"b", 200}, {"s", 4.5}, {"t", 5}, {"R", 1}, {"r", 0}, {"slope_percent", 12}}},
        {"parallel channel with a slope",
         Kind::ChannelParallel,
         {{"h", 50}, {"b", 32}, {"s", 4.4}, {"t", 7}, {"R", 6}, {"r", 3.5}, {"slope_percent", 10}}},
        {"bends longer than the web", Kind::BentChannel, {{"h", 25}, {"b", 26}, {"s", 2}, {"R", 12}}},
        {"lip shorter than its bend", Kind::CSection, {{"h", 62}, {"b", 66}, {"c", 5}, {"s", 3}, {"R", 4.5}}},
        {"tee stem shorter than its flange", Kind::Tee, {{"h", 8}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 12}}},
        {"tube wall beyond the centre", Kind::WeldedRoundTube, {{"D", 10}, {"s", 5}}},
        {"hollow corner radius above half the side",
         Kind::HollowSection,
         {{"h", 100}, {"b", 60}, {"s", 4}, {"R_outer", 31}}},
        {"hollow wall beyond the centre", Kind::HollowSection, {{"h", 100}, {"b", 60}, {"s", 30}, {"R_outer", 0}}},
        {"values too long for their fields", Kind::WeldedRoundTube, {{"D", 1e6}, {"s", 10}}},
    };
    // Covers missing dimensions, non-positive and NaN values, parts that overlap or vanish, and
    // values whose texts would not fit their fields. Every case must be refused with
    // std::invalid_argument rather than yield a row.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_THROW(sections::computeRow(c.kind, c.dimensions), std::invalid_argument);
    }
}

TEST(KindFromName, KnowsTheTableNamesAndNothingElse)
{
    EXPECT_EQ(sections::kindFromName("equal_angle"), Kind::EqualAngle);
    EXPECT_EQ(sections::kindFromName("round_tube_seamless"), Kind::SeamlessRoundTube);
    EXPECT_EQ(sections::kindFromName("hollow_section"), Kind::HollowSection);
    // Matching is exact: case, surrounding spaces and the empty name are all refused.
    for (const char *bad : {"", "square_tube", "Equal_angle", "equal_angle "})
        EXPECT_THROW(sections::kindFromName(bad), std::invalid_argument) << bad;
}

} // namespace
