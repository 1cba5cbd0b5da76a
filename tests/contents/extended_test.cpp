// The extended values over every row of the delivered catalogue's sources.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "contents.h"
#include "sections/extended.h"
#include "sections/format.h"
#include "sections/profiles.h"
#include "sections/row.h"

namespace {

using sections::Kind;

const std::vector<contents::SourceSection> &sources()
{
    static const auto s = contents::readContents(BALKOSBOR_CONTENTS_DIR);
    return s;
}

std::string storedText(const sections::RowTexts &texts, std::string_view field)
{
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (sections::valueFields[i] == field)
            return texts[i];
    throw std::logic_error("no field " + std::string(field));
}

double halfUnit(const std::string &text)
{
    const auto dot = text.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

// Half-section moment about the middle of a b x h rectangle with corners of radius r:
// the rectangle's less its two upper corner spandrels.
double roundedHalfMoment(double b, double h, double r)
{
    constexpr double pi = std::numbers::pi;
    const double spandrel = (1 - pi / 4) * r * r, fromEdge = r * (10 - 3 * pi) / (12 - 3 * pi);
    return b * h * h / 8 - 2 * spandrel * (h / 2 - fromEdge);
}

TEST(ExtendedValues, EveryDeliveredRowPassesTheCheckAndGivesFiniteValues)
{
    std::size_t rows = 0;
    for (const auto &section : sources())
        for (const auto &row : section.rows) {
            SCOPED_TRACE(section.text + " " + row.designation);
            EXPECT_TRUE(sections::validateDimensions(section.kind, row.dimensions).empty());
            const sections::ExtendedValues v = sections::extendedValues(section.kind, row.dimensions);
            for (const sections::QuantityInfo &q : sections::extendedQuantities)
                if (const auto x = v.value(q.key)) {
                    EXPECT_TRUE(std::isfinite(*x)) << q.key;
                }
            ++rows;
        }
    EXPECT_EQ(rows, 4571u);
}

// Wpl,x = 2·Sx to the precision Sx is written with, for every doubly symmetric section:
// I-beams, round tubes, and hollow sections with sharp corners. The stored Sx of a hollow
// section with rounded corners is taken on the sharp outline (see docs/values.md), so
// there Wpl,x is held against twice the exact half-section moment instead, and lies below
// twice the stored Sx.
TEST(ExtendedValues, PlasticModulusIsTwiceTheHalfSectionMomentOfDoublySymmetricSections)
{
    std::size_t checked = 0, rounded = 0;
    for (const auto &section : sources()) {
        const Kind k = section.kind;
        if (k != Kind::IBeamSloped && k != Kind::IBeamParallel && k != Kind::WeldedRoundTube
            && k != Kind::SeamlessRoundTube && k != Kind::HollowSection)
            continue;
        for (const auto &row : section.rows) {
            SCOPED_TRACE(section.text + " " + row.designation);
            const double wpl = *sections::extendedValues(k, row.dimensions).WplX;
            const std::string sx = storedText(sections::computeRow(k, row.dimensions), "Sx");
            const double ro = k == Kind::HollowSection ? row.dimensions.at("R_outer") : 0.0;
            if (ro == 0.0) {
                EXPECT_NEAR(wpl, 2 * std::stod(sx), 2 * halfUnit(sx) + 1e-9) << "Sx " << sx;
            } else {
                const double h = row.dimensions.at("h"), b = row.dimensions.at("b"), t = row.dimensions.at("s");
                const double exact =
                    roundedHalfMoment(b, h, ro) - roundedHalfMoment(b - 2 * t, h - 2 * t, std::max(0.0, ro - t));
                EXPECT_NEAR(wpl, 2 * exact / 1e3, 1e-9 * wpl);
                EXPECT_LT(wpl, 2 * std::stod(sx));
                ++rounded;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000u);
    EXPECT_GT(rounded, 100u);
}

// Where a stored modulus is the one to a face, the extended value writes the same text.
TEST(ExtendedValues, ModuliToEachFaceGiveTheStoredTextsAgain)
{
    std::size_t checked = 0;
    for (const auto &section : sources()) {
        const Kind k = section.kind;
        const bool angle = k == Kind::EqualAngle || k == Kind::UnequalAngle;
        const bool channel = k == Kind::ChannelSloped || k == Kind::ChannelParallel || k == Kind::BentChannel;
        if (!angle && !channel && k != Kind::Tee)
            continue;
        for (const auto &row : section.rows) {
            SCOPED_TRACE(section.text + " " + row.designation);
            const sections::ExtendedValues v = sections::extendedValues(k, row.dimensions);
            const sections::RowTexts texts = sections::computeRow(k, row.dimensions);
            if (k == Kind::Tee) {
                EXPECT_EQ(sections::formatByMagnitude(std::min(*v.WxTop, *v.WxBottom)), storedText(texts, "Wx"));
                continue;
            }
            EXPECT_EQ(sections::formatByMagnitude(*v.WyRight), storedText(texts, "Wy"));
            if (angle) {
                EXPECT_EQ(sections::formatByMagnitude(*v.WxTop), storedText(texts, "Wx"));
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 300u);
}

} // namespace
