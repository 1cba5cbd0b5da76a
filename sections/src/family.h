#pragma once

// What every family file shares: reading dimensions, the values in millimetre units, and
// the entry a family gives the table of kinds (kinds.cpp).

#include "sections/profiles.h"
#include "sections/properties.h"

#include <optional>
#include <string>
#include <string_view>

namespace sections::detail {

[[noreturn]] void fail(Kind kind, const std::string &why);

void require(bool ok, Kind kind, const char *why);

// Reads a profile's dimensions; a missing, non-finite or out-of-sign one is an
// std::invalid_argument naming it.
class Reader {
public:
    Reader(Kind kind, const Dimensions &dimensions) : kind_(kind), dimensions_(dimensions) {}

    std::optional<double> optional(std::string_view name) const;
    double value(std::string_view name) const;
    double positive(std::string_view name) const;
    double nonNegative(std::string_view name) const;

private:
    Kind kind_;
    const Dimensions &dimensions_;
};

// Values in millimetre units (mm, mm², mm³, mm⁴) before conversion.
struct MmValues {
    double A = 0, H = 0, B = 0, Ts = 0, Tf = 0, R = 0;
    double Ix = 0, Wx = 0, Sx = 0, Iy = 0, Wy = 0, Sy = 0;
    double It = 0, Hef = 0, Bef = 0, Sb = 0;
};

// What every family takes straight from its outline and its dimensions.
MmValues fromOutline(const CentroidalProperties &p, double H, double B, double Ts, double Tf, double R);

// A family: the kinds built by one construction, in one file. Each function checks the
// dimensions and throws std::invalid_argument when the geometry is impossible.
struct Family {
    Shape (*outline)(Kind, const Dimensions &);
    MmValues (*values)(Kind, const Dimensions &);
};

} // namespace sections::detail
