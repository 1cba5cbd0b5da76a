// The calculation sheet against golden text files for the worked cases, and the pieces a
// wrong rendering would show up in: numbers, separators, a profile that is not checked.
//
// The golden files are the sheet as a checker reads it. After a deliberate change, rewrite
// them with BALKOSBOR_UPDATE_GOLDEN=1 and read the diff before committing it.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/cp1251.h"
#include "catalogue/delivered.h"
#include "catalogue/sectiontable.h"
#include "design/sheet.h"
#include "workedcases.h"

namespace {

using design::Member;
using design::MemberKind;
using design::Steel;

using worked::store;

constexpr auto rowOf = &worked::findRow;

std::string sheetOf(std::size_t row, const Member &m, std::string_view separator)
{
    const auto profile = design::rowProfile(store(), row);
    if (!profile) {
        ADD_FAILURE() << "row " << row << " has no profile";
        return {};
    }
    const design::Result r = design::check(*profile, m);
    return design::sheetText(design::makeSheet(design::rowSheetProfile(store(), row), *profile, m, r), separator);
}

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// The lines that differ, numbered, expected above actual: enough to see what moved.
std::string lineDiff(const std::string &expected, const std::string &actual)
{
    const std::vector<std::string> e = lines(expected), a = lines(actual);
    std::string out;
    for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
        const std::string *x = i < e.size() ? &e[i] : nullptr, *y = i < a.size() ? &a[i] : nullptr;
        if (x && y && *x == *y)
            continue;
        out += "line " + std::to_string(i + 1) + ":\n";
        out += "  - " + (x ? *x : std::string("(none)")) + "\n";
        out += "  + " + (y ? *y : std::string("(none)")) + "\n";
    }
    return out;
}

void compareWithGolden(const std::string &actual, const std::string &name)
{
    const std::string path = std::string(BALKOSBOR_GOLDEN_DIR) + "/" + name;
    if (std::getenv("BALKOSBOR_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << "no golden file " << path;
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(expected == actual) << name << " differs from the sheet made now:\n" << lineDiff(expected, actual);
}

using worked::beam;
using worked::column;

TEST(Sheet, WorkedCasesMatchTheirGoldenFiles)
{
    for (const worked::GoldenCase &c : worked::goldenCases)
        compareWithGolden(sheetOf(rowOf(c.section, c.designation), c.member(), ","), c.file);
}

// The separator is the renderer's: the comma sheet with its commas between digits made
// points again is the point sheet, and clause numbers keep their points in both.
TEST(Sheet, DecimalSeparatorIsOnlyTheRenderers)
{
    for (const auto &[row, m] : {std::pair{rowOf(11, "30К1"), column()}, std::pair{rowOf(9, "30Б1"), beam()}}) {
        const std::string point = sheetOf(row, m, "."), comma = sheetOf(row, m, ",");
        std::string swapped = comma;
        for (std::size_t i = 1; i + 1 < swapped.size(); ++i)
            if (swapped[i] == ',' && std::isdigit(static_cast<unsigned char>(swapped[i - 1]))
                && std::isdigit(static_cast<unsigned char>(swapped[i + 1])))
                swapped[i] = '.';
        EXPECT_TRUE(swapped == point) << lineDiff(point, swapped);
        EXPECT_NE(point, comma);
        EXPECT_NE(comma.find("по СП 16.13330.2017"), std::string::npos);
    }
}

// Four significant figures, so that a value typed or taken from a table reads as written
// and a worked-out one as a hand calculation rounds it; five digits and more before the
// decimal point grouped by threes.
TEST(Sheet, NumbersAsAnEngineerWritesThem)
{
    struct Case {
        double value;
        int decimals;
        const char *expected;
    };
    const std::string nbsp = "\u00A0";
    const Case cases[] = {
        // worked out
        {79.9653, -1, "79,97"},
        {0.697312, -1, "0,6973"},
        {1500, -1, "1500"},
        {2.7296, -1, "2,73"},
        {0.00012346, -1, "0,0001235"},
        {9.99996, -1, "10"},
        {-12.345, -1, "-12,35"},
        {123456.789, -1, "123 457"},
        {-1234567, -1, "-1 234 567"},
        // given: as typed
        {0, -1, "0"},
        {240, -1, "240"},
        {0.8, -1, "0,8"},
        {0.04, -1, "0,04"},
        {0.14, -1, "0,14"},
        {40, -1, "40"},
        {206000, -1, "206 000"},
        {-0.00001, 3, "0,000"},
        // utilisations: three decimals
        {0.83, 3, "0,830"},
        {1.0512, 3, "1,051"},
        {0.9995, 3, "1,000"},
        {12345.6, 3, "12 345,600"},
        {NAN, -1, "—"},
        {INFINITY, 3, "—"},
    };
    for (const Case &c : cases) {
        std::string expected = c.expected;
        for (std::size_t at = expected.find(' '); at != std::string::npos; at = expected.find(' ', at))
            expected.replace(at, 1, nbsp);
        EXPECT_EQ(design::sheetNumber(c.value, ",", c.decimals), expected) << c.value;
    }
}

// Each kind's blocks come in the Result's order with its verdict; a failing check says so.
TEST(Sheet, BlocksFollowTheResult)
{
    Member heavy = column();
    heavy.N = 1900;
    const auto profile = *design::rowProfile(store(), rowOf(11, "30К1"));
    const design::Result r = design::check(profile, heavy);
    const design::Sheet sheet = design::makeSheet({"30К1", ""}, profile, heavy, r);
    ASSERT_EQ(sheet.blocks.size(), r.checks().size());
    for (std::size_t i = 0; i < sheet.blocks.size(); ++i) {
        EXPECT_EQ(sheet.blocks[i].id, r.checks()[i].id);
        EXPECT_EQ(sheet.blocks[i].utilisation, r.checks()[i].utilisation);
    }
    EXPECT_TRUE(sheet.blocks[0].passes);
    EXPECT_FALSE(sheet.blocks[1].passes);
    EXPECT_FALSE(sheet.passes);
    const std::string text = design::sheetText(sheet, ",");
    EXPECT_NE(text.find("1,051 > 1 — не выполнено"), std::string::npos) << text;
    EXPECT_NE(text.find("Итог: наибольший коэффициент использования 1,051"), std::string::npos) << text;
}

// A profile the checks cannot take: the head and the reason, no blocks and no verdict.
TEST(Sheet, NotCheckedProfileSaysWhy)
{
    Member m = column();
    m.steel = *Steel::grade("С345");
    design::Profile thick = *design::rowProfile(store(), rowOf(11, "30К1"));
    thick.thickness = 200;
    const design::Result r = design::check(thick, m);
    ASSERT_FALSE(r.checked);
    const std::string text = design::sheetText(design::makeSheet({"30К1", ""}, thick, m, r), ",");
    EXPECT_NE(text.find(r.notChecked), std::string::npos) << text;
    EXPECT_EQ(text.find("Итог"), std::string::npos) << text;
    EXPECT_EQ(text.find("выполнено"), std::string::npos) << text;
}

// Branches of the formulas a worked case does not reach: an elastic φ, a channel's φ1, a
// typed Ry, a tensioned member's λ, a point load's deflection, a round tube's shear.
TEST(Sheet, FormulaBranches)
{
    struct Case {
        const char *name;
        int section;
        const char *designation;
        Member member;
        std::vector<const char *> expected;
    };
    Member slender = column();
    slender.N = 10;
    slender.lx = slender.ly = 30;
    slender.lambdaU.reset();
    Member channelBeam = beam();
    channelBeam.steel = Steel::typed(230);
    Member tie;
    tie.kind = MemberKind::Tension;
    tie.steel = *Steel::grade("С245");
    tie.N = 100;
    tie.lx = tie.ly = 3;
    tie.lambdaU = 400;
    Member pointBeam = beam();
    pointBeam.qn.reset();
    pointBeam.pn = 20;
    pointBeam.load = design::LoadKind::Point;
    pointBeam.flange = design::Flange::Bottom;
    const Case cases[] = {
        {"elastic φ", 11, "30К1", slender, {"φy = 7,6/λ̄y²", "λ̄y за границей формулы (8)"}},
        {"channel", 3, "20", channelBeam, {"φ1 = 0,7·ψ·(Iy/Ix)", "Ry = 230 МПа задано вручную"}},
        {"tension", 1, "100x100x10", tie, {"Ось v: λv = lv/imin", "λmax / λu = ", "An = A"}},
        {"point load", 9, "30Б1", pointBeam, {"f = Pn·L³/(48·E·Ix)", "сосредоточенная в середине пролёта, к нижнему"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = sheetOf(rowOf(c.section, c.designation), c.member, ",");
        for (const char *piece : c.expected)
            EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    }
}

// Built-up sections: a T of two angles 100x100x8 (section 1) on a 10 mm gusset, С255,
// N = 200 kN, lx = ly = 3 m. One angle: A₁ = 15.6004 cm², I₁ = 147.191 cm⁴ about its axis
// parallel to the gusset, so i₁ = √(147.191 / 15.6004) = 3.0717 cm and the packing plates
// are at most 40·i₁ = 122.87 cm apart in compression, 80·i₁ = 245.73 cm in tension. In the
// cross i₁ is one angle's least radius, 1.976 cm (1.98 in ГОСТ 8509-93): 40·i₁ = 79.05 cm.
struct PairCase {
    sections::Arrangement arrangement;
    MemberKind kind;
    bool trussWeb;
    std::vector<const char *> expected;
};

std::string pairSheet(const PairCase &c)
{
    const std::size_t row = rowOf(1, "100x100x8");
    const sections::BuiltUp pair{
        c.arrangement, sections::Kind::EqualAngle, {{"b", 100}, {"t", 8}, {"R", 12}, {"r", 4}}, 10};
    Member m = column();
    m.kind = c.kind;
    m.N = 200;
    m.lx = m.ly = 3;
    m.M = 10;
    if (c.trussWeb)
        m.gammaC = design::trussWebGammaC;
    design::SheetProfile about = design::builtUpSheetProfile(design::rowSheetProfile(store(), row), pair);
    about.pair->trussWebGammaC = c.trussWeb;
    const design::Profile profile = design::builtUpProfile(pair);
    return design::sheetText(design::makeSheet(about, profile, m, design::check(profile, m)), ",");
}

TEST(PairSheet, StatesThePackingPlatesAndTheSummedIt)
{
    using sections::Arrangement;
    const PairCase cases[] = {
        {Arrangement::Tee,
         MemberKind::Compression,
         false,
         {"Профиль: 2 ∟ 100x100x8, a = 10\nСтандарт: ГОСТ 8509-93", "It — сумма It двух профилей: сечение не замкнутое",
          "прокладками на расстоянии не более 40·i₁ = 40 · 3,072 см = 122,9 см (сжатый элемент)",
          "относительно его оси, параллельной прокладкам", "γc = 1\n", "Устойчивость при центральном сжатии"}},
        {Arrangement::Tee,
         MemberKind::Tension,
         false,
         {"не более 80·i₁ = 80 · 3,072 см = 245,7 см (растянутый элемент)", "Прочность при центральном растяжении"}},
        {Arrangement::Cross,
         MemberKind::Compression,
         false,
         {"2 ∟ 100x100x8 крестом, a = 10", "не более 40·i₁ = 40 · 1,976 см = 79,05 см",
          "наименьший радиус инерции одного уголка"}},
        {Arrangement::Tee,
         MemberKind::Compression,
         true,
         {"γc = 0,8 (сжатый элемент решётки фермы из двух уголков, табл. 1 СП 16.13330.2017)"}},
    };
    for (const PairCase &c : cases) {
        const std::string text = pairSheet(c);
        for (const char *piece : c.expected)
            EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    }
}

// Bending of a pair is not checked, whatever the Result holds: the sheet says so and
// gives no blocks.
TEST(PairSheet, BendingOfAPairIsNotChecked)
{
    const std::string text = pairSheet({sections::Arrangement::Tee, MemberKind::Bending, false, {}});
    EXPECT_NE(text.find("не проверено: изгиб составных сечений из двух профилей не проверяется"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("Итог"), std::string::npos) << text;
    EXPECT_EQ(text.find("Прокладки"), std::string::npos) << text;
}

} // namespace
