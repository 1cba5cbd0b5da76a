/*
 * Tests the --pair mode of the table tool: parsing the arrangement and gap, the usage text, which
 * catalogue rows a pair keeps or rejects, and the CSV written for built-up pairs. Every row query
 * runs the same chain as the tool: parseOptions, then selectRows over the delivered catalogue,
 * then pairRows. So these tests check the pair filter on top of the ordinary selection. One
 * catalogue is built on first use and shared by all tests through store(). The expected numbers in
 * the CSV tests come from the hand calculations quoted beside them.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "catalogue/cp1251.h"
#include "catalogue/delivered.h"
#include "table.h"
#include "usageerror.h"

namespace {

using sections::Arrangement;

const catalogue::Catalogue &store()
{
    // A function-local static, so the delivered catalogue is built once, on first call, and every
    // helper and test in this file reads the same instance.
    static const catalogue::Catalogue delivered(catalogue::deliveredBlock());
    return delivered;
}

table::Options parse(std::vector<std::string_view> args)
{
    return table::parseOptions(args);
}

// First selectRows applies --section, --find and --where, then pairRows keeps what the arrangement
// can use. The ProfilesThatDoNotFitAreErrors test shows when pairRows throws a UsageError instead.
std::vector<std::size_t> pairRows(std::vector<std::string_view> args)
{
    const table::Options options = parse(args);
    return table::pairRows(store(), options, table::selectRows(store(), options));
}

std::string designation(std::size_t row)
{
    // The "Marka" field holds the designation in CP1251, so it is converted to UTF-8 before it is
    // compared with the UTF-8 literals below.
    return catalogue::cp1251ToUtf8(store().text(row, std::size_t(store().fieldIndex("Marka"))));
}

TEST(TablePairOptions, ReadTheArrangementAndTheGap)
{
    // With no --pair the arrangement tests false.
    EXPECT_FALSE(parse({}).pair.arrangement);
    const table::Options t = parse({"--pair", "t"});
    EXPECT_EQ(t.pair.arrangement, Arrangement::Tee);
    EXPECT_EQ(t.pair.gap, 10.0) << "the default gap";
    // Each case pairs a command line with the arrangement and gap it must yield. The cases cover
    // both --opt=value and --opt value, and --gap before or after --pair, so option order does not
    // matter. channels-back with no --gap still gets the default 10.
    for (const auto &[args, arrangement, gap] : {
             std::tuple{std::vector<std::string_view>{"--pair=cross", "--gap=0"}, Arrangement::Cross, 0.0},
             std::tuple{std::vector<std::string_view>{"--pair", "t-long", "--gap", "40"}, Arrangement::TeeLongLegs,
                        40.0},
             std::tuple{std::vector<std::string_view>{"--gap", "12.5", "--pair", "t-short"}, Arrangement::TeeShortLegs,
                        12.5},
             std::tuple{std::vector<std::string_view>{"--pair", "channels-back"}, Arrangement::ChannelsBack, 10.0},
             std::tuple{std::vector<std::string_view>{"--pair", "channels-box", "--gap", "300"},
                        Arrangement::ChannelsBox, 300.0},
         }) {
        const table::Options o = parse(args);
        EXPECT_EQ(o.pair.arrangement, arrangement);
        EXPECT_EQ(o.pair.gap, gap);
    }
}

TEST(TablePairOptions, BadCommandLinesAreOneLineErrors)
{
    // Each message only has to be a substring of the error text. expectUsageError also requires
    // that text to stay on one line.
    const struct {
        std::vector<std::string_view> args;
        std::string message;
    } cases[] = {
        {{"--gap", "10"}, "--gap needs --pair"},
        {{"--pair"}, "--pair needs a value ARRANGEMENT"},
        {{"--pair", "T"}, "--pair: \"T\" is not one of t|t-long|t-short|cross|channels-back|channels-box"},
        {{"--pair", "tee"}, "is not one of"},
        {{"--pair", "t", "--gap", "-0.5"}, "--gap: -0.5 mm is outside 0 to 40 mm"},
        {{"--pair", "cross", "--gap", "40.01"}, "--gap: 40.01 mm is outside 0 to 40 mm"},
        {{"--pair", "t", "--gap", "ten"}, "--gap: \"ten\" is not a number"},
        {{"--pair", "t", "--gap", "nan"}, "is not a number"},
        {{"--pair", "channels-box"}, "--pair channels-box needs --gap MM"},
        {{"--pair", "channels-box", "--gap", "0"}, "is not a width from 0 to 10000 mm"},
        {{"--pair", "channels-box", "--gap", "10001"}, "is not a width from 0 to 10000 mm"},
        {{"--pair", "t", "--check", "beam", "--m", "10", "--steel", "С255"}, "--check beam does not apply to --pair"},
    };
    // The limits traced here: a gap below 0 or just over 40 (40.01) fails, and "nan" is rejected
    // as not a number rather than compared. channels-box has no default gap and takes a width from
    // 0 to 10000 mm, and --check beam cannot be combined with a pair.
    for (const auto &c : cases)
        expectUsageError([&] { parse(c.args); }, c.message);
}

TEST(TablePairUsage, NamesThePairOptionsAndColumns)
{
    // usage() must mention every pair option's name and the pair CSV's exact header, so a pair
    // option added without help text fails here.
    const std::string text = table::usage();
    for (const table::OptionSpec &spec : table::pairOptionSpecs())
        EXPECT_NE(text.find(spec.name), std::string::npos) << spec.name;
    EXPECT_NE(text.find("section,type,designation,arrangement,gap,P,A,Ix,Wx,ix,Iy,Wy,iy,Imin,imin,It,surface"),
              std::string::npos);
}

TEST(TablePairRows, KeepTheProfilesThatFit)
{
    // The whole catalogue gives every profile of the kind, and nothing else: the ГОСТ and the
    // EN 10056-1 angles, the ГОСТ and EN 10365 channels.
    const auto both = [](std::vector<std::size_t> a, const std::vector<std::size_t> &b) {
        a.insert(a.end(), b.begin(), b.end());
        std::sort(a.begin(), a.end());
        return a;
    };
    const auto sorted = [](std::vector<std::size_t> a) {
        std::sort(a.begin(), a.end());
        return a;
    };
    // Plain t must keep exactly the rows of sections 1 and 45 together. t-short must keep exactly
    // what t-long keeps from sections 2 and 46.
    EXPECT_EQ(sorted(pairRows({"--pair", "t"})),
              both(pairRows({"--pair", "t", "--section", "1"}), pairRows({"--pair", "t", "--section", "45"})));
    EXPECT_EQ(sorted(pairRows({"--pair", "t-short"})), both(pairRows({"--pair", "t-long", "--section", "2"}),
                                                            pairRows({"--pair", "t-long", "--section", "46"})));
    // For channels-back only the counts are compared: the whole catalogue must give as many rows
    // as the six channel sections give one by one.
    std::size_t channels = 0;
    for (const char *section : {"3", "4", "6", "7", "43", "44"})
        channels += pairRows({"--pair", "channels-back", "--section", section}).size();
    EXPECT_EQ(pairRows({"--pair", "channels-back"}).size(), channels);
    // A search finding profiles of other kinds too keeps those that fit.
    const std::vector<std::size_t> found = pairRows({"--pair", "cross", "--find", "100x100x8"});
    ASSERT_FALSE(found.empty());
    // --find ranks the best match first, so the exact designation must be at the front of the kept
    // rows.
    EXPECT_EQ(designation(found.front()), "100x100x8");
    // A box takes the channels its width holds.
    EXPECT_FALSE(pairRows({"--pair", "channels-box", "--gap", "200", "--section", "3", "--where", "b<=10"}).empty());
}

TEST(TablePairRows, ProfilesThatDoNotFitAreErrors)
{
    const struct {
        std::vector<std::string_view> args;
        std::string message;
    } cases[] = {
        {{"--pair", "t", "--section", "3"}, "--pair t: 5 (Швеллеры"},
        {{"--pair", "t", "--section", "2"}, "does not fit: нужен равнополочный уголок"},
        {{"--pair", "t-long", "--section", "1"}, "does not fit: нужен неравнополочный уголок"},
        {{"--pair", "channels-back", "--section", "8"}, "does not fit: нужен швеллер"},
        {{"--pair", "cross", "--find", "20П"}, "--pair cross: 20П (Швеллеры с параллельными гранями"},
        {{"--pair", "channels-box", "--gap", "120", "--section", "3"}, "--gap 120: --pair channels-box of 16"},
    };
    // Each case selects rows the arrangement cannot use and must throw. The message names the
    // arrangement and the profile, or states the kind required after "does not fit".
    for (const auto &c : cases)
        expectUsageError([&] { pairRows(c.args); }, c.message);
    // A selection of nothing is no error: the header alone.
    EXPECT_TRUE(pairRows({"--pair", "t", "--where", "P<0"}).empty());
}

// The same selection chain as pairRows above, then writePairCsv for the kept rows, captured into a
// string.
std::string pairCsv(std::vector<std::string_view> args)
{
    const table::Options options = parse(args);
    std::ostringstream out;
    table::writePairCsv(out, store(), options, table::pairRows(store(), options, table::selectRows(store(), options)));
    return out.str();
}

// 2 ∟ 100x8 with a 12 mm gap, worked by hand in tests/sections/builtup_test.cpp: A 31.2007,
// Ix 294.382, Wx 40.6074, ix 3.07166, Iy 644.644, Wy 60.8155, iy 4.54546; P and It twice the
// angle's 12.2463 and 3.2768 (It = (2b - t)t³/3), surface twice its 0.391416 m²/m.
TEST(TablePairCsv, TheWorkedTee)
{
    // The expected row rounds the worked values: P 2 × 12.2463 = 24.4926 → 24.49, A 31.2007 →
    // 31.20, It 2 × 3.2768 = 6.5536 → 6.554, surface 2 × 0.391416 = 0.782832 → 0.7828. Imin and
    // imin stay empty for the pair, and the gap prints as 12.
    EXPECT_EQ(pairCsv({"--pair", "t", "--gap", "12", "--find", "100x100x8", "--section", "1"}),
              "section,type,designation,arrangement,gap,P,A,Ix,Wx,ix,Iy,Wy,iy,Imin,imin,It,surface\n"
              "1,Уголки равнополочные по ГОСТ 8509-93,100x100x8,t,12,24.49,31.20,294.38,40.61,3.072,644.64,60.82,"
              "4.545,,,6.554,0.7828\n");
}

// The same angles in a cross with a 10 mm gap, lengths 3 m: λx = 300/4.12317 = 72.8,
// λy = 300/4.47226 = 67.1, λv = 300/3.84376 = 78.0 about the cross's least axis; type c.
TEST(TablePairCsv, TheWorkedCrossInCompression)
{
    // --check compression switches the CSV to the check's columns. The gap falls back to 10, and
    // with С255 this 8 mm angle shows t_ry 8 and Ry 250 in the expected row.
    const std::string csv = pairCsv({"--pair", "cross", "--find", "100x100x8", "--section", "1", "--check",
                                     "compression", "--n", "300", "--lx", "3", "--ly", "3", "--steel", "С255"});
    // Only the header line is compared in full. The data row is matched in pieces: its identity
    // and strength here, and its governing case, buckling types and slenderness below.
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "section,type,designation,arrangement,gap,P,t_ry,Ry,utilisation,governing,"
                                             "type_x,type_y,lambda_x,lambda_y,lambda_v,phi,u_strength,u_stability,"
                                             "u_slenderness,lambda_w,lambda_uw,u_web,lambda_f,lambda_uf,u_flange,"
                                             "u_wall");
    EXPECT_NE(csv.find("\n1,Уголки равнополочные по ГОСТ 8509-93,100x100x8,cross,10,24.49,8,250,"), std::string::npos)
        << csv;
    // Governing case "stability", type c about x and y, then the three slenderness ratios worked
    // in the comment above the test.
    EXPECT_NE(csv.find(",stability,c,c,72.8,67.1,78.0,"), std::string::npos) << csv;
}

// A T of two angles is type c about both axes and has no axis of a single angle.
TEST(TablePairCsv, TeeInCompressionIsTypeC)
{
    // --ry 240 is given in place of a --steel grade.
    const std::string csv = pairCsv({"--pair", "t-long", "--section", "2", "--check", "compression", "--n", "100",
                                     "--lx", "2", "--ly", "2", "--ry", "240"});
    std::istringstream lines(csv);
    std::string line;
    // Drops the header line so that only data rows are counted.
    std::getline(lines, line);
    int rows = 0;
    while (std::getline(lines, line)) {
        ++rows;
        // Every data row must show type c on both axes, then the arrangement t-long with the
        // default gap of 10.
        EXPECT_NE(line.find(",c,c,"), std::string::npos) << line;
        EXPECT_NE(line.find(",t-long,10,"), std::string::npos) << line;
    }
    // More than ten rows guards against the loop passing vacuously on short or empty output.
    EXPECT_GT(rows, 10);
}

} // namespace
