// Built-up sections: two profiles of one size placed about a gap, their values from the
// combined outline as any profile's are.

#include "sections/builtup.h"

#include "family.h"
#include "sections/format.h"
#include "sections/profiles.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace sections {

namespace {

// One row per arrangement: name is what arrangementFromName reads and arrangementName returns,
// caption is a label, and needs is the problem validateBuiltUp reports when the base kind does not
// fit.
struct ArrangementEntry {
    Arrangement arrangement;
    std::string_view name;
    std::string_view caption;
    std::string_view needs; // the problem of a base profile that does not fit
};

constexpr ArrangementEntry entries[] = {
    {Arrangement::Tee, "t", "тавр из равнополочных уголков", "нужен равнополочный уголок"},
    {Arrangement::TeeLongLegs, "t-long", "тавр из неравнополочных уголков, большие полки вместе",
     "нужен неравнополочный уголок"},
    {Arrangement::TeeShortLegs, "t-short", "тавр из неравнополочных уголков, меньшие полки вместе",
     "нужен неравнополочный уголок"},
    {Arrangement::Cross, "cross", "крест из равнополочных уголков", "нужен равнополочный уголок"},
    {Arrangement::ChannelsBack, "channels-back", "два швеллера стенками вместе", "нужен швеллер"},
    {Arrangement::ChannelsBox, "channels-box", "два швеллера полками друг к другу", "нужен швеллер"},
};

// True at compile time only when each row's arrangement equals its index and the matching element
// of arrangements, and the two lengths agree.
constexpr bool inEnumerationOrder()
{
    for (std::size_t i = 0; i < std::size(entries); ++i)
        if (static_cast<std::size_t>(entries[i].arrangement) != i || arrangements[i] != entries[i].arrangement)
            return false;
    return std::size(entries) == std::size(arrangements);
}
static_assert(inEnumerationOrder(), "entry looks an arrangement up by its value");

const ArrangementEntry &entry(Arrangement arrangement)
{
    // A value outside the enumeration throws here instead of reading past the table.
    const auto i = static_cast<std::size_t>(arrangement);
    if (i >= std::size(entries))
        throw std::invalid_argument("unknown arrangement of a built-up section");
    return entries[i];
}

// A problem of the gap (or of the box's width), or nullptr.
const char *gapProblem(const BuiltUp &pair)
{
    const double a = pair.gap;
    // Non-finite values are refused first: every comparison with NaN is false, so NaN would pass
    // the range checks below.
    if (!std::isfinite(a))
        return "не число";
    // For a box the number is the overall width B, so it must hold both flanges: a channel with b
    // = 50 needs B ≥ 100.
    if (pair.arrangement == Arrangement::ChannelsBox) {
        if (a < 2.0 * detail::get(pair.dimensions, "b"))
            return "меньше двух ширин полок швеллера";
        if (a > largestDimension)
            return "больше 10 000 мм";
        return nullptr;
    }
    if (a < 0.0)
        return "не может быть отрицательным";
    if (a > largestGap)
        return "больше 40 мм";
    return nullptr;
}

// The base profile's dimensions as it stands in the pair: for short legs on the gusset,
// an unequal angle with its legs swapped, which is the same angle mirrored about y = x.
Dimensions standing(const BuiltUp &pair)
{
    // The copy leaves the caller's dimensions in the table's order of legs; at throws when h or b
    // is missing.
    Dimensions d = pair.dimensions;
    if (pair.arrangement == Arrangement::TeeShortLegs)
        std::swap(d.at("h"), d.at("b"));
    return d;
}

Shape moved(const Shape &shape, double dx, double dy)
{
    Shape out;
    for (const Outline &o : shape.outlines)
        out.outlines.push_back(transformed(o, 1, 1, dx, dy));
    return out;
}

// The image under x -> sx·x, y -> sy·y, still counter-clockwise where material.
Shape flipped(const Shape &shape, double sx, double sy)
{
    Shape out;
    // A reflection (sx·sy < 0) turns the outline clockwise, so it is walked backwards to keep its
    // area positive. sx = sy = -1 is a half turn and needs no reversal.
    for (const Outline &o : shape.outlines)
        out.outlines.push_back(sx * sy < 0.0 ? reversed(transformed(o, sx, sy)) : transformed(o, sx, sy));
    return out;
}

struct Placed {
    Shape one; // the right-hand (cross: upper) profile
    Shape both;
};

void checked(const BuiltUp &pair)
{
    const std::vector<Problem> problems = validateBuiltUp(pair);
    if (!problems.empty())
        throw std::invalid_argument(std::string(arrangementName(pair.arrangement)) + ": impossible built-up section: "
                                    + problems.front().dimension + " " + problems.front().reason);
}

// The y axis through the gap's middle, the x axis through the centroid.
Placed place(const BuiltUp &pair)
{
    // Validation comes first, so profileShape is reached only with a base that fits and a gap in
    // range.
    checked(pair);
    const Shape base = profileShape(pair.kind, standing(pair));
    Shape one, other;
    switch (pair.arrangement) {
    // A channel's web back lies on the y axis with its flanges to the right. Moving it left by B/2
    // points the flanges inward, and the mirror completes a box of width B.
    case Arrangement::ChannelsBox:
        other = moved(base, -pair.gap / 2.0, 0.0);
        one = flipped(other, -1, 1);
        break;
    // The second angle is the first turned half a turn about the origin, its legs pointing down
    // and left.
    case Arrangement::Cross:
        one = moved(base, pair.gap / 2.0, 0.0);
        other = flipped(one, -1, -1);
        break;
    // For tees and back-to-back channels, the mirror about the y axis leaves the gap a between the
    // two profiles' backs.
    default:
        one = moved(base, pair.gap / 2.0, 0.0);
        other = flipped(one, -1, 1);
        break;
    }
    Shape both = one;
    both.outlines.insert(both.outlines.end(), other.outlines.begin(), other.outlines.end());
    // The halves are mirror images about the y axis, or a half turn about the origin, so the
    // centroid's x is already 0. Only y is shifted out, and one moves with the pair so it keeps
    // its place.
    const double yc = centroidal(areaMoments(both)).centroid.y;
    return {moved(one, 0.0, -yc), moved(both, 0.0, -yc)};
}

double smallerPrincipal(const CentroidalProperties &p)
{
    // The smaller principal moment by Mohr's circle, mean - √(((Ix - Iy)/2)² + Ixy²): Ix = Iy = 10
    // and Ixy = 4 give 6. The clamp stops rounding from taking it below zero.
    const double mean = (p.inertiaX + p.inertiaY) / 2.0;
    return std::max(0.0, mean - std::hypot((p.inertiaX - p.inertiaY) / 2.0, p.productXY));
}

} // namespace

std::string_view arrangementName(Arrangement arrangement)
{
    return entry(arrangement).name;
}

std::string_view arrangementCaption(Arrangement arrangement)
{
    return entry(arrangement).caption;
}

std::string builtUpDesignation(Arrangement arrangement, std::string_view baseDesignation, double gap)
{
    const bool channels = arrangement == Arrangement::ChannelsBack || arrangement == Arrangement::ChannelsBox;
    // Channels are marked with a bracket, angles with the right-angle sign U+221F.
    std::string text = channels ? "2 [ " : "2 \u221F ";
    text += baseDesignation;
    switch (arrangement) {
    case Arrangement::TeeLongLegs:
        text += " большими полками";
        break;
    case Arrangement::TeeShortLegs:
        text += " меньшими полками";
        break;
    case Arrangement::Cross:
        text += " крестом";
        break;
    case Arrangement::ChannelsBox:
        text += " коробкой";
        break;
    default:
        (void)entry(arrangement); // throws outside the enumeration
    }
    // The gap is written with one decimal and a trailing .0 dropped: 12.0 gives "12", while 12.5
    // stays "12.5". A gap that is not finite prints as "?".
    std::string number = std::isfinite(gap) ? formatFixed(gap, 1) : std::string("?");
    if (number.size() > 2 && number.ends_with(".0"))
        number.resize(number.size() - 2);
    text += arrangement == Arrangement::ChannelsBox ? ", B = " : ", a = ";
    return text + number;
}

Arrangement arrangementFromName(std::string_view name)
{
    for (const ArrangementEntry &e : entries)
        if (e.name == name)
            return e.arrangement;
    throw std::invalid_argument("unknown arrangement of a built-up section: " + std::string(name));
}

bool fitsArrangement(Arrangement arrangement, Kind base)
{
    switch (arrangement) {
    case Arrangement::Tee:
    case Arrangement::Cross:
        return base == Kind::EqualAngle;
    case Arrangement::TeeLongLegs:
    case Arrangement::TeeShortLegs:
        return base == Kind::UnequalAngle;
    case Arrangement::ChannelsBack:
    case Arrangement::ChannelsBox:
        return base == Kind::ChannelSloped || base == Kind::ChannelParallel || base == Kind::BentChannel;
    }
    // Reached only by a value outside the enumeration, since every enumerator returns above.
    throw std::invalid_argument("unknown arrangement of a built-up section");
}

std::vector<Problem> validateBuiltUp(const BuiltUp &pair)
{
    if (!fitsArrangement(pair.arrangement, pair.kind)) {
        (void)kindName(pair.kind); // an unknown kind is refused, as by validateDimensions
        return {{"profile", std::string(entry(pair.arrangement).needs)}};
    }
    // The gap is checked only once the dimensions pass, since a box's limit reads the flange width
    // b.
    std::vector<Problem> problems = validateDimensions(pair.kind, pair.dimensions);
    if (problems.empty())
        if (const char *why = gapProblem(pair))
            problems.push_back({pair.arrangement == Arrangement::ChannelsBox ? "B" : "a", why});
    return problems;
}

Shape builtUpShape(const BuiltUp &pair)
{
    return place(pair).both;
}

BuiltUpValues builtUpValues(const BuiltUp &pair)
{
    const Placed placed = place(pair);
    const CentroidalProperties p = centroidal(areaMoments(placed.both));
    const CentroidalProperties one = centroidal(areaMoments(placed.one));
    const detail::Box box = detail::boundingBox(placed.both);
    // The single profile's values come from its table dimensions; P and It do not depend on how it
    // stands.
    const SectionValues base = sectionValues(pair.kind, pair.dimensions);

    BuiltUpValues v;
    v.P = 2.0 * base.P;
    // mm² becomes cm² and mm⁴ becomes cm⁴, and the moduli divide by the farther fibre's distance
    // in cm: Ix = 1.2e6 mm⁴ is 120 cm⁴, and a fibre 50 mm out gives Wx = 24 cm³.
    v.A = p.area / 1e2;
    v.Ix = p.inertiaX / 1e4;
    v.Iy = p.inertiaY / 1e4;
    v.Wx = v.Ix / (std::max(box.top - p.centroid.y, p.centroid.y - box.bottom) / 10.0);
    v.Wy = v.Iy / (std::max(box.right - p.centroid.x, p.centroid.x - box.left) / 10.0);
    v.ix = std::sqrt(v.Ix / v.A);
    v.iy = std::sqrt(v.Iy / v.A);
    // Radius of gyration of one profile about its own vertical centroidal axis, mm to cm; for a
    // cross it is replaced by that profile's smaller principal radius.
    v.iOne = std::sqrt(one.inertiaY / one.area) / 10.0;
    if (pair.arrangement == Arrangement::Cross) {
        v.Imin = smallerPrincipal(p) / 1e4;
        v.imin = std::sqrt(*v.Imin / v.A);
        v.iOne = std::sqrt(smallerPrincipal(one) / one.area) / 10.0;
    }
    // The torsion constant and surface are twice the single profile's, with nothing added for the
    // joint; a missing surface counts as 0.
    v.It = 2.0 * base.It;
    v.surface = 2.0 * extendedValues(pair.kind, pair.dimensions).surface.value_or(0.0);
    return v;
}

} // namespace sections
