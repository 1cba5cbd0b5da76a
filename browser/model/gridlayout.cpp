#include "gridlayout.h"

namespace {

constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment centre = Qt::AlignCenter;

// clang-format off
constexpr GridColumnSpec layout[] = {
    {"Marka", "Марка", 80, left},
    {"P", "P, кг/м", 50, centre},
    {"H", "h, см", 50, centre},
    {"B", "b, см", 50, centre},
    {"Ts", "s, см", 50, centre},
    {"Tf", "t, см", 50, centre},
    {"R", "r, см", 50, centre},
    {"A", "A, см2", 50, centre},
    {"Ix", "Ix, см4", 58, centre},
    {"Wx", "Wx, см3", 50, centre},
    {"Sx", "Sx, см3", 53, centre},
    {"I0x", "ix, см", 50, centre},
    {"Iy", "Iy, см4", 58, centre},
    {"Wy", "Wy, см3", 50, centre},
    {"Sy", "Sy, см3", 53, centre},
    {"I0y", "iy, см", 50, centre},
    {"It", "It, см4", 58, centre},
};
// clang-format on

struct CaptionToolTip {
    std::string_view caption;
    std::string_view toolTip;
};

constexpr CaptionToolTip toolTips[] = {
    {"Марка", "Марка — обозначение профиля по стандарту"},
    {"P, кг/м", "P — масса одного метра погонного, кг/м"},
    {"h, см", "h — высота сечения, см"},
    {"b, см", "b — ширина сечения, см"},
    {"d, см", "d — наружный диаметр трубы, см"},
    {"s, см", "s — толщина (толщина стенки), см"},
    {"t, см", "t — толщина полки, см"},
    {"r, см", "r — радиус перехода стенки в полку, см"},
    {"A, см2", "A — площадь сечения, см²"},
    {"Ix, см4", "Ix — момент инерции относительно оси x, см⁴"},
    {"Wx, см3", "Wx — момент сопротивления относительно оси x, см³"},
    {"Sx, см3", "Sx — статический момент полусечения относительно оси x, см³"},
    {"ix, см", "ix — радиус инерции относительно оси x, см"},
    {"Iy, см4", "Iy — момент инерции относительно оси y, см⁴"},
    {"Wy, см3", "Wy — момент сопротивления относительно оси y, см³"},
    {"Sy, см3", "Sy — статический момент полусечения относительно оси y, см³"},
    {"iy, см", "iy — радиус инерции относительно оси y, см"},
    {"It, см4", "It — момент инерции при кручении, см⁴"},
};

} // namespace

std::span<const GridColumnSpec> gridColumnLayout()
{
    return layout;
}

std::string_view captionToolTip(std::string_view caption)
{
    for (const CaptionToolTip &entry : toolTips)
        if (entry.caption == caption)
            return entry.toolTip;
    return {};
}
