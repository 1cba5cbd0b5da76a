#include "sections/extended.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace sections {

const std::array<QuantityInfo, 17> extendedQuantities = {{
    {"x0", "x₀", "см", "Расстояние от центра тяжести до левой наружной грани"},
    {"y0", "y₀", "см", "Расстояние от центра тяжести до нижней наружной грани"},
    {"Imax", "Imax", "см⁴", "Наибольший (главный) момент инерции"},
    {"Imin", "Imin", "см⁴", "Наименьший (главный) момент инерции"},
    {"imax", "imax", "см", "Радиус инерции относительно оси наибольшего момента инерции"},
    {"imin", "imin", "см", "Радиус инерции относительно оси наименьшего момента инерции"},
    {"tan_alpha", "tg α", "", "Тангенс угла между осью x и осью наибольшего момента инерции"},
    {"Wx_top", "Wx,в", "см³", "Момент сопротивления относительно оси x для верхней грани"},
    {"Wx_bottom", "Wx,н", "см³", "Момент сопротивления относительно оси x для нижней грани"},
    {"Wy_left", "Wy,л", "см³", "Момент сопротивления относительно оси y для левой грани"},
    {"Wy_right", "Wy,п", "см³", "Момент сопротивления относительно оси y для правой грани"},
    {"Wpl_x", "Wpl,x", "см³", "Пластический момент сопротивления относительно оси x"},
    {"Wpl_y", "Wpl,y", "см³", "Пластический момент сопротивления относительно оси y"},
    {"Iw", "Iω", "см⁶", "Секториальный момент инерции (депланация при кручении)"},
    {"xs", "xs", "см", "Смещение центра изгиба от центра тяжести по оси x"},
    {"ys", "ys", "см", "Смещение центра изгиба от центра тяжести по оси y"},
    {"surface", "Fп", "м²/м", "Площадь наружной поверхности на метр длины (для окраски)"},
}};

const std::array<QuantityInfo, 11> storedQuantities = {{
    {"A", "A", "см²", "Площадь сечения"},
    {"P", "P", "кг/м", "Масса одного метра длины"},
    {"Ix", "Ix", "см⁴", "Момент инерции относительно оси x"},
    {"Wx", "Wx", "см³", "Момент сопротивления относительно оси x"},
    {"Sx", "Sx", "см³", "Статический момент полусечения относительно оси x"},
    {"I0x", "ix", "см", "Радиус инерции относительно оси x"},
    {"Iy", "Iy", "см⁴", "Момент инерции относительно оси y"},
    {"Wy", "Wy", "см³", "Момент сопротивления относительно оси y"},
    {"Sy", "Sy", "см³", "Статический момент полусечения относительно оси y"},
    {"I0y", "iy", "см", "Радиус инерции относительно оси y"},
    {"It", "It", "см⁴", "Момент инерции при свободном кручении"},
}};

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
