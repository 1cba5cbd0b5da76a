#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sections {

// Rounds half up on the decimal value: a tie such as 10.725 (whose nearest double lies just
// below it) goes up. Values within a relative 1e-12 below a tie count as the tie; that is
// far more than the rounding noise of the computation and far less than any real margin.
// Throws std::invalid_argument for a value that is not finite.
double roundDecimal(double value, int decimals);

// Decimals by magnitude, trailing zeros kept: below 1 four decimals, below 10 three, below
// 1000 two, below 10000 one, none above. The band is chosen from the rounded value, so
// 9.99996 is "10.00". Throws std::invalid_argument for a value that is not finite.
std::string formatByMagnitude(double value);

// As short as it reads back exactly: "45", "10.2", "1e+300" (std::to_chars).
std::string formatShortest(double value);

// A fixed number of decimals (0 to 6), rounded as roundDecimal does.
std::string formatFixed(double value, int decimals);

// Declared width of a value field of the catalogue record; 0 for a name that is not one.
std::size_t fieldWidth(std::string_view field);

} // namespace sections
