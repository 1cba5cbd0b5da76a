#pragma once

// The units a number typed into a requirement may carry, and the unit each quantity is
// stored in. Stored values are in the grid's units: cm, cm², cm³, cm⁴, cm⁶, kg/m, m²/m.

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/expression.h"
#include "catalogue/quantities.h"

namespace catalogue {

struct Unit {
    std::string_view text; // as typed: ASCII, or Windows-1251 for the Cyrillic names
    Measure measure = Measure::Other;
    int exponent = 0; // stored value = typed value × 10^exponent
};

// The unit of this text, exactly as typed ("mm", "cm2", "kg/m", "мм", "см2", "кг/м" in
// Windows-1251); nullptr for none.
const Unit *findUnit(std::string_view text);

// The measure of a record field ("H", "A", "I0x") or of a derived value ("x0", "Imax",
// "Wpl_x", "Iw", "surface") as the table of quantities gives it; Other for any other name.
Measure measureOf(std::string_view fieldName);

// The stored unit in ASCII ("cm", "cm2", "kg/m"); empty for Other.
std::string_view storedUnit(Measure measure);

// What a measure is, for a message: "a length", "an area".
std::string_view measureName(Measure measure);

// Profiles stay within about a metre (the widest tubes, up to 1420 mm, aside), so a bound
// on a length above this many cm typed without a unit was most likely meant in mm.
inline constexpr double likelyMillimetresAbove = 100.0;

// Whether a comparison reads a length, has no unit and a number above likelyMillimetresAbove.
bool likelyMillimetres(const Comparison &comparison, const std::vector<FieldDescriptor> &fields);

// UTF-8 text with the superscript digits ², ³, ⁴ and ⁶ written as plain digits, so that
// units pasted from the program's captions ("см²") read as typed ones ("см2").
std::string plainSuperscripts(std::string_view utf8);

} // namespace catalogue
