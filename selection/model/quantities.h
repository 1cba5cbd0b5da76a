#pragma once

#include <span>
#include <string_view>

#include <QString>

namespace selection {

// A quantity the user can bound, as the selection window shows it. Dimensions are typed
// in mm, as the standards' tables give them; everything else in the grid's units.
struct Quantity {
    std::string_view field; // the record's field
    const char *symbol;     // as the grid's caption prints it (UTF-8)
    const char *gridUnit;   // the unit of the stored value (UTF-8)
    const char *entryUnit;  // the unit a bound is typed in (UTF-8)
    double entryPerGrid;    // entry value = stored value × entryPerGrid

    QString label() const { return QString::fromUtf8(symbol); }
    QString unit() const { return QString::fromUtf8(entryUnit); }
    QString caption() const { return QString::fromUtf8(symbol) + QStringLiteral(", ") + QString::fromUtf8(gridUnit); }
};

// P, h, b (d), s, t, r, A, Ix, Wx, Sx, ix, Iy, Wy, Sy, iy, It: the grid's quantities in
// the grid's order.
std::span<const Quantity> quantities();
// A number for the user: the current locale's decimal separator, no group separators
// ("12940", "416,67"), the given number of significant digits.
QString formatNumber(double v, int digits = 5);

// The quantity of a record field; nullptr for none.
const Quantity *quantityOf(std::string_view field);

} // namespace selection
