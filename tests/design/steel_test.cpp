/*
 * Checks the steel strength table and how a grade's row is found. The table test walks every row
 * in order, requiring that rows of one grade and product form one run with no gaps and that
 * strength falls with thickness. Grade names must come back sorted, each once, and must include
 * the listed grades. Names typed in Latin or Cyrillic letters of either case must resolve to the
 * canonical grade. Row lookup by product and thickness is probed at each boundary and past the
 * end.
 */
#include <gtest/gtest.h>

#include <string>

#include "design/steel.h"

namespace {

using design::Product;
using design::Steel;

// Rows of one grade and product are contiguous, start at 0, follow each other without
// gaps, and never grow stronger with thickness; a normative value is never below the
// design one, and the table column names the product's table.
TEST(SteelTable, RowsAreContiguousMonotoneAndConsistent)
{
    const auto table = design::steelTable();
    ASSERT_FALSE(table.empty());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const design::SteelRow &r = table[i];
        SCOPED_TRACE(std::string(r.grade) + " " + std::string(r.table) + " up to " + std::to_string(r.tUpTo));
        // The row's table label must be the one its product maps to.
        EXPECT_EQ(r.table, design::productTable(r.product));
        EXPECT_LT(r.tAbove, r.tUpTo);
        EXPECT_LE(r.Ry, r.Ryn);
        EXPECT_LE(r.Ru, r.Run);
        // Normative yield must lie below normative ultimate, and the agreement column must hold 1
        // or 2.
        EXPECT_LT(r.Ryn, r.Run);
        EXPECT_TRUE(r.agreement == 1 || r.agreement == 2);
        // A row continues a run when the row just before it has the same grade and product.
        const bool continues = i > 0 && table[i - 1].grade == r.grade && table[i - 1].product == r.product;
        if (!continues) {
            EXPECT_EQ(r.tAbove, 0.0) << "a grade's first row starts at 0";
            // A run's first row must not share grade and product with any earlier row, so one
            // grade's rows are never split into two runs. The row just before is skipped because
            // it is known to differ.
            for (std::size_t j = 0; j + 1 < i; ++j)
                EXPECT_FALSE(table[j].grade == r.grade && table[j].product == r.product) << "rows apart";
            continue;
        }
        const design::SteelRow &before = table[i - 1];
        // Each row starts exactly where the row before it ended, so every thickness belongs to one
        // row.
        EXPECT_EQ(r.tAbove, before.tUpTo);
        EXPECT_LE(r.Ry, before.Ry);
        EXPECT_LE(r.Ryn, before.Ryn);
    }
}

TEST(SteelTable, GradesAreSortedOnceEach)
{
    const auto grades = design::steelGrades();
    EXPECT_TRUE(std::is_sorted(grades.begin(), grades.end()));
    // Sorted input with no equal neighbours means each grade appears once.
    EXPECT_EQ(std::adjacent_find(grades.begin(), grades.end()), grades.end());
    for (const std::string_view g :
         {"С235", "С245", "С255", "С345", "С345К", "С355", "С390", "С440", "С255Б", "С345Б", "С355Б", "С390Б", "С440Б"})
        EXPECT_NE(std::find(grades.begin(), grades.end(), g), grades.end()) << g;
}

TEST(SteelGrade, NamesInEitherAlphabet)
{
    struct Case {
        std::string_view typed;
        std::string_view grade; // empty: no such grade
    };
    // A Latin C or lowercase letter resolves to the Cyrillic uppercase name, as in "c440Б" to
    // "С440Б". A trailing space, a missing letter, a truncated number or an extra suffix gives no
    // grade.
    const Case cases[] = {
        {"С345", "С345"},   {"C345", "С345"},   {"c345", "С345"}, {"с345к", "С345К"}, {"C345K", "С345К"},
        {"С255б", "С255Б"}, {"c440Б", "С440Б"}, {"С999", ""},     {"", ""},           {"345", ""},
        {"С345 ", ""},      {"С34", ""},        {"С345КБ", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typed));
        const auto steel = Steel::grade(c.typed);
        ASSERT_EQ(steel.has_value(), !c.grade.empty());
        if (steel) {
            EXPECT_EQ(steel->name(), c.grade);
            // A grade found by name is never a typed steel.
            EXPECT_FALSE(steel->isTyped());
        }
    }
    EXPECT_TRUE(Steel::typed(300).isTyped());
    // A steel given only by its typed Ry has no table rows, so lookup returns null.
    EXPECT_EQ(Steel::typed(300).row(Product::Shaped, 10), nullptr);
}

// A row holds for tAbove < t ≤ tUpTo; past the last row there is none.
TEST(SteelGrade, LookUpAtEachBoundary)
{
    struct Case {
        std::string_view grade;
        Product product;
        double t;
        double Ry; // 0: no row
    };
    // For С255 shaped steel, 10 gives 250 and 10.001 gives 240 because each upper bound is
    // inclusive; 40.001 falls past the last row. A grade without rows for the product, such as
    // С235 shaped or С345 for Beam57837, gives none.
    const Case cases[] = {
        {"С255", Product::Shaped, 2, 250},      {"С255", Product::Shaped, 10, 250},
        {"С255", Product::Shaped, 10.001, 240}, {"С255", Product::Shaped, 20, 240},
        {"С255", Product::Shaped, 20.5, 230},   {"С255", Product::Shaped, 40, 230},
        {"С255", Product::Shaped, 40.001, 0},   {"С345", Product::Shaped, 45, 0},
        {"С355", Product::Shaped, 16, 350},     {"С355", Product::Shaped, 16.5, 340},
        {"С355", Product::Shaped, 60, 330},     {"С355", Product::Shaped, 61, 0},
        {"С255", Product::Sheet, 3.9, 250},     {"С255", Product::Sheet, 3.901, 240},
        {"С235", Product::Sheet, 4, 230},       {"С235", Product::Sheet, 4.5, 0},
        {"С235", Product::Shaped, 2, 0},        {"С255Б", Product::Beam57837, 80, 220},
        {"С255Б", Product::Beam57837, 80.5, 0}, {"С255Б", Product::Shaped, 10, 0},
        {"С345", Product::Beam57837, 10, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.grade) + " " + std::string(design::productTable(c.product)) + " t "
                     + std::to_string(c.t));
        const auto steel = Steel::grade(c.grade);
        ASSERT_TRUE(steel);
        const design::SteelRow *row = steel->row(c.product, c.t);
        if (c.Ry == 0) {
            EXPECT_EQ(row, nullptr);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->Ry, c.Ry);
            // The row found carries the canonical grade name, not the spelling that was typed.
            EXPECT_EQ(row->grade, c.grade);
        }
    }
}

} // namespace
