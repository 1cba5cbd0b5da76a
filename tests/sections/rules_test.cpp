// The conventions a standard publishes It and Sy by (sections::ValueRules): the values
// worked by hand, where the rules apply, and the line that names each formula.

#include "sections/extended.h"
#include "sections/profiles.h"
#include "sections/row.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using sections::Dimensions;
using sections::Kind;
using sections::SyRule;
using sections::TorsionRule;
using sections::ValueRules;

constexpr ValueRules rootFillets{TorsionRule::RootFillets, SyRule::Family};
constexpr ValueRules halfSection{TorsionRule::Family, SyRule::HalfSection};

Dimensions ibeam(double h, double b, double s, double t, double r)
{
    return {{"h", h}, {"b", b}, {"s", s}, {"t", t}, {"r", r}};
}

// It of EN 10365 I-beams with the root fillets, by hand (mm; It = flanges + web + junctions):
//   D = ((t + r)² + s·(r + s/4)) / (2r + t)
//   flanges 2/3·(b − 0.63t)·t³, web (h − 2t)·s³/3, junctions 2·(s/t)·(0.145 + 0.1·r/t)·D⁴.
// HEB 300 (300, 300, 11, 19, 27): D = 2443.25/73 = 33.46918, D⁴ = 1 254 816;
//   288.03·6859·2/3 = 1 317 065; 262·1331/3 = 116 240.7; 0.3324377·D⁴ = 417 148;
//   It = 1 850 454 mm⁴ = 185.045 cm⁴ (the producers' table: 185.0).
// HEM 100 (120, 106, 12, 20, 12): D = 1204/44 = 27.36364, D⁴ = 560 654.4;
//   93.4·8000·2/3 = 498 133.3; 80·1728/3 = 46 080; 0.246·D⁴ = 137 921.0;
//   It = 682 134 mm⁴ = 68.213 cm⁴ (table: 68.2).
// IPE 400 (400, 180, 8.6, 13.5, 21): D = 1389.34/55.5 = 25.03315, D⁴ = 392 701.2;
//   171.495·2460.375·2/3 = 281 294.7; 373·636.056/3 = 79 083.0; 0.3829300·D⁴ = 150 377.1;
//   It = 510 755 mm⁴ = 51.075 cm⁴ (table: 51.08).
// The family's rule, 1.3·(2·b·t³ + (h − 2t)·s³)/3, gives 193.45, 79.48 and 48.66.
TEST(ValueRules, RootFilletTorsionOfEnIBeamsWorkedByHand)
{
    const struct {
        const char *name;
        Dimensions d;
        double byHand, published, family; // cm⁴
    } cases[] = {
        {"HEB 300", ibeam(300, 300, 11, 19, 27), 185.0454, 185.0, 193.4453},
        {"HEM 100", ibeam(120, 106, 12, 20, 12), 68.2134, 68.2, 79.4837},
        {"IPE 400", ibeam(400, 180, 8.6, 13.5, 21), 51.0755, 51.08, 48.6626},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const sections::SectionValues v = sections::sectionValues(Kind::IBeamParallel, c.d, rootFillets);
        EXPECT_NEAR(v.It, c.byHand, 1e-4);
        EXPECT_NEAR(v.It, c.published, 0.005 * c.published);
        EXPECT_NEAR(sections::sectionValues(Kind::IBeamParallel, c.d).It, c.family, 1e-4);
        // Only It changes.
        sections::SectionValues family = sections::sectionValues(Kind::IBeamParallel, c.d);
        family.It = v.It;
        for (const std::string_view field : sections::valueFields)
            EXPECT_EQ(v.field(field), family.field(field)) << field;
    }
}

// Sy of ГОСТ Р 57837 I-beams as the half-section's static moment about y, by hand (mm):
//   flanges t·b²/4, web (h − 2t)·s²/8, two root fillet spandrels 2·(1 − π/4)·r²·(s/2 + c·r)
//   with c = (10 − 3π)/(12 − 3π) = 0.223375 the spandrel centroid's distance from the web.
// 60Б4 (612, 202, 15, 23, 22): 234 623 + 566·225/8 = 15 918.75 + 207.735·(7.5 + 4.91425)
//   = 2 578.84; Sy = 253 120.6 mm³ = 253.121 cm³ (the standard prints 253.12).
// 20Б1 (200, 100, 5.5, 8, 11): 20 000 + 184·30.25/8 = 695.75 + 51.930·(2.75 + 2.45712)
//   = 270.42; Sy = 20.966 cm³.
// 40К1 (394, 398, 11, 18, 22): 712 818 + 358·121/8 = 5 414.75 + 207.735·(5.5 + 4.91425)
//   = 2 163.37; Sy = 720.396 cm³.
// The family's rule, t·b²/4, gives 234.623, 20.000 and 712.818.
TEST(ValueRules, HalfSectionSyOfGostR57837IBeamsWorkedByHand)
{
    const struct {
        const char *name;
        Dimensions d;
        double byHand, family; // cm³
    } cases[] = {
        {"60Б4", ibeam(612, 202, 15, 23, 22), 253.1206, 234.623},
        {"20Б1", ibeam(200, 100, 5.5, 8, 11), 20.9662, 20.000},
        {"40К1", ibeam(394, 398, 11, 18, 22), 720.3961, 712.818},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const sections::SectionValues v = sections::sectionValues(Kind::IBeamParallel, c.d, halfSection);
        EXPECT_NEAR(v.Sy, c.byHand, 1e-4);
        EXPECT_NEAR(sections::sectionValues(Kind::IBeamParallel, c.d).Sy, c.family, 1e-4);
        sections::SectionValues family = sections::sectionValues(Kind::IBeamParallel, c.d);
        family.Sy = v.Sy;
        for (const std::string_view field : sections::valueFields)
            EXPECT_EQ(v.field(field), family.field(field)) << field;
    }
}

// The half outline of a sloped-flange I-beam too: its moment is half the plastic modulus
// about y, which the plastic cut finds on the whole outline by other code.
TEST(ValueRules, HalfSectionSyIsHalfThePlasticModulusOfEveryIBeam)
{
    const struct {
        Kind kind;
        Dimensions d;
    } cases[] = {
        {Kind::IBeamParallel, ibeam(612, 202, 15, 23, 22)},
        {Kind::IBeamParallel, ibeam(100, 55, 4.1, 5.7, 0)},
        {Kind::IBeamSloped,
         {{"h", 200}, {"b", 100}, {"s", 5.2}, {"t", 8.4}, {"R", 9.5}, {"r", 4}, {"slope_percent", 12}}},
    };
    for (const auto &c : cases) {
        const double Sy = sections::sectionValues(c.kind, c.d, halfSection).Sy;
        EXPECT_NEAR(2 * Sy, *sections::extendedValues(c.kind, c.d).WplY, 1e-9 * Sy) << sections::kindName(c.kind);
    }
}

TEST(ValueRules, NamesAndWhereTheyApply)
{
    EXPECT_EQ(sections::valueRulesFromNames("", ""), ValueRules{});
    EXPECT_EQ(sections::valueRulesFromNames("root_fillets", ""), rootFillets);
    EXPECT_EQ(sections::valueRulesFromNames("", "half_section"), halfSection);
    for (const auto &[it, sy] : {std::pair{"half_section", ""}, std::pair{"", "root_fillets"},
                                 std::pair{"Root_fillets", ""}, std::pair{" ", ""}})
        EXPECT_THROW(sections::valueRulesFromNames(it, sy), std::invalid_argument) << it << "|" << sy;

    const Dimensions channel = {{"h", 200}, {"b", 76},  {"s", 5.2},          {"t", 9},
                                {"R", 9.5}, {"r", 5.5}, {"slope_percent", 0}};
    const Dimensions sloped = {{"h", 200}, {"b", 100}, {"s", 5.2},           {"t", 8.4},
                               {"R", 9.5}, {"r", 4},   {"slope_percent", 12}};
    const struct {
        Kind kind;
        Dimensions d;
        ValueRules rules;
        bool apply;
    } cases[] = {
        {Kind::IBeamParallel, ibeam(300, 300, 11, 19, 27), {TorsionRule::RootFillets, SyRule::HalfSection}, true},
        {Kind::IBeamSloped, sloped, halfSection, true},
        // The producers' formula is for parallel flanges with one root radius.
        {Kind::IBeamSloped, sloped, rootFillets, false},
        {Kind::ChannelParallel, channel, rootFillets, false},
        {Kind::ChannelParallel, channel, halfSection, false},
        {Kind::ChannelParallel, channel, {}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(sections::kindName(c.kind)));
        EXPECT_EQ(sections::rulesApply(c.kind, c.rules), c.apply);
        if (c.apply) {
            EXPECT_NO_THROW(sections::computeRow(c.kind, c.d, c.rules));
        } else {
            EXPECT_THROW(sections::sectionValues(c.kind, c.d, c.rules), std::invalid_argument);
            EXPECT_THROW(sections::computeRow(c.kind, c.d, c.rules), std::invalid_argument);
        }
    }
}

// Every kind names the formula of its It, and of its Sy where Sy applies (Z sections and
// tees store none); a rule of a standard's own names another formula.
TEST(ValueRules, EveryKindNamesItsFormulas)
{
    for (int k = int(Kind::EqualAngle); k <= int(Kind::HollowSection); ++k) {
        const Kind kind = Kind(k);
        SCOPED_TRACE(std::string(sections::kindName(kind)));
        EXPECT_NE(sections::formulaText(kind, {}, "It").find("It"), std::string_view::npos);
        const bool noSy = kind == Kind::ZSection || kind == Kind::Tee;
        EXPECT_EQ(sections::formulaText(kind, {}, "Sy").empty(), noSy);
        EXPECT_TRUE(sections::formulaText(kind, {}, "Ix").empty());
    }
    const std::string_view familyIt = sections::formulaText(Kind::IBeamParallel, {}, "It");
    const std::string_view familySy = sections::formulaText(Kind::IBeamParallel, {}, "Sy");
    EXPECT_NE(sections::formulaText(Kind::IBeamParallel, rootFillets, "It"), familyIt);
    EXPECT_EQ(sections::formulaText(Kind::IBeamParallel, rootFillets, "Sy"), familySy);
    EXPECT_NE(sections::formulaText(Kind::IBeamParallel, halfSection, "Sy"), familySy);
    EXPECT_EQ(sections::formulaText(Kind::IBeamParallel, halfSection, "It"), familyIt);
    EXPECT_THROW(sections::formulaText(Kind(99), {}, "It"), std::invalid_argument);
}

} // namespace
