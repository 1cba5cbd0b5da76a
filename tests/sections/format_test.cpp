/*
 * Checks the number formatting used for section values: formatByMagnitude picks the decimals from
 * the size of the rounded value, formatFixed keeps a given count, and both round decimal ties up
 * and refuse what cannot be written. roundDecimal must agree with the written text, and fieldWidth
 * gives a width for each record field.
 */
#include "sections/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

TEST(FormatByMagnitude, WritesDecimalsByTheRoundedValuesBand)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0.0, "0.0000"},     {-0.0, "0.0000"},    {0.00004999, "0.0000"}, {0.2848, "0.2848"},  {0.99994, "0.9999"},
        {0.99995, "1.000"}, // carries into the next band
        {1.0, "1.000"},      {2.0, "2.000"},      {9.9994, "9.999"},      {9.99996, "10.00"},  {10.0, "10.00"},
        {39.625, "39.63"},   {198.135, "198.14"}, {999.994, "999.99"},    {999.995, "1000.0"}, {9281.0, "9281.0"},
        {9999.94, "9999.9"}, {9999.95, "10000"},  {15214.4, "15214"},     {15214.5, "15215"},  {4311060.3, "4311060"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sections::formatByMagnitude(c.value), c.text) << c.value;
}

// Decimal ties whose nearest double lies just below the tie still round up; values clearly
// below a tie still round down.
TEST(FormatByMagnitude, RoundsDecimalTiesUp)
{
    // A decimal tie such as 10.725 is stored just below the tie, yet must still round up to 10.73.
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {(22 - 0.55) / 2, "10.73"}, // 10.725, stored as 10.72499999...
        {10.725, "10.73"},
        {10.7249, "10.72"},
        {1.2345, "1.235"}, // stored as 1.23449999...
        {0.28485, "0.2849"},
        {1.0005, "1.001"},
        {(219 - 5.5) / 2 / 10, "10.68"},
        {(219 - 5.3) / 2 / 10, "10.69"}, // 10.684999999999999 even after scaling by 100
        {0.13015, "0.1302"},
        {2.0155, "2.016"},
        {10.075, "10.08"},
        {128.075, "128.08"},
        {0.2999499, "0.2999"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sections::formatByMagnitude(c.value), c.text) << c.value;
}

// Negative values round away from zero, -1.385 to -1.39, while -0.001 rounds to zero and is
// written with no minus sign.
TEST(FormatFixed, KeepsTheGivenDecimals)
{
    const struct {
        double value;
        int decimals;
        const char *text;
    } cases[] = {
        {1.385, 2, "1.39"},   {1.1320, 2, "1.13"},  {0.0, 4, "0.0000"},  {0.25, 4, "0.2500"},
        {0.6354, 3, "0.635"}, {0.8004, 3, "0.800"}, {2.264, 2, "2.26"},  {323500.004, 2, "323500.00"},
        {0.004, 2, "0.00"},   {0.005, 2, "0.01"},   {9.999, 2, "10.00"}, {1018.8182, 3, "1018.818"},
        {7.0, 0, "7"},        {-1.385, 2, "-1.39"}, {-0.001, 2, "0.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sections::formatFixed(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
}

// NaN, infinities, values as large as 1e20 and decimal counts outside 0 to 6 all throw
// std::invalid_argument.
TEST(Format, RefusesWhatCannotBeWritten)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(sections::formatByMagnitude(nan), std::invalid_argument);
    EXPECT_THROW(sections::formatByMagnitude(inf), std::invalid_argument);
    EXPECT_THROW(sections::formatFixed(-inf, 2), std::invalid_argument);
    EXPECT_THROW(sections::formatByMagnitude(1e20), std::invalid_argument);
    EXPECT_THROW(sections::formatFixed(1.0, -1), std::invalid_argument);
    EXPECT_THROW(sections::formatFixed(1.0, 7), std::invalid_argument);
}

// Parsing the three-decimal text must give exactly the value roundDecimal returns, with the ties
// included.
TEST(RoundDecimal, AgreesWithTheWrittenText)
{
    for (const double v : {2.8855, 2.88549, 0.00005, 10.725, 1234.5678})
        EXPECT_EQ(std::stod(sections::formatFixed(v, 3)), sections::roundDecimal(v, 3)) << v;
}

// Each record field has a width of 10 or 50, and a name that is not a field gets 0.
TEST(FieldWidth, GivesTheRecordWidths)
{
    for (const char *narrow : {"H", "B", "Tf", "R", "Hef", "Bef", "Sb", "It", "A"})
        EXPECT_EQ(sections::fieldWidth(narrow), 10u) << narrow;
    for (const char *wide : {"Wx", "Ix", "I0x", "Wy", "Iy", "I0y", "Sx", "Ts", "P", "Sy"})
        EXPECT_EQ(sections::fieldWidth(wide), 50u) << wide;
    EXPECT_EQ(sections::fieldWidth("Marka"), 0u);
}

} // namespace
