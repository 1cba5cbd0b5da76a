/*
 * Checks the quantity table against the catalogue's stored fields and the texts the windows show.
 * Each key must be unique and carry a symbol, caption and meaning. Entries with no stored field
 * are never grid columns and use -1 decimals. The stored ones must map one-to-one onto the value
 * fields at the tail of profileFields. Captions, legends, the grid's column order and the
 * typographic captions are then held to fixed texts.
 */
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "catalogue/quantities.h"
#include "catalogue/record.h"
#include "catalogue/units.h"

namespace {

using catalogue::Quantity;

TEST(Quantities, EveryStoredValueFieldHasOneEntryAndEveryEntryAKnownField)
{
    // Duplicate keys are caught because set::insert returns false in .second for a key already
    // present.
    std::set<std::string_view> keys, fields;
    for (const Quantity &q : catalogue::quantityTable) {
        EXPECT_TRUE(keys.insert(q.key).second) << q.key;
        EXPECT_FALSE(q.symbol.empty() || q.caption.empty() || q.meaning.empty()) << q.key;
        // An entry with an empty field is not stored: it must stay off the grid and keep decimals
        // at -1.
        if (q.field.empty()) {
            EXPECT_FALSE(q.grid) << q.key;
            EXPECT_EQ(q.decimals, -1) << q.key;
            continue;
        }
        // Stored quantities show 2 to 4 decimals; any other count fails here.
        EXPECT_TRUE(q.decimals >= 2 && q.decimals <= 4) << q.key;
        fields.insert(q.field);
        // The lookup is dereferenced directly, so a stored field that storedQuantity cannot find
        // crashes the test rather than failing it.
        EXPECT_EQ(catalogue::storedQuantity(q.field)->field, q.field);
    }
    // The value fields are the last profileValueCount entries of profileFields; the loop starts at
    // size minus that count.
    std::set<std::string_view> values;
    for (std::size_t i = catalogue::profileFields.size() - catalogue::profileValueCount;
         i < catalogue::profileFields.size(); ++i)
        values.insert(catalogue::profileFields[i].name);
    // Set equality rules out both a value field without a quantity and a quantity naming a field
    // that is not a value field.
    EXPECT_EQ(fields, values);
    // Lookup is by stored field name only, so header fields, an empty name and a caption symbol
    // such as "ix" must all give nullptr.
    for (const std::string_view other : {"Num", "Type", "Marka", "", "ix", "Wpl"})
        EXPECT_EQ(catalogue::storedQuantity(other), nullptr) << other;
}

// The main window's captions and their tooltips, byte for byte as the grid has always shown
// them (tests/browser holds the same texts against the window itself).
TEST(Quantities, MainWindowCaptionsAndLegendsAreUnchanged)
{
    struct Case {
        std::string_view key, caption, legend;
    };
    const Case cases[] = {
        {"P", "P, кг/м", "P — масса одного метра погонного, кг/м"},
        {"H", "h, см", "h — высота сечения, см"},
        {"B", "b, см", "b — ширина сечения, см"},
        {"Ts", "s, см", "s — толщина (толщина стенки), см"},
        {"Tf", "t, см", "t — толщина полки, см"},
        {"R", "r, см", "r — радиус перехода стенки в полку, см"},
        {"A", "A, см2", "A — площадь сечения, см²"},
        {"Ix", "Ix, см4", "Ix — момент инерции относительно оси x, см⁴"},
        {"Wx", "Wx, см3", "Wx — момент сопротивления относительно оси x, см³"},
        {"Sx", "Sx, см3", "Sx — статический момент полусечения относительно оси x, см³"},
        {"I0x", "ix, см", "ix — радиус инерции относительно оси x, см"},
        {"Iy", "Iy, см4", "Iy — момент инерции относительно оси y, см⁴"},
        {"Wy", "Wy, см3", "Wy — момент сопротивления относительно оси y, см³"},
        {"Sy", "Sy, см3", "Sy — статический момент полусечения относительно оси y, см³"},
        {"I0y", "iy, см", "iy — радиус инерции относительно оси y, см"},
        {"It", "It, см4", "It — момент инерции при кручении, см⁴"},
        {"d", "d, см", "d — наружный диаметр трубы, см"},
    };
    // Counts entries flagged grid; there must be exactly as many as the 17 cases.
    std::size_t shown = 0;
    for (const Quantity &q : catalogue::quantityTable)
        shown += q.grid ? 1 : 0;
    EXPECT_EQ(shown, std::size(cases));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const Quantity *q = catalogue::findQuantity(c.key);
        ASSERT_NE(q, nullptr);
        EXPECT_TRUE(q->grid);
        EXPECT_EQ(q->caption, c.caption);
        EXPECT_EQ(catalogue::legend(*q), c.legend);
    }
    // The grid's columns, in order.
    const auto grid = catalogue::gridQuantities();
    // gridQuantities has one fewer entry than the cases, and the first 16 keys must match in
    // order, so "d" is flagged grid but is not among these columns.
    ASSERT_EQ(grid.size(), std::size(cases) - 1);
    for (std::size_t i = 0; i < grid.size(); ++i)
        EXPECT_EQ(grid[i].key, cases[i].key);
}

// One rule for units: a caption is the symbol and the plain unit; windows other than the
// main one write the same unit with superscripts.
TEST(Quantities, CaptionsAndUnitsFollowOneRule)
{
    for (const Quantity &q : catalogue::quantityTable) {
        SCOPED_TRACE(q.key);
        // A caption is the bare symbol when the unit is empty, otherwise symbol, comma, space and
        // unit, for example "Wx, см3".
        const std::string plain =
            q.unit().empty() ? std::string(q.symbol) : std::string(q.symbol) + ", " + std::string(q.unit());
        EXPECT_EQ(q.caption, plain);
        // The typographic caption may use superscripts, but once flattened it must equal the plain
        // caption, for example "Wx, см³" against "Wx, см3".
        EXPECT_EQ(catalogue::plainSuperscripts(catalogue::typographicCaption(q)), catalogue::plainSuperscripts(plain));
        EXPECT_EQ(catalogue::measureOf(q.key), q.measure);
    }
    struct Case {
        std::string_view key, typographic;
    };
    // These cases cover a symbol that differs from its key (I0x to ix), a sixth power, a compound
    // unit and a caption with no unit.
    const Case cases[] = {
        {"Wx", "Wx, см³"}, {"I0x", "ix, см"},       {"P", "P, кг/м"},
        {"Iw", "Iω, см⁶"}, {"surface", "Fп, м²/м"}, {"tan_alpha", "tg α"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(catalogue::typographicCaption(*catalogue::findQuantity(c.key)), c.typographic) << c.key;
    EXPECT_EQ(catalogue::storedUnit(catalogue::measureOf("It")), "cm4");
    // A key that is not a quantity falls back to Measure::Other.
    EXPECT_EQ(catalogue::measureOf("Marka"), catalogue::Measure::Other);
}

} // namespace
