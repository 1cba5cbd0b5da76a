/*
 * Builds, in a constant evaluation, the descriptions of the extended and stored quantities from
 * the catalogue's table of quantities, and looks quantity descriptions and extended values up by
 * key. described copies each key's symbol, typographic unit and meaning from the table.
 */
#include "sections/extended.h"

#include "catalogue/quantities.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace sections {

namespace {

// Every quantity is described once, in the catalogue's table of quantities; a card shows
// units as superscripts.
template <std::size_t N> consteval std::array<QuantityInfo, N> described(const std::array<std::string_view, N> &keys)
{
    std::array<QuantityInfo, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        // quantityIndex signals an unknown key by returning the table's size.
        const std::size_t at = catalogue::quantityIndex(keys[i]);
        // Throwing during a consteval call makes an unknown key a compile error, not a run-time
        // exception.
        if (at == catalogue::quantityTable.size())
            throw "not a quantity";
        const catalogue::Quantity &q = catalogue::quantityTable[at];
        out[i] = {q.key, q.symbol, q.typographicUnit(), q.meaning};
    }
    return out;
}

} // namespace

constinit const std::array<QuantityInfo, 17> extendedQuantities = described<17>({
    "x0",
    "y0",
    "Imax",
    "Imin",
    "imax",
    "imin",
    "tan_alpha",
    "Wx_top",
    "Wx_bottom",
    "Wy_left",
    "Wy_right",
    "Wpl_x",
    "Wpl_y",
    "Iw",
    "xs",
    "ys",
    "surface",
});

constinit const std::array<QuantityInfo, 11> storedQuantities = described<11>({
    "A",
    "P",
    "Ix",
    "Wx",
    "Sx",
    "I0x",
    "Iy",
    "Wy",
    "Sy",
    "I0y",
    "It",
});

// Extended quantities are searched before stored ones, so a key present in both gets the extended
// description.
const QuantityInfo &quantityInfo(std::string_view key)
{
    for (const QuantityInfo &q : extendedQuantities)
        if (q.key == key)
            return q;
    for (const QuantityInfo &q : storedQuantities)
        if (q.key == key)
            return q;
    throw std::invalid_argument("not a quantity: " + std::string(key));
}

std::optional<double> ExtendedValues::value(std::string_view key) const
{
    // These keys must match those of extendedQuantities for every described quantity to be
    // readable here.
    const std::pair<std::string_view, const std::optional<double> *> all[] = {
        {"x0", &x0},
        {"y0", &y0},
        {"Imax", &Imax},
        {"Imin", &Imin},
        {"imax", &imax},
        {"imin", &imin},
        {"tan_alpha", &tanAlpha},
        {"Wx_top", &WxTop},
        {"Wx_bottom", &WxBottom},
        {"Wy_left", &WyLeft},
        {"Wy_right", &WyRight},
        {"Wpl_x", &WplX},
        {"Wpl_y", &WplY},
        {"Iw", &Iw},
        {"xs", &xs},
        {"ys", &ys},
        {"surface", &surface},
    };
    for (const auto &[k, v] : all)
        if (k == key)
            return *v;
    throw std::invalid_argument("not an extended quantity: " + std::string(key));
}

} // namespace sections
