/*
 * Maps unit texts, typed in Latin or in Windows-1251 Cyrillic, to a measure and a power-of-ten
 * exponent, and names measures for messages. The unit list is built once, on first use: the
 * Cyrillic names are converted and kept in a static deque for the life of the program.
 * likelyMillimetres flags a numeric comparison that has no unit, is above a threshold and is on a
 * length field. plainSuperscripts rewrites superscript digits, so a UTF-8 "м²" becomes "м2".
 */
#include "catalogue/units.h"

#include <deque>
#include <utility>

#include "catalogue/cp1251.h"

namespace catalogue {
namespace {

// Each unit by its Latin and its Cyrillic name (UTF-8 here; typed texts are Windows-1251).
struct UnitNames {
    std::string_view latin, cyrillic;
    Measure measure;
    int exponent;
};
// The exponent is the power of ten from the cm-based unit: 1 m = 10^2 cm, so 1 m4 = (10^2)^4 =
// 10^8 cm4.
constexpr UnitNames unitNames[] = {
    {"mm", "мм", Measure::Length, -1},     {"cm", "см", Measure::Length, 0},    {"m", "м", Measure::Length, 2},
    {"mm2", "мм2", Measure::Area, -2},     {"cm2", "см2", Measure::Area, 0},    {"m2", "м2", Measure::Area, 4},
    {"mm3", "мм3", Measure::Modulus, -3},  {"cm3", "см3", Measure::Modulus, 0}, {"m3", "м3", Measure::Modulus, 6},
    {"mm4", "мм4", Measure::Inertia, -4},  {"cm4", "см4", Measure::Inertia, 0}, {"m4", "м4", Measure::Inertia, 8},
    {"mm6", "мм6", Measure::Warping, -6},  {"cm6", "см6", Measure::Warping, 0}, {"kg/m", "кг/м", Measure::Mass, 0},
    {"m2/m", "м2/м", Measure::Surface, 0},
};

// The units as typed: each Latin name, then each Cyrillic one in Windows-1251.
const std::vector<Unit> &units()
{
    static const std::deque<std::string> cyrillic = [] {
        std::deque<std::string> names;
        for (const UnitNames &u : unitNames)
            names.push_back(utf8ToCp1251(u.cyrillic));
        return names;
    }();
    static const std::vector<Unit> all = [] {
        std::vector<Unit> list;
        for (const UnitNames &u : unitNames)
            list.push_back({u.latin, u.measure, u.exponent});
        // The Cyrillic entries follow all the Latin ones, and index i pairs each converted name
        // with its unitNames row.
        for (std::size_t i = 0; i < std::size(unitNames); ++i)
            list.push_back({cyrillic[i], unitNames[i].measure, unitNames[i].exponent});
        return list;
    }();
    return all;
}

} // namespace

// The match is exact and case-sensitive, so "MM" or "mm " finds nothing and returns null.
const Unit *findUnit(std::string_view text)
{
    for (const Unit &unit : units())
        if (unit.text == text)
            return &unit;
    return nullptr;
}

Measure measureOf(std::string_view fieldName)
{
    const Quantity *q = findQuantity(fieldName);
    // A field name with no known quantity counts as Other.
    return q ? q->measure : Measure::Other;
}

std::string_view storedUnit(Measure measure)
{
    return unitsOf(measure).ascii;
}

std::string_view measureName(Measure measure)
{
    switch (measure) {
    case Measure::Length:
        return "a length";
    case Measure::Area:
        return "an area";
    case Measure::Modulus:
        return "a section modulus";
    case Measure::Inertia:
        return "a moment of inertia";
    case Measure::Warping:
        return "a warping constant";
    case Measure::Mass:
        return "a mass per metre";
    case Measure::Surface:
        return "a surface per metre";
    case Measure::Other:
        break;
    }
    return "a number without a unit";
}

bool likelyMillimetres(const Comparison &comparison, const std::vector<FieldDescriptor> &fields)
{
    // The field is bounds-checked before fields is indexed, so a field out of range gives false.
    return comparison.numeric && comparison.unit.empty() && comparison.number > likelyMillimetresAbove
           && comparison.field < fields.size() && measureOf(fields[comparison.field].name) == Measure::Length;
}

std::string plainSuperscripts(std::string_view utf8)
{
    // ² U+00B2, ³ U+00B3, ⁴ U+2074, ⁶ U+2076.
    constexpr std::pair<std::string_view, char> superscripts[] = {
        {"\xC2\xB2", '2'}, {"\xC2\xB3", '3'}, {"\xE2\x81\xB4", '4'}, {"\xE2\x81\xB6", '6'}};
    std::string out;
    out.reserve(utf8.size());
    // At each byte, a superscript sequence is replaced by its ASCII digit; otherwise the byte is
    // copied. So "см⁴" becomes "см4", and other multibyte characters pass through unchanged.
    for (std::size_t i = 0; i < utf8.size();) {
        bool replaced = false;
        for (const auto &[sequence, digit] : superscripts)
            if (utf8.substr(i).starts_with(sequence)) {
                out += digit;
                i += sequence.size();
                replaced = true;
                break;
            }
        if (!replaced)
            out += utf8[i++];
    }
    return out;
}

} // namespace catalogue
