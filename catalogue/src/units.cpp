#include "catalogue/units.h"

#include <array>
#include <utility>

namespace catalogue {
namespace {

// The Cyrillic names are Windows-1251 bytes: м \xEC, с \xF1, к \xEA, г \xE3.
constexpr Unit units[] = {
    {"mm", Measure::Length, -1},
    {"cm", Measure::Length, 0},
    {"m", Measure::Length, 2},
    {"\xEC\xEC", Measure::Length, -1},
    {"\xF1\xEC", Measure::Length, 0},
    {"\xEC", Measure::Length, 2},
    {"mm2", Measure::Area, -2},
    {"cm2", Measure::Area, 0},
    {"m2", Measure::Area, 4},
    {"\xEC\xEC"
     "2",
     Measure::Area, -2},
    {"\xF1\xEC"
     "2",
     Measure::Area, 0},
    {"\xEC"
     "2",
     Measure::Area, 4},
    {"mm3", Measure::Modulus, -3},
    {"cm3", Measure::Modulus, 0},
    {"m3", Measure::Modulus, 6},
    {"\xEC\xEC"
     "3",
     Measure::Modulus, -3},
    {"\xF1\xEC"
     "3",
     Measure::Modulus, 0},
    {"\xEC"
     "3",
     Measure::Modulus, 6},
    {"mm4", Measure::Inertia, -4},
    {"cm4", Measure::Inertia, 0},
    {"m4", Measure::Inertia, 8},
    {"\xEC\xEC"
     "4",
     Measure::Inertia, -4},
    {"\xF1\xEC"
     "4",
     Measure::Inertia, 0},
    {"\xEC"
     "4",
     Measure::Inertia, 8},
    {"mm6", Measure::Warping, -6},
    {"cm6", Measure::Warping, 0},
    {"\xEC\xEC"
     "6",
     Measure::Warping, -6},
    {"\xF1\xEC"
     "6",
     Measure::Warping, 0},
    {"kg/m", Measure::Mass, 0},
    {"\xEA\xE3/\xEC", Measure::Mass, 0},
    {"m2/m", Measure::Surface, 0},
    {"\xEC"
     "2/\xEC",
     Measure::Surface, 0},
};

constexpr std::pair<std::string_view, Measure> measures[] = {
    {"P", Measure::Mass},      {"H", Measure::Length},        {"B", Measure::Length},      {"Ts", Measure::Length},
    {"Tf", Measure::Length},   {"R", Measure::Length},        {"A", Measure::Area},        {"Ix", Measure::Inertia},
    {"Wx", Measure::Modulus},  {"Sx", Measure::Modulus},      {"I0x", Measure::Length},    {"Iy", Measure::Inertia},
    {"Wy", Measure::Modulus},  {"Sy", Measure::Modulus},      {"I0y", Measure::Length},    {"It", Measure::Inertia},
    {"x0", Measure::Length},   {"y0", Measure::Length},       {"Imax", Measure::Inertia},  {"Imin", Measure::Inertia},
    {"imax", Measure::Length}, {"imin", Measure::Length},     {"Wpl_x", Measure::Modulus}, {"Wpl_y", Measure::Modulus},
    {"Iw", Measure::Warping},  {"surface", Measure::Surface},
};

} // namespace

const Unit *findUnit(std::string_view text)
{
    for (const Unit &unit : units)
        if (unit.text == text)
            return &unit;
    return nullptr;
}

Measure measureOf(std::string_view fieldName)
{
    for (const auto &[name, measure] : measures)
        if (name == fieldName)
            return measure;
    return Measure::Other;
}

std::string_view storedUnit(Measure measure)
{
    switch (measure) {
    case Measure::Length:
        return "cm";
    case Measure::Area:
        return "cm2";
    case Measure::Modulus:
        return "cm3";
    case Measure::Inertia:
        return "cm4";
    case Measure::Warping:
        return "cm6";
    case Measure::Mass:
        return "kg/m";
    case Measure::Surface:
        return "m2/m";
    case Measure::Other:
        break;
    }
    return {};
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
