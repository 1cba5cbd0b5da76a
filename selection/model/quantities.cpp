#include "quantities.h"

#include <QLocale>

namespace selection {
namespace {

constexpr Quantity table[] = {
    {"P", "P", "кг/м", "кг/м", 1.0}, {"H", "h", "см", "мм", 10.0},    {"B", "b (d)", "см", "мм", 10.0},
    {"Ts", "s", "см", "мм", 10.0},   {"Tf", "t", "см", "мм", 10.0},   {"R", "r", "см", "мм", 10.0},
    {"A", "A", "см²", "см²", 1.0},   {"Ix", "Ix", "см⁴", "см⁴", 1.0}, {"Wx", "Wx", "см³", "см³", 1.0},
    {"Sx", "Sx", "см³", "см³", 1.0}, {"I0x", "ix", "см", "см", 1.0},  {"Iy", "Iy", "см⁴", "см⁴", 1.0},
    {"Wy", "Wy", "см³", "см³", 1.0}, {"Sy", "Sy", "см³", "см³", 1.0}, {"I0y", "iy", "см", "см", 1.0},
    {"It", "It", "см⁴", "см⁴", 1.0},
};

} // namespace

std::span<const Quantity> quantities()
{
    return table;
}

QString formatNumber(double v, int digits)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(v, 'g', digits);
}

const Quantity *quantityOf(std::string_view field)
{
    for (const Quantity &q : table)
        if (q.field == field)
            return &q;
    return nullptr;
}

} // namespace selection
