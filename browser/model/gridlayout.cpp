/*
 * Declares the grid's initial columns as a compile-time table, with the designation column first
 * and every other column captioned from the table of quantities. It also maps a shown caption to
 * its tooltip text.
 */
#include "gridlayout.h"

#include <string>
#include <utility>
#include <vector>

#include "catalogue/quantities.h"

namespace {

constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment centre = Qt::AlignCenter;

// A quantity's column, captioned as the table of quantities captions it.
consteval GridColumnSpec column(std::string_view field, int width)
{
    // consteval: the caption is resolved while compiling, so the layout table holds only
    // constants.
    return {field, catalogue::quantity(field).caption, width, centre};
}

constexpr GridColumnSpec layout[] = {
    {"Marka", "Марка", 80, left},
    column("P", 50),
    column("H", 50),
    column("B", 50),
    column("Ts", 50),
    column("Tf", 50),
    column("R", 50),
    column("A", 50),
    column("Ix", 58),
    column("Wx", 50),
    column("Sx", 53),
    column("I0x", 50),
    column("Iy", 58),
    column("Wy", 50),
    column("Sy", 53),
    column("I0y", 50),
    column("It", 58),
};

constexpr std::string_view markaToolTip = "Марка — обозначение профиля по стандарту";

} // namespace

std::span<const GridColumnSpec> gridColumnLayout()
{
    return layout;
}

std::string_view captionToolTip(std::string_view caption)
{
    // Built once: the views handed out stay valid.
    static const std::vector<std::pair<std::string_view, std::string>> toolTips = [] {
        std::vector<std::pair<std::string_view, std::string>> list;
        for (const catalogue::Quantity &q : catalogue::quantityTable)
            if (q.grid)
                list.emplace_back(q.caption, catalogue::legend(q));
        return list;
    }();
    // The designation column's caption is not a quantity, so it is matched first, against its own
    // tooltip.
    if (caption == layout[0].caption)
        return markaToolTip;
    for (const auto &[shown, toolTip] : toolTips)
        if (shown == caption)
            return toolTip;
    return {};
}
