/*
 * Public entry points for profile kinds: name lookup, dimension checks, outlines, drawings,
 * dimension marks and section values. Every shape and value call goes through checkedKind, which
 * runs validateDimensions and throws on its first problem, so family code only ever sees
 * dimensions that passed both the range checks here and the family's own check. sectionValues
 * takes the family's millimetre results, can replace It and Sy by other rules, converts to
 * catalogue units and refuses any non-finite or negative result. The fields table ties each value
 * name to its member and must match valueFields in order.
 */
#include "sections/profiles.h"

#include "kinds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace sections {

namespace {

// Converts millimetres to centimetres by power: areas divide by 10², lengths by 10, section moduli
// and first moments by 10³, second moments by 10⁴. For example, A = 2000 mm² becomes 20 cm².
SectionValues toCatalogueUnits(const detail::MmValues &m)
{
    SectionValues v;
    v.A = m.A / 1e2;
    // P is not taken from the family; it is derived from the converted A by a fixed factor.
    v.P = 0.785 * v.A;
    v.H = m.H / 10.0;
    v.B = m.B / 10.0;
    v.Ts = m.Ts / 10.0;
    v.Tf = m.Tf / 10.0;
    v.R = m.R / 10.0;
    v.Ix = m.Ix / 1e4;
    v.Wx = m.Wx / 1e3;
    v.Sx = m.Sx / 1e3;
    // Radii of gyration are computed after conversion, from cm⁴ over cm², so they come out in cm.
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

// The value fields, with the power of length each is measured in.
struct Field {
    std::string_view name;
    double SectionValues::*member;
    // Scales the rounding tolerance in sectionValues to the field's dimension.
    int power;
};

// Read by SectionValues::field and the clamping loop in sectionValues; the order is checked
// against valueFields below.
constexpr Field fields[] = {
    {"Wx", &SectionValues::Wx, 3}, {"Ix", &SectionValues::Ix, 4},   {"I0x", &SectionValues::I0x, 1},
    {"Wy", &SectionValues::Wy, 3}, {"Iy", &SectionValues::Iy, 4},   {"I0y", &SectionValues::I0y, 1},
    {"Sx", &SectionValues::Sx, 3}, {"Ts", &SectionValues::Ts, 1},   {"P", &SectionValues::P, 2},
    {"H", &SectionValues::H, 1},   {"B", &SectionValues::B, 1},     {"Tf", &SectionValues::Tf, 1},
    {"R", &SectionValues::R, 1},   {"Hef", &SectionValues::Hef, 1}, {"Bef", &SectionValues::Bef, 1},
    {"Sb", &SectionValues::Sb, 3}, {"It", &SectionValues::It, 4},   {"Sy", &SectionValues::Sy, 3},
    {"A", &SectionValues::A, 2},
};

constexpr bool sameAsValueFields()
{
    if (std::size(fields) != valueFields.size())
        return false;
    for (std::size_t i = 0; i < valueFields.size(); ++i)
        if (fields[i].name != valueFields[i])
            return false;
    return true;
}
static_assert(sameAsValueFields());

// The reason a single dimension's value is refused, or nullptr.
const char *rangeProblem(DimensionSpec::Role role, double v)
{
    using enum DimensionSpec::Role;
    // Tested first, so NaN and infinities never reach the comparisons below.
    if (!std::isfinite(v))
        return "не число";
    switch (role) {
    case Length:
        if (!(v > 0.0))
            return "должно быть больше нуля";
        // Only reached by a positive length, so zero gets the "must be greater than zero" reason
        // rather than this one.
        if (v < smallestDimension)
            return "меньше 0,1 мм";
        break;
    case Radius:
    // Radii and slopes may be zero.
    case Slope:
        if (v < 0.0)
            return "не может быть отрицательным";
        break;
    }
    // Slopes have their own upper bound; every other role is bounded by largestDimension.
    if (role == Slope ? v > largestSlope : v > largestDimension)
        return role == Slope ? "больше 100 %" : "больше 10 000 мм";
    return nullptr;
}

} // namespace

namespace detail {

const KindEntry &checkedKind(Kind kind, const Dimensions &dimensions)
{
    const KindEntry &entry = kindEntry(kind);
    // validateDimensions looks the kind up again; the entry fetched first supplies the name for
    // the message, and only the first problem is reported.
    const std::vector<Problem> problems = validateDimensions(kind, dimensions);
    if (!problems.empty())
        throw std::invalid_argument(std::string(entry.name) + ": impossible geometry: " + problems.front().dimension
                                    + " " + problems.front().reason);
    return entry;
}

} // namespace detail

std::string_view kindName(Kind kind)
{
    return detail::kindEntry(kind).name;
}

Kind kindFromName(std::string_view name)
{
    // Linear search over the kind table.
    for (const detail::KindEntry &k : detail::kindTable())
        if (k.name == name)
            return k.kind;
    throw std::invalid_argument("unknown profile kind: " + std::string(name));
}

std::span<const DimensionSpec> kindDimensions(Kind kind)
{
    return detail::kindEntry(kind).dimensions;
}

std::vector<Problem> validateDimensions(Kind kind, const Dimensions &dimensions)
{
    const detail::KindEntry &entry = detail::kindEntry(kind);
    detail::Checks checks;
    // Only the dimensions the kind lists are examined; extra keys in the map are ignored. A
    // missing key and an out-of-range value each add one problem.
    for (const DimensionSpec &spec : entry.dimensions) {
        const auto it = dimensions.find(spec.name);
        if (it == dimensions.end())
            checks.require(false, spec.name, "не задано");
        else if (const char *why = rangeProblem(spec.role, it->second))
            checks.require(false, spec.name, why);
    }
    // The family check runs only when every listed dimension is present and in range, so it can
    // read all of them freely. For example, a missing t gives the single problem "не задано" and
    // no family problem.
    if (checks.problems.empty())
        entry.family->check(kind, dimensions, checks);
    return checks.problems;
}

Shape profileShape(Kind kind, const Dimensions &d)
{
    return detail::checkedKind(kind, d).family->outline(kind, d);
}

Shape drawingShape(Kind kind, const Dimensions &d)
{
    const detail::Family &family = *detail::checkedKind(kind, d).family;
    // A family without its own drawing function is drawn as its outline.
    return family.drawing ? family.drawing(kind, d) : family.outline(kind, d);
}

std::vector<DimensionMark> dimensionMarks(Kind kind, const Dimensions &d)
{
    return detail::checkedKind(kind, d).family->marks(kind, d);
}

SectionValues sectionValues(Kind kind, const Dimensions &d, ValueRules rules)
{
    const detail::KindEntry &entry = detail::checkedKind(kind, d);
    // The rule check comes after the geometry check, so impossible dimensions are reported first.
    if (!rulesApply(kind, rules))
        throw std::invalid_argument(std::string(kindName(kind)) + ": the rules of It and Sy do not apply to it");
    detail::MmValues mm = entry.family->values(kind, d);
    if (rules.it == TorsionRule::RootFillets)
        mm.It = detail::rootFilletTorsion(d);
    if (rules.sy == SyRule::HalfSection)
        mm.Sy = detail::halfSectionSy(kind, d);
    SectionValues out = toCatalogueUnits(mm);
    // Dimensions that pass the check give no negative value but by rounding, as when a leg
    // is exactly t + R + r long; such a value is 0.
    const double size = std::max(out.H, out.B);
    // The tolerance grows with the larger of H and B raised to the field's power. For example, H =
    // 20 cm gives 1e-9 · 20⁴ = 1.6e-4 cm⁴ for Ix; a slightly more negative Ix throws instead of
    // being set to 0.
    for (const Field &f : fields) {
        double &x = out.*f.member;
        if (x < 0.0 && x >= -1e-9 * std::pow(size, f.power))
            x = 0.0;
        if (!std::isfinite(x) || x < 0.0)
            throw std::invalid_argument(std::string(kindName(kind)) + ": impossible geometry: " + std::string(f.name)
                                        + " comes out as " + std::to_string(x));
    }
    return out;
}

// Looks the name up in fields; an unknown name throws rather than returning a default.
double SectionValues::field(std::string_view name) const
{
    for (const Field &f : fields)
        if (f.name == name)
            return this->*f.member;
    throw std::invalid_argument("not a value field: " + std::string(name));
}

std::string_view valueFieldMeaning(Kind kind, std::string_view field)
{
    // Only R, Hef and Bef can have a kind-specific meaning; every other field returns an empty
    // view.
    const bool radius = field == "R", flat = field == "Hef" || field == "Bef";
    if (!radius && !flat)
        return {};
    switch (kind) {
    case Kind::EqualAngle:
    case Kind::UnequalAngle:
    case Kind::ChannelSloped:
    case Kind::ChannelParallel:
    case Kind::IBeamSloped:
    case Kind::IBeamParallel:
    case Kind::Tee:
        return radius ? "радиус сопряжения" : "";
    case Kind::BentChannel:
    case Kind::CSection:
    case Kind::ZSection:
    case Kind::HollowSection:
        return radius ? "внутренний радиус гиба" : "";
    // Returned for R, Hef and Bef alike.
    case Kind::WeldedRoundTube:
        return "средний радиус трубы";
    case Kind::SeamlessRoundTube: // stores none of them
        return {};
    }
    // Reached only by a Kind outside the enumeration.
    return {};
}

} // namespace sections
