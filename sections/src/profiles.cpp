#include "sections/profiles.h"

#include "kinds.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace sections {

namespace {

SectionValues toCatalogueUnits(const detail::MmValues &m) {
    SectionValues v;
    v.A = m.A / 1e2;
    v.P = 0.785 * v.A;
    v.H = m.H / 10.0;
    v.B = m.B / 10.0;
    v.Ts = m.Ts / 10.0;
    v.Tf = m.Tf / 10.0;
    v.R = m.R / 10.0;
    v.Ix = m.Ix / 1e4;
    v.Wx = m.Wx / 1e3;
    v.Sx = m.Sx / 1e3;
    v.I0x = std::sqrt(v.Ix / v.A);
    v.Iy = m.Iy / 1e4;
    v.Wy = m.Wy / 1e3;
    v.Sy = m.Sy / 1e3;
    v.I0y = std::sqrt(v.Iy / v.A);
    v.It = m.It / 1e4;
    v.Hef = m.Hef / 10.0;
    v.Bef = m.Bef / 10.0;
    v.Sb = m.Sb / 1e3;
    return v;
}

} // namespace

std::string_view kindName(Kind kind) { return detail::kindEntry(kind).name; }

Kind kindFromName(std::string_view name) {
    for (const detail::KindEntry &k : detail::kindTable())
        if (k.name == name)
            return k.kind;
    throw std::invalid_argument("unknown profile kind: " + std::string(name));
}

std::span<const DimensionSpec> kindDimensions(Kind kind) { return detail::kindEntry(kind).dimensions; }

Shape profileShape(Kind kind, const Dimensions &d) { return detail::kindEntry(kind).family->outline(kind, d); }

SectionValues sectionValues(Kind kind, const Dimensions &d) {
    const SectionValues out = toCatalogueUnits(detail::kindEntry(kind).family->values(kind, d));
    for (const std::string_view name : valueFields) {
        const double x = out.field(name);
        if (!std::isfinite(x) || x < 0.0)
            detail::fail(kind, "impossible geometry: " + std::string(name) + " comes out as " + std::to_string(x));
    }
    return out;
}

double SectionValues::field(std::string_view name) const {
    const std::pair<std::string_view, double> all[] = {
        {"Wx", Wx},   {"Ix", Ix}, {"I0x", I0x}, {"Wy", Wy}, {"Iy", Iy}, {"I0y", I0y}, {"Sx", Sx},
        {"Ts", Ts},   {"P", P},   {"H", H},     {"B", B},   {"Tf", Tf}, {"R", R},     {"Hef", Hef},
        {"Bef", Bef}, {"Sb", Sb}, {"It", It},   {"Sy", Sy}, {"A", A},
    };
    for (const auto &[n, v] : all)
        if (n == name)
            return v;
    throw std::invalid_argument("not a value field: " + std::string(name));
}

} // namespace sections
