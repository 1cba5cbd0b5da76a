/*
 * Shared helpers for the family files: looking up a dimension with 0 for an absent name,
 * collecting dimension problems, and copying area, inertia and the given sizes into millimetre
 * values.
 */
#include "family.h"

#include <stdexcept>
#include <string>

namespace sections::detail {

double get(const Dimensions &dimensions, std::string_view name)
{
    const auto it = dimensions.find(name);
    return it == dimensions.end() ? 0.0 : it->second;
}

void Checks::require(bool ok, std::string_view dimension, std::string_view reason)
{
    if (!ok)
        problems.push_back({std::string(dimension), std::string(reason)});
}

MmValues fromOutline(const CentroidalProperties &p, double H, double B, double Ts, double Tf, double R)
{
    MmValues v;
    v.A = p.area;
    v.H = H;
    v.B = B;
    v.Ts = Ts;
    v.Tf = Tf;
    v.R = R;
    v.Ix = p.inertiaX;
    v.Iy = p.inertiaY;
    // Every other field stays 0 for the family's own values function to fill.
    return v;
}

} // namespace sections::detail
