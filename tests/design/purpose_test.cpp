/*
 * Checks the table of member purposes that gives the limiting slenderness λu, and the α that its
 * formulas take. One test compares every row with tables 32 and 33, including λu at several α and
 * lookup by key. Another checks that keys are unique and how they are joined per table. A third
 * works α out from force, φ, area, Ry and γc.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "design/purpose.h"

namespace {

using design::Purpose;

// Each row of tables 32 and 33 with λu at α = 0.5 (the least α), 0.8 and 1.0.
TEST(Purpose, RowsOfTables32And33)
{
    // Each case is a full row as expected, plus λu at α 0.5, 0.8 and 1.0. For example, a chord
    // gives 180 − 60·0.8 = 132, and a truss web gives 210 − 60·0.5 = 180.
    struct Case {
        Purpose purpose;
        const char *key, *table, *caption, *formula;
        bool compressed;
        double atHalf, at08, atOne;
    };
    const Case cases[] = {
        {Purpose::TrussChord, "truss-chord", "32", "Пояса, опорные раскосы и стойки ферм", "180 − 60α", true, 150, 132,
         120},
        {Purpose::TrussWeb, "truss-web", "32", "Прочие элементы ферм", "210 − 60α", true, 180, 162, 150},
        {Purpose::Column, "column", "32", "Основные колонны", "180 − 60α", true, 150, 132, 120},
        {Purpose::SecondaryColumn, "secondary-column", "32", "Второстепенные колонны, элементы решётки колонн",
         "210 − 60α", true, 180, 162, 150},
        {Purpose::Bracing, "bracing", "32", "Связи", "200", true, 200, 200, 200},
        {Purpose::TensionTruss, "truss", "33", "Элементы ферм", "400", false, 400, 400, 400},
        {Purpose::TensionColumnBracing, "column-bracing", "33", "Вертикальные связи между колоннами", "300", false, 300,
         300, 300},
        {Purpose::TensionBracing, "other-bracing", "33", "Прочие связи", "400", false, 400, 400, 400},
    };
    // The row count must equal the case count, so a row added to the table without a case here
    // fails.
    ASSERT_EQ(design::purposeRows().size(), std::size(cases));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const design::PurposeRow &row = design::purposeRow(c.purpose);
        EXPECT_EQ(row.purpose, c.purpose);
        EXPECT_EQ(row.key, c.key);
        EXPECT_EQ(row.table, c.table);
        EXPECT_EQ(row.caption, c.caption);
        EXPECT_EQ(row.formula, c.formula);
        EXPECT_EQ(row.compressed, c.compressed);
        EXPECT_NEAR(design::lambdaU(row, 0.5), c.atHalf, 1e-9);
        EXPECT_NEAR(design::lambdaU(row, 0.8), c.at08, 1e-9);
        EXPECT_NEAR(design::lambdaU(row, 1.0), c.atOne, 1e-9);
        // An α of 0.2 yields the same λu as 0.5: for a column, 180 − 60·0.5 = 150.
        EXPECT_NEAR(design::lambdaU(row, 0.2), c.atHalf, 1e-9) << "α below 0.5 is 0.5";
        // Key lookup must return the address of the very row that purposeRow gives, not an equal
        // copy.
        EXPECT_EQ(design::purposeByKey(c.key), &row);
    }
    // Keys match exactly: a capitalised key is not found, and neither is an empty one.
    EXPECT_EQ(design::purposeByKey("Column"), nullptr);
    EXPECT_EQ(design::purposeByKey(""), nullptr);
    // An enumerator value outside the table throws rather than returning a row.
    EXPECT_THROW(design::purposeRow(static_cast<Purpose>(99)), std::invalid_argument);
}

TEST(Purpose, KeysAreUniqueAndListedPerTable)
{
    std::set<std::string_view> keys;
    for (const design::PurposeRow &row : design::purposeRows())
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
    // Table 32 (compressed) keys come joined by '|' in row order; table 33 keys follow on the next
    // line.
    EXPECT_EQ(design::purposeKeys(true), "truss-chord|truss-web|column|secondary-column|bracing");
    EXPECT_EQ(design::purposeKeys(false), "truss|column-bracing|other-bracing");
}

// α = N/(φ·A·Ry·γc), N kN, A cm², Ry MPa: 500 kN on φ 0.8, 40 cm², 240 MPa, γc 1:
// 5000/7680 = 0.65104; γc 0.9 raises it to 0.72338; a light load is held at 0.5.
TEST(Purpose, AlphaOfTable32)
{
    EXPECT_NEAR(design::slendernessAlpha(500, 0.8, 40, 240, 1.0), 0.651042, 1e-6);
    EXPECT_NEAR(design::slendernessAlpha(500, 0.8, 40, 240, 0.9), 0.723380, 1e-6);
    EXPECT_EQ(design::slendernessAlpha(50, 0.8, 40, 240, 1.0), 0.5);
    // At α = 1000·… the held-from-below rule does not cap from above: 10000/7680 = 1.30208 is
    // returned as is.
    EXPECT_NEAR(design::slendernessAlpha(1000, 0.8, 40, 240, 1.0), 1.302083, 1e-6) << "not held from above";
    // A zero φ, a negative area or a NaN force gives NaN instead of a number.
    EXPECT_TRUE(std::isnan(design::slendernessAlpha(500, 0.0, 40, 240, 1.0)));
    EXPECT_TRUE(std::isnan(design::slendernessAlpha(500, 0.8, -1, 240, 1.0)));
    EXPECT_TRUE(std::isnan(design::slendernessAlpha(NAN, 0.8, 40, 240, 1.0)));
    // The main column of the user: λu = 180 − 60·0.65104 = 140.94.
    EXPECT_NEAR(design::lambdaU(design::purposeRow(Purpose::Column), 0.651042), 140.9375, 1e-3);
}

} // namespace
