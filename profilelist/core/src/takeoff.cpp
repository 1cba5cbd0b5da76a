/*
 * Parses and checks the length and count of a take-off line, formats lengths, and totals lines
 * overall and per standard. parseLength reduces the text to plain digits and one dot before
 * std::from_chars, then passes the number through checkedLength, which rounds to millimetres.
 * totalTakeOff adds each line to its standard's total and to the overall total. Non-finite mass or
 * surface is left out of the sums and clears the matching complete flag.
 */
#include "profilelist/takeoff.h"

#include <charconv>
#include <cmath>

namespace profilelist {
namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<double> checkedLength(double metres)
{
    // The upper limit is checked before rounding, and the lower limit after, so a length that
    // rounds to zero millimetres is refused.
    if (!std::isfinite(metres) || metres > largestLength)
        return std::nullopt;
    const double rounded = std::round(metres * 1000.0) / 1000.0;
    if (rounded < smallestLength)
        return std::nullopt;
    return rounded;
}

Parsed<double> parseLength(std::string_view text)
{
    text = trimmed(text);
    // Digits with at most one decimal dot or comma; no sign, exponent, "inf" or "nan".
    std::string plain;
    bool separator = false, digits = false;
    // A comma counts as a decimal dot, so "5,85" becomes "5.85". A second separator, a letter or a
    // sign anywhere else gives the generic message.
    for (char c : text) {
        if (isDigit(c)) {
            digits = true;
            plain += c;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
            plain += '.';
        } else if (c == '-' && plain.empty() && !separator) {
            return {std::nullopt, "длина должна быть больше нуля"};
        } else {
            return {std::nullopt, "длина — число метров, например 6 или 5,85"};
        }
    }
    if (!digits)
        return {std::nullopt, "длина — число метров, например 6 или 5,85"};
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range || (error == std::errc() && value > largestLength))
        return {std::nullopt, "длина должна быть не больше 100000 м"};
    if (error != std::errc() || end != plain.data() + plain.size())
        return {std::nullopt, "длина — число метров, например 6 или 5,85"};
    const std::optional<double> checked = checkedLength(value);
    if (!checked)
        return {std::nullopt, "длина должна быть не меньше 0,001 м"};
    return {checked, {}};
}

Parsed<long> parseCount(std::string_view text)
{
    text = trimmed(text);
    constexpr const char *refusal = "количество — целое число от 1 до 1000000";
    // Requiring a leading digit stops from_chars from accepting a minus sign and refuses a plus
    // sign as well.
    if (text.empty() || !isDigit(text.front()))
        return {std::nullopt, refusal};
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > largestCount)
        return {std::nullopt, refusal};
    return {value, {}};
}

std::string lengthText(double metres)
{
    char buffer[64];
    // The length is written with three decimals, then trailing zeros and a dangling dot are
    // stripped, so 5.850 gives "5.85" and 6.000 gives "6". The decimal mark is always a dot.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, metres, std::chars_format::fixed, 3);
    if (error != std::errc())
        return "?";
    std::string text(buffer, end);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

namespace {

void add(TakeOffTotal &total, const TakeOffLine &line)
{
    ++total.positions;
    total.pieces += line.count;
    const double mass = line.mass();
    if (std::isfinite(mass))
        total.massKg += mass;
    else
        total.massComplete = false;
    const double surface = line.surface();
    if (std::isfinite(surface))
        total.surfaceM2 += surface;
    else
        total.surfaceComplete = false;
}

} // namespace

TakeOffTotals totalTakeOff(std::span<const TakeOffLine> lines)
{
    TakeOffTotals totals;
    for (const TakeOffLine &line : lines) {
        TakeOffTotal *group = nullptr;
        // Standards are searched linearly and kept in order of first appearance. The pointer into
        // perStandard is used before the next push_back, which could move the elements.
        for (TakeOffTotal &total : totals.perStandard)
            if (total.standard == line.standard)
                group = &total;
        if (group == nullptr) {
            totals.perStandard.push_back({});
            group = &totals.perStandard.back();
            group->standard = line.standard;
        }
        add(*group, line);
        add(totals.overall, line);
    }
    return totals;
}

} // namespace profilelist
