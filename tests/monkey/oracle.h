#pragma once

// The monkey's oracle: the catalogue read straight from the block, beside the window's own
// data set, and what each of the walk's actions must have done to the main window, worked
// out from the rule alone.

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

#include "mainwindowdriver.h"
#include "searchmonkey.h"

class QTreeWidgetItem;

namespace monkey {

// The grid's columns as the user first sees them: field and caption.
struct Column {
    const char *field;
    const char *caption;
};
inline constexpr Column gridColumns[] = {
    {"Marka", "Марка"}, {"P", "P, кг/м"},  {"H", "h, см"},    {"B", "b, см"},    {"Ts", "s, см"},   {"Tf", "t, см"},
    {"R", "r, см"},     {"A", "A, см2"},   {"Ix", "Ix, см4"}, {"Wx", "Wx, см3"}, {"Sx", "Sx, см3"}, {"I0x", "ix, см"},
    {"Iy", "Iy, см4"},  {"Wy", "Wy, см3"}, {"Sy", "Sy, см3"}, {"I0y", "iy, см"}, {"It", "It, см4"},
};
inline constexpr std::size_t columnCount = std::size(gridColumns);

QString fromCp1251(std::string_view text);

// What the main window must show, kept from the actions alone.
struct Expected {
    std::vector<std::size_t> rows; // stored rows the grid shows, in stored order
    int pictures = 0;              // pictures visible
    bool fullCheckDue = true;      // every row to be compared, not only those on screen
};

class Oracle : private WindowDriver {
public:
    Oracle();

    // The main window the actions go to.
    void watch(TForm1 *form) { setForm(form); }

    std::size_t rowCount() const { return types_.size(); }

    // Stored rows, in stored order, that the filter on the tree text t selects: Type equal
    // to t, or, for a t of at least 2 characters ending in '*', beginning with t minus the '*'.
    std::vector<std::size_t> rowsOf(const QString &t) const;
    std::vector<std::size_t> allRows() const;

    const QString &cell(std::size_t storedRow, std::size_t column) const { return cells_[storedRow][column]; }

    Expected expected;

    // A click the tree reports runs the filter on the node selected once the click is done:
    // that node, or none when nothing is selected.
    const QTreeWidgetItem *clickReported();

    // A search's choice shows its standard as a click on the leaf does, and a profile's row
    // becomes current: the tree's selected leaf, the filter, the picture and the current row
    // must agree on it. What disagrees; empty when nothing.
    QString searchChose(const SearchMonkey::Outcome &outcome);

    // A result chosen in the selection window shows its standard.
    void resultShown(std::size_t storedRow);

    // A copy of rows (the grid's count before it) left clipboard, which held "monkey" before:
    // the caption line and the rows asked for, or, with nothing to copy, still the marker.
    QString copyMismatch(long rows, bool everyRow, const QString &clipboard) const;

    // The saved file: a BOM, the captions and every one of rows, CRLF after each.
    static QString savedFileMismatch(const QString &path, long rows);

    // A copy's first line: «Стандарт», then the visible captions in visual order.
    QString shownCaptions() const;

private:
    int shownColumnBefore(int visual) const;

    std::vector<QString> types_;
    std::vector<std::array<QString, columnCount>> cells_;
};

// What is described as the tree's node in a failure.
QString describe(const QTreeWidgetItem *item);

} // namespace monkey
