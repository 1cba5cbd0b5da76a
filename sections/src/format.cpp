/*
 * Turns doubles into decimal text by scaling each magnitude to whole units of the last kept
 * decimal, rounding half up, and then writing the integer and fraction parts from that integer.
 * The sign is put back afterwards, so ties round away from zero. formatByMagnitude chooses the
 * number of decimals from the value's size band. formatShortest relies on std::to_chars, and
 * fieldWidth reads a profile field's width from the catalogue.
 */
#include "sections/format.h"

#include "catalogue/quantities.h"
#include "catalogue/record.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace sections {

namespace {

// A relative allowance, so a decimal tie that the binary double holds just below half still rounds
// up.
constexpr double tieTolerance = 1e-12;
constexpr std::array<std::uint64_t, 7> powersOfTen = {1, 10, 100, 1000, 10000, 100000, 1000000};

// |value| in units of the last kept decimal, rounded half up with the tie tolerance.
std::uint64_t roundedUnits(double value, int decimals)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("value is not a finite number");
    if (decimals < 0 || decimals >= static_cast<int>(powersOfTen.size()))
        throw std::invalid_argument("unsupported number of decimals");
    const double scaled = std::abs(value) * static_cast<double>(powersOfTen[decimals]);
    // This limit keeps scaled values below 2^53, where doubles are exact integers, and well inside
    // uint64.
    if (scaled >= 1e15)
        throw std::invalid_argument("value too large to write");
    // Example: -2.5 at 0 decimals scales to 2.5, and floor(3.0 + tiny) gives 3 units.
    return static_cast<std::uint64_t>(std::floor(scaled + 0.5 + scaled * tieTolerance));
}

std::string unitsText(bool negative, std::uint64_t units, int decimals)
{
    const std::uint64_t p = powersOfTen[decimals];
    // A value that rounds to zero units prints without a sign, so -0.00004 at 4 decimals gives
    // "0.0000".
    std::string text = (negative && units != 0) ? "-" : "";
    text += std::to_string(units / p);
    if (decimals > 0) {
        std::string fraction = std::to_string(units % p);
        text += '.';
        // Pads the fraction with leading zeros: 1005 units at 3 decimals gives fraction "5", which
        // becomes "1.005".
        text += std::string(decimals - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

int decimalsForMagnitude(double magnitude)
{
    if (magnitude < 1.0)
        return 4;
    if (magnitude < 10.0)
        return 3;
    if (magnitude < 1000.0)
        return 2;
    if (magnitude < 10000.0)
        return 1;
    return 0;
}

} // namespace

double roundDecimal(double value, int decimals)
{
    const double r = static_cast<double>(roundedUnits(value, decimals)) / static_cast<double>(powersOfTen[decimals]);
    return value < 0.0 ? -r : r;
}

std::string formatByMagnitude(double value)
{
    int decimals = decimalsForMagnitude(std::abs(value));
    std::uint64_t units = roundedUnits(value, decimals);
    // Rounding may carry into the next band (9.99996 -> 10.000); write it as that band does.
    const int carried = decimalsForMagnitude(static_cast<double>(units) / static_cast<double>(powersOfTen[decimals]));
    if (carried != decimals) {
        decimals = carried;
        // Rounds again from the value itself. For 9.99996, 3 decimals gives 10000 units, or
        // 10.000, which falls in the 2-decimal band, so the result is "10.00".
        units = roundedUnits(value, decimals);
    }
    return unitsText(value < 0.0, units, decimals);
}

std::string formatShortest(double value)
{
    char buffer[32]; // the shortest form of any double has at most 24 characters
    // Without a precision, to_chars writes the shortest text that reads back as the same double.
    // ptr marks where that text ends.
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string formatFixed(double value, int decimals)
{
    return unitsText(value < 0.0, roundedUnits(value, decimals), decimals);
}

std::size_t fieldWidth(std::string_view field)
{
    // A field counts only if it is also a stored quantity. Unknown or unstored names give 0.
    for (const catalogue::RecordField &f : catalogue::profileFields)
        if (f.name == field && catalogue::storedQuantity(field) != nullptr)
            return f.width;
    return 0;
}

} // namespace sections
