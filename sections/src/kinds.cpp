/*
 * Maps each profile kind to its table name, the dimensions a caller must supply, and the family
 * object that checks and builds it. The table is indexed directly by the enumeration value, and a
 * compile-time check confirms that entry i holds kind i, which is what lets kindEntry look a kind
 * up in constant time after a bounds check. Several kinds share one dimension list or one family,
 * so a change to a shared list reaches every kind that names it.
 */
#include "kinds.h"

#include <stdexcept>

namespace sections::detail {

// Each family is defined in its own file.
extern const Family angles, rolledChannels, rolledIBeams, bentChannels, cSections, zSections, tees, roundTubes,
    hollowSections;

namespace {

using Role = DimensionSpec::Role;

// The equal angle has no second leg width; both legs use b.
constexpr DimensionSpec equalAngle[] = {
    {"b", Role::Length, "ширина полки"},
    {"t", Role::Length, "толщина полки"},
    {"R", Role::Radius, "радиус внутреннего закругления"},
    {"r", Role::Radius, "радиус закругления полок"},
};
constexpr DimensionSpec unequalAngle[] = {
    {"h", Role::Length, "ширина большей полки"},
    {"b", Role::Length, "ширина меньшей полки"},
    {"t", Role::Length, "толщина полки"},
    {"R", Role::Radius, "радиус внутреннего закругления"},
    {"r", Role::Radius, "радиус закругления полок"},
};
// Shared by ChannelSloped and IBeamSloped, so the names and order here hold for both sloped rolled
// kinds.
constexpr DimensionSpec slopedRolled[] = {
    {"h", Role::Length, "высота"},
    {"b", Role::Length, "ширина полки"},
    {"s", Role::Length, "толщина стенки"},
    {"t", Role::Length, "средняя толщина полки"},
    {"R", Role::Radius, "радиус внутреннего закругления"},
    {"r", Role::Radius, "радиус закругления полки"},
    {"slope_percent", Role::Slope, "уклон внутренних граней полок, %"},
};
// ChannelParallel has no slope_percent entry here, so validateDimensions neither requires it nor
// range-checks it.
constexpr DimensionSpec parallelChannel[] = {
    {"h", Role::Length, "высота"},
    {"b", Role::Length, "ширина полки"},
    {"s", Role::Length, "толщина стенки"},
    {"t", Role::Length, "толщина полки"},
    {"R", Role::Radius, "радиус внутреннего закругления"},
    {"r", Role::Radius, "радиус закругления полки"},
};
// Only one radius, r, which the rolled family reads as the root radius for this kind.
constexpr DimensionSpec parallelIBeam[] = {
    {"h", Role::Length, "высота"},
    {"b", Role::Length, "ширина полки"},
    {"s", Role::Length, "толщина стенки"},
    {"t", Role::Length, "толщина полки"},
    {"r", Role::Radius, "радиус сопряжения стенки и полки"},
};
constexpr DimensionSpec tee[] = {
    {"h", Role::Length, "высота"},
    {"b", Role::Length, "ширина полки"},
    {"s", Role::Length, "толщина стенки"},
    {"t", Role::Length, "толщина полки"},
    {"r", Role::Radius, "радиус сопряжения стенки и полки"},
};
// Also the dimension list of ZSection.
constexpr DimensionSpec bentChannel[] = {
    {"h", Role::Length, "высота"},
    {"b", Role::Length, "ширина полки"},
    {"s", Role::Length, "толщина"},
    {"R", Role::Radius, "внутренний радиус гиба"},
};
constexpr DimensionSpec cSection[] = {
    {"h", Role::Length, "высота"},  {"b", Role::Length, "ширина полки"},           {"c", Role::Length, "высота отгиба"},
    {"s", Role::Length, "толщина"}, {"R", Role::Radius, "внутренний радиус гиба"},
};
constexpr DimensionSpec roundTube[] = {
    {"D", Role::Length, "наружный диаметр"},
    {"s", Role::Length, "толщина стенки"},
};
constexpr DimensionSpec hollow[] = {
    {"h", Role::Length, "высота"},
    {"b", Role::Length, "ширина"},
    {"s", Role::Length, "толщина стенки"},
    {"R_outer", Role::Radius, "наружный радиус закругления углов"},
};

// Order must follow the Kind enumeration; kindFromName returns the first entry whose name matches,
// so names must be distinct.
constexpr KindEntry table[] = {
    {Kind::EqualAngle, "equal_angle", equalAngle, &angles},
    {Kind::UnequalAngle, "unequal_angle", unequalAngle, &angles},
    {Kind::ChannelSloped, "channel_sloped", slopedRolled, &rolledChannels},
    {Kind::ChannelParallel, "channel_parallel", parallelChannel, &rolledChannels},
    {Kind::BentChannel, "bent_channel", bentChannel, &bentChannels},
    {Kind::IBeamSloped, "ibeam_sloped", slopedRolled, &rolledIBeams},
    {Kind::IBeamParallel, "ibeam_parallel", parallelIBeam, &rolledIBeams},
    {Kind::Tee, "tee", tee, &tees},
    {Kind::CSection, "c_section", cSection, &cSections},
    {Kind::ZSection, "z_section", bentChannel, &zSections},
    {Kind::WeldedRoundTube, "round_tube_welded", roundTube, &roundTubes},
    {Kind::SeamlessRoundTube, "round_tube_seamless", roundTube, &roundTubes},
    {Kind::HollowSection, "hollow_section", hollow, &hollowSections},
};

// Evaluated only by the static_assert below, so a reordered table fails to compile.
constexpr bool inEnumerationOrder()
{
    for (std::size_t i = 0; i < std::size(table); ++i)
        if (static_cast<std::size_t>(table[i].kind) != i)
            return false;
    return true;
}
static_assert(inEnumerationOrder(), "kindEntry looks a kind up by its value");

} // namespace

std::span<const KindEntry> kindTable()
{
    return table;
}

const KindEntry &kindEntry(Kind kind)
{
    const auto i = static_cast<std::size_t>(kind);
    // Catches a Kind made by casting an integer past the last enumerator.
    if (i >= std::size(table))
        throw std::invalid_argument("unknown profile kind");
    return table[i];
}

} // namespace sections::detail
