/*
 * Checks the take-off's arithmetic and its input checks. totalTakeOff adds up lines of standard,
 * mass per metre, surface per metre, length and count into one total per standard, here in the
 * order the standards first appear, plus an overall total. A NaN per-metre value counts as
 * unknown: it adds nothing and clears the complete flag. parseLength and parseCount turn typed
 * text into a Parsed value or a message, while checkedLength and lengthText handle lengths already
 * held as doubles.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "profilelist/takeoff.h"

namespace profilelist {
namespace {

TEST(TakeOff, TotalsAgainstAHandComputation)
{
    // NaN is how a line says its mass or surface per metre is unknown.
    const double nan = std::nan("");
    const std::vector<TakeOffLine> lines = {
        {"ГОСТ 8239", 21.00, 0.77, 6.0, 4},    // 504 kg, 18.48 m²
        {"ГОСТ 10704", 3.99, 0.179, 5.85, 10}, // 233.415 kg, 10.4715 m²
        {"ГОСТ 8239", 27.30, 0.92, 12.0, 2},   // 655.2 kg, 22.08 m²
        {"ГОСТ 8239", 21.00, 0.77, 3.0, 1},    // 63 kg, 2.31 m²
        {"ТУ 1", nan, nan, 2.0, 3},            // unknown mass and surface
    };
    const TakeOffTotals totals = totalTakeOff(lines);

    ASSERT_EQ(totals.perStandard.size(), 3u);
    const TakeOffTotal &beams = totals.perStandard[0];
    EXPECT_EQ(beams.standard, "ГОСТ 8239");
    EXPECT_EQ(beams.positions, 3u);
    // The three ГОСТ 8239 lines give 4 + 2 + 1 = 7 pieces, even though two of them share a size.
    EXPECT_EQ(beams.pieces, 7);
    // 504 + 655.2 + 63 = 1222.2 kg, and 18.48 + 22.08 + 2.31 = 42.87 m² for the surface.
    EXPECT_NEAR(beams.massKg, 1222.2, 1e-9);
    EXPECT_NEAR(beams.massTonnes(), 1.2222, 1e-12);
    EXPECT_NEAR(beams.surfaceM2, 42.87, 1e-9);
    EXPECT_TRUE(beams.massComplete && beams.surfaceComplete);

    const TakeOffTotal &tubes = totals.perStandard[1];
    EXPECT_EQ(tubes.standard, "ГОСТ 10704");
    EXPECT_NEAR(tubes.massKg, 233.415, 1e-9);
    EXPECT_NEAR(tubes.surfaceM2, 10.4715, 1e-9);

    const TakeOffTotal &unknown = totals.perStandard[2];
    // The unknown line contributes 0 kg, not NaN, so the sums stay finite and only the flags
    // record the gap.
    EXPECT_EQ(unknown.massKg, 0.0);
    EXPECT_FALSE(unknown.massComplete);
    EXPECT_FALSE(unknown.surfaceComplete);

    EXPECT_EQ(totals.overall.positions, 5u);
    // The unknown line's 3 pieces are still counted: 4 + 10 + 2 + 1 + 3 = 20.
    EXPECT_EQ(totals.overall.pieces, 20);
    // 1222.2 + 233.415 = 1455.615 kg, and 42.87 + 10.4715 = 53.3415 m².
    EXPECT_NEAR(totals.overall.massKg, 1455.615, 1e-9);
    EXPECT_NEAR(totals.overall.massTonnes(), 1.455615, 1e-12);
    EXPECT_NEAR(totals.overall.surfaceM2, 53.3415, 1e-9);
    // One unknown line is enough to mark the overall mass incomplete.
    EXPECT_FALSE(totals.overall.massComplete);
}

TEST(TakeOff, NoPositionsGiveZeroAndComplete)
{
    const TakeOffTotals totals = totalTakeOff({});
    EXPECT_TRUE(totals.perStandard.empty());
    EXPECT_EQ(totals.overall.massKg, 0.0);
    // An empty sum is complete, because nothing in it is unknown.
    EXPECT_TRUE(totals.overall.massComplete);
}

TEST(TakeOff, LargestPositionStaysFinite)
{
    // A position at largestLength and largestCount with a heavy 1000 kg/m; a thousand copies must
    // still add up to a finite mass.
    const TakeOffLine line{"x", 1000.0, 10.0, largestLength, largestCount};
    EXPECT_TRUE(std::isfinite(line.mass()));
    EXPECT_TRUE(std::isfinite(totalTakeOff(std::vector<TakeOffLine>(1000, line)).overall.massKg));
}

struct LengthCase {
    const char *text;
    // A NaN value marks a refused text, whose error must match the text given here.
    double value; // NaN: refused
    const char *error;
};

TEST(TakeOff, ParseLength)
{
    const double no = std::nan("");
    // Comma or dot both serve as the decimal mark, surrounding spaces are trimmed, and a bare
    // leading or trailing dot is accepted. The value is rounded to the millimetre, so "0.0015"
    // gives 0.002 and "0.0004" rounds below the 0.001 m minimum. Exponents, signs, units and words
    // get the format message. The 325-digit number, past the range of a double, gets the
    // upper-bound message rather than the format one.
    const LengthCase cases[] = {
        {"6", 6.0, ""},
        {" 5,85 ", 5.85, ""},
        {"5.85", 5.85, ""},
        {".5", 0.5, ""},
        {"12.", 12.0, ""},
        {"0.001", 0.001, ""},
        {"0.0015", 0.002, ""}, // kept to the millimetre
        {"1.23449", 1.234, ""},
        {"100000", 100000.0, ""},
        {"", no, "длина — число метров, например 6 или 5,85"},
        {"abc", no, "длина — число метров, например 6 или 5,85"},
        {"6 м", no, "длина — число метров, например 6 или 5,85"},
        {"1,2,3", no, "длина — число метров, например 6 или 5,85"},
        {"1e3", no, "длина — число метров, например 6 или 5,85"},
        {"inf", no, "длина — число метров, например 6 или 5,85"},
        {"nan", no, "длина — число метров, например 6 или 5,85"},
        {"+6", no, "длина — число метров, например 6 или 5,85"},
        {".", no, "длина — число метров, например 6 или 5,85"},
        {"-6", no, "длина должна быть больше нуля"},
        {"0", no, "длина должна быть не меньше 0,001 м"},
        {"0.0004", no, "длина должна быть не меньше 0,001 м"},
        {"100000.1", no, "длина должна быть не больше 100000 м"},
        {"99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         "9999999999999999999999",
         no, "длина должна быть не больше 100000 м"},
    };
    for (const LengthCase &c : cases) {
        SCOPED_TRACE(c.text);
        const Parsed<double> parsed = parseLength(c.text);
        // isnan, because NaN never compares equal to itself.
        if (std::isnan(c.value)) {
            EXPECT_FALSE(parsed.value);
            EXPECT_EQ(parsed.error, c.error);
        } else {
            ASSERT_TRUE(parsed.value);
            // EXPECT_DOUBLE_EQ allows a few units of last-place difference, so the parsed 5.85
            // matches the literal.
            EXPECT_DOUBLE_EQ(*parsed.value, c.value);
            EXPECT_TRUE(parsed.error.empty());
        }
    }
}

TEST(TakeOff, ParseCount)
{
    const struct {
        const char *text;
        // Every refused text must give the same single message checked below.
        long value; // 0: refused
    } cases[] = {
        {"1", 1},
        {" 12 ", 12},
        {"1000000", 1000000},
        {"0", 0},
        {"-1", 0},
        {"1000001", 0},
        {"2.5", 0},
        {"", 0},
        {"x", 0},
        {"+3", 0},
        {"99999999999999999999999", 0},
        {"3 шт", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const Parsed<long> parsed = parseCount(c.text);
        if (c.value == 0) {
            EXPECT_FALSE(parsed.value);
            EXPECT_EQ(parsed.error, "количество — целое число от 1 до 1000000");
        } else {
            // Comparing an optional with a long is true only when it holds that value.
            EXPECT_EQ(parsed.value, c.value);
        }
    }
}

TEST(TakeOff, CheckedLengthAndItsText)
{
    // checkedLength refuses NaN, infinity, negative lengths and those below the millimetre. 2.0004
    // rounds to 2.0 and is accepted.
    EXPECT_EQ(checkedLength(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(checkedLength(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(checkedLength(-1.0), std::nullopt);
    EXPECT_EQ(checkedLength(0.0004), std::nullopt);
    EXPECT_EQ(checkedLength(2.0004), 2.0);
    const struct {
        double metres;
        const char *text;
    } texts[] = {{6.0, "6"},     {5.85, "5.85"},       {0.001, "0.001"},
                 {12.5, "12.5"}, {100000.0, "100000"}, {0.1 + 0.2, "0.3"}};
    for (const auto &t : texts)
        EXPECT_EQ(lengthText(t.metres), t.text);
}

} // namespace
} // namespace profilelist
