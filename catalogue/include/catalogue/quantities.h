#pragma once

// The one table of quantities: every value field a catalogue row stores and every value the
// sections engine derives, with the names, units and meanings that windows, copies, sheets
// and the table tool show. Texts are UTF-8.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace catalogue {

enum class Measure {
    Other,   // a ratio, or a field of no known unit: takes no unit
    Length,  // cm
    Area,    // cm²
    Modulus, // cm³
    Inertia, // cm⁴
    Warping, // cm⁶
    Mass,    // kg/m
    Surface, // m²/m
};

// The units of a measure. The main window writes exponents as plain digits ("см3"), as
// its grid always has; every other window and sheet writes them as superscripts ("см³").
struct MeasureUnits {
    Measure measure;
    std::string_view ascii;       // "cm3", as the table tool and messages write it
    std::string_view plain;       // "см3"
    std::string_view typographic; // "см³"
};

// clang-format off
inline constexpr std::array<MeasureUnits, 8> measureUnits = {{
    {Measure::Other, "", "", ""},
    {Measure::Length, "cm", "см", "см"},
    {Measure::Area, "cm2", "см2", "см²"},
    {Measure::Modulus, "cm3", "см3", "см³"},
    {Measure::Inertia, "cm4", "см4", "см⁴"},
    {Measure::Warping, "cm6", "см6", "см⁶"},
    {Measure::Mass, "kg/m", "кг/м", "кг/м"},
    {Measure::Surface, "m2/m", "м2/м", "м²/м"},
}};
// clang-format on

constexpr const MeasureUnits &unitsOf(Measure measure)
{
    for (const MeasureUnits &u : measureUnits)
        if (u.measure == measure)
            return u;
    return measureUnits[0];
}

struct Quantity {
    std::string_view key;     // unique: the record field where stored ("I0x"), else the engine's name
    std::string_view field;   // the record field that stores it; empty for a derived value
    std::string_view symbol;  // as captions write it: "ix", "Wx", "x₀", "tg α"
    Measure measure;          // in the catalogue's units: cm, cm², cm³, cm⁴, cm⁶, kg/m, m²/m
    std::string_view caption; // as the main window's grid captions it: "Wx, см3"
    std::string_view meaning; // one line, capitalised: "Момент сопротивления относительно оси x"
    int decimals;             // fixed decimals where a table writes them so (ГОСТ 8732); -1: by magnitude only
    bool grid;                // a caption of the main window's grid ("d" is B's for round tubes)

    constexpr std::string_view unit() const { return unitsOf(measure).plain; }
    constexpr std::string_view typographicUnit() const { return unitsOf(measure).typographic; }
};

// The grid's quantities in its column order, then B as round tubes caption it, the stored
// fields the grid hides, and the derived values in the order a card groups them.
// clang-format off
inline constexpr std::array<Quantity, 37> quantityTable = {{
    {"P", "P", "P", Measure::Mass, "P, кг/м", "Масса одного метра погонного", 2, true},
    {"H", "H", "h", Measure::Length, "h, см", "Высота сечения", 2, true},
    {"B", "B", "b", Measure::Length, "b, см", "Ширина сечения", 2, true},
    {"Ts", "Ts", "s", Measure::Length, "s, см", "Толщина (толщина стенки)", 4, true},
    {"Tf", "Tf", "t", Measure::Length, "t, см", "Толщина полки", 4, true},
    {"R", "R", "r", Measure::Length, "r, см", "Радиус перехода стенки в полку", 4, true},
    {"A", "A", "A", Measure::Area, "A, см2", "Площадь сечения", 2, true},
    {"Ix", "Ix", "Ix", Measure::Inertia, "Ix, см4", "Момент инерции относительно оси x", 2, true},
    {"Wx", "Wx", "Wx", Measure::Modulus, "Wx, см3", "Момент сопротивления относительно оси x", 2, true},
    {"Sx", "Sx", "Sx", Measure::Modulus, "Sx, см3", "Статический момент полусечения относительно оси x", 3, true},
    {"I0x", "I0x", "ix", Measure::Length, "ix, см", "Радиус инерции относительно оси x", 3, true},
    {"Iy", "Iy", "Iy", Measure::Inertia, "Iy, см4", "Момент инерции относительно оси y", 2, true},
    {"Wy", "Wy", "Wy", Measure::Modulus, "Wy, см3", "Момент сопротивления относительно оси y", 2, true},
    {"Sy", "Sy", "Sy", Measure::Modulus, "Sy, см3", "Статический момент полусечения относительно оси y", 3, true},
    {"I0y", "I0y", "iy", Measure::Length, "iy, см", "Радиус инерции относительно оси y", 3, true},
    {"It", "It", "It", Measure::Inertia, "It, см4", "Момент инерции при кручении", 2, true},
    {"d", "B", "d", Measure::Length, "d, см", "Наружный диаметр трубы", 2, true},
    {"Hef", "Hef", "hef", Measure::Length, "hef, см", "Высота стенки между закруглениями", 4, false},
    {"Bef", "Bef", "bef", Measure::Length, "bef, см", "Свес полки от закругления до кромки", 4, false},
    {"Sb", "Sb", "Sb", Measure::Modulus, "Sb, см3", "Статический момент полки относительно оси x", 4, false},
    {"x0", "", "x₀", Measure::Length, "x₀, см", "Расстояние от центра тяжести до левой наружной грани", -1, false},
    {"y0", "", "y₀", Measure::Length, "y₀, см", "Расстояние от центра тяжести до нижней наружной грани", -1, false},
    {"Imax", "", "Imax", Measure::Inertia, "Imax, см4", "Наибольший (главный) момент инерции", -1, false},
    {"Imin", "", "Imin", Measure::Inertia, "Imin, см4", "Наименьший (главный) момент инерции", -1, false},
    {"imax", "", "imax", Measure::Length, "imax, см", "Радиус инерции относительно оси наибольшего момента инерции", -1, false},
    {"imin", "", "imin", Measure::Length, "imin, см", "Радиус инерции относительно оси наименьшего момента инерции", -1, false},
    {"tan_alpha", "", "tg α", Measure::Other, "tg α", "Тангенс угла между осью x и осью наибольшего момента инерции", -1, false},
    {"Wx_top", "", "Wx,в", Measure::Modulus, "Wx,в, см3", "Момент сопротивления относительно оси x для верхней грани", -1, false},
    {"Wx_bottom", "", "Wx,н", Measure::Modulus, "Wx,н, см3", "Момент сопротивления относительно оси x для нижней грани", -1, false},
    {"Wy_left", "", "Wy,л", Measure::Modulus, "Wy,л, см3", "Момент сопротивления относительно оси y для левой грани", -1, false},
    {"Wy_right", "", "Wy,п", Measure::Modulus, "Wy,п, см3", "Момент сопротивления относительно оси y для правой грани", -1, false},
    {"Wpl_x", "", "Wpl,x", Measure::Modulus, "Wpl,x, см3", "Пластический момент сопротивления относительно оси x", -1, false},
    {"Wpl_y", "", "Wpl,y", Measure::Modulus, "Wpl,y, см3", "Пластический момент сопротивления относительно оси y", -1, false},
    {"Iw", "", "Iω", Measure::Warping, "Iω, см6", "Секториальный момент инерции (депланация при кручении)", -1, false},
    {"xs", "", "xs", Measure::Length, "xs, см", "Смещение центра изгиба от центра тяжести по оси x", -1, false},
    {"ys", "", "ys", Measure::Length, "ys, см", "Смещение центра изгиба от центра тяжести по оси y", -1, false},
    {"surface", "", "Fп", Measure::Surface, "Fп, м2/м", "Площадь наружной поверхности на метр длины (для окраски)", -1, false},
}};
// clang-format on

// The index of a key's quantity in quantityTable; quantityTable.size() for none.
constexpr std::size_t quantityIndex(std::string_view key)
{
    std::size_t at = 0;
    while (at < quantityTable.size() && quantityTable[at].key != key)
        ++at;
    return at;
}

// The quantity of a key; nullptr for none.
constexpr const Quantity *findQuantity(std::string_view key)
{
    const std::size_t at = quantityIndex(key);
    return at < quantityTable.size() ? &quantityTable[at] : nullptr;
}

// The quantity a record field stores (B: the width, not the diameter); nullptr for none.
constexpr const Quantity *storedQuantity(std::string_view field)
{
    return field.empty() ? nullptr : findQuantity(field);
}

// The quantity of a key that must exist: a compile-time error in a constant expression.
// (No pointer is compared with null here: under AddressSanitizer GCC does not take that as
// a constant expression.) Clang 14 takes a call of it from another immediate function only
// with a constant key; there, quantityIndex.
consteval const Quantity &quantity(std::string_view key)
{
    const std::size_t at = quantityIndex(key);
    if (at == quantityTable.size())
        throw "not a quantity";
    return quantityTable[at];
}

// The columns of the main window's grid that are quantities, in their order: P to It.
std::span<const Quantity> gridQuantities();

// "Wx, см³": the symbol and the unit as windows other than the main window write them; the
// symbol alone for a ratio.
std::string typographicCaption(const Quantity &q);

// What a caption of the main window stands for, its legend and tooltip:
// "Wx — момент сопротивления относительно оси x, см³".
std::string legend(const Quantity &q);

} // namespace catalogue
