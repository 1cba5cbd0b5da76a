#pragma once

#include <span>
#include <string_view>
#include <vector>

#include <QString>

#include "catalogue/packet.h"

namespace selection {

// A quantity the user can bound, as the selection window shows it. Dimensions are typed
// in mm, as the standards' tables give them; everything else in the grid's units. The
// window shows each quantity in the unit it is typed in, results included.
struct Quantity {
    std::string_view field; // the record's field
    QString symbol;         // as the grid's caption prints it; "b (d)" for the width
    QString entryUnit;      // the unit a bound is typed in
    double entryPerGrid;    // entry value = stored value × entryPerGrid

    QString label() const { return symbol; }
    QString unit() const { return entryUnit; }
    // The symbol and the unit it is typed and shown in: "h, мм", "Wx, см³".
    QString caption() const { return symbol + QStringLiteral(", ") + entryUnit; }
    // A stored text (grid units, a dot for the decimals) in the entry unit, still with a
    // dot and exact: "19.35" cm is "193.5" mm, "20.00" cm "200" mm; a text that is no plain decimal
    // number is the stored value converted, to 10 significant digits.
    QString entryText(const QString &stored, double storedValue) const;
};

// P, h, b (d), s, t, r, A, Ix, Wx, Sx, ix, Iy, Wy, Sy, iy, It: the grid's quantities in
// the grid's order.
std::span<const Quantity> quantities();
// A number for the user: the current locale's decimal separator, no group separators
// ("12940", "416,67"), the given number of significant digits.
QString formatNumber(double v, int digits = 5);

// A tooltip's text broken at spaces into lines of at most width characters, so that it
// stays narrow on any screen; its own line breaks kept, a word longer than width left whole.
// A continued line is indented by two spaces.
QString wrapTip(const QString &text, int width = 90);

// A plain decimal number written with a dot ("12.5") as the user reads it, with the current
// locale's decimal separator; any other text as it is.
QString localeText(const QString &dotted);

// The note for a requirement typed as text (Windows-1251) with a length bound that has no
// unit and is above catalogue::likelyMillimetresAbove, so most likely meant in mm: one
// line, e.g. "h без единицы — в сантиметрах (400 см); в мм пишите 400мм". Empty when there
// is none or the text reads as no requirement.
QString millimetreNote(std::string_view cp1251Text, const std::vector<catalogue::FieldDescriptor> &fields);

// The quantity of a record field; nullptr for none.
const Quantity *quantityOf(std::string_view field);

} // namespace selection
