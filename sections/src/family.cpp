#include "family.h"

#include <cmath>
#include <stdexcept>

namespace sections::detail {

void fail(Kind kind, const std::string &why) {
    throw std::invalid_argument(std::string(kindName(kind)) + ": " + why);
}

void require(bool ok, Kind kind, const char *why) {
    if (!ok)
        fail(kind, std::string("impossible geometry: ") + why);
}

std::optional<double> Reader::optional(std::string_view name) const {
    const auto it = dimensions_.find(name);
    if (it == dimensions_.end())
        return std::nullopt;
    if (!std::isfinite(it->second))
        fail(kind_, "dimension " + std::string(name) + " is not a finite number");
    return it->second;
}

double Reader::value(std::string_view name) const {
    const auto v = optional(name);
    if (!v)
        fail(kind_, "missing dimension " + std::string(name));
    return *v;
}

double Reader::positive(std::string_view name) const {
    const double v = value(name);
    if (!(v > 0.0))
        fail(kind_, "dimension " + std::string(name) + " must be positive");
    return v;
}

double Reader::nonNegative(std::string_view name) const {
    const double v = value(name);
    if (!(v >= 0.0))
        fail(kind_, "dimension " + std::string(name) + " must not be negative");
    return v;
}

MmValues fromOutline(const CentroidalProperties &p, double H, double B, double Ts, double Tf, double R) {
    MmValues v;
    v.A = p.area;
    v.H = H;
    v.B = B;
    v.Ts = Ts;
    v.Tf = Tf;
    v.R = R;
    v.Ix = p.inertiaX;
    v.Iy = p.inertiaY;
    return v;
}

} // namespace sections::detail
