/*
 * Keeps the one table of member purposes, indexed by the Purpose enumeration's order. Each row has
 * its table number, compression flag and limit formula, base − factor·α, where factor 0 means a
 * fixed limit. slendernessAlpha computes α from the force and capacity, and lambdaU turns a row
 * and α into the limit. Lookups go by enum value or by key, and purposeKeys lists the keys of one
 * side.
 */
#include "design/purpose.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace design {
namespace {

// The one list of the rows; the enumeration's order.
constexpr PurposeRow rows[] = {
    {Purpose::TrussChord, "truss-chord", "32", true, "Пояса, опорные раскосы и стойки ферм", "180 − 60α", 180, 60},
    {Purpose::TrussWeb, "truss-web", "32", true, "Прочие элементы ферм", "210 − 60α", 210, 60},
    {Purpose::Column, "column", "32", true, "Основные колонны", "180 − 60α", 180, 60},
    {Purpose::SecondaryColumn, "secondary-column", "32", true, "Второстепенные колонны, элементы решётки колонн",
     "210 − 60α", 210, 60},
    {Purpose::Bracing, "bracing", "32", true, "Связи", "200", 200, 0},
    {Purpose::TensionTruss, "truss", "33", false, "Элементы ферм", "400", 400, 0},
    {Purpose::TensionColumnBracing, "column-bracing", "33", false, "Вертикальные связи между колоннами", "300", 300, 0},
    {Purpose::TensionBracing, "other-bracing", "33", false, "Прочие связи", "400", 400, 0},
};

} // namespace

std::span<const PurposeRow> purposeRows()
{
    return rows;
}

const PurposeRow &purposeRow(Purpose purpose)
{
    const auto index = static_cast<std::size_t>(purpose);
    // Guards casts of values outside the enumeration.
    if (index >= std::size(rows))
        throw std::invalid_argument("неизвестное назначение элемента");
    return rows[index];
}

const PurposeRow *purposeByKey(std::string_view key)
{
    for (const PurposeRow &row : rows)
        if (row.key == key)
            return &row;
    return nullptr;
}

// Joins with '|', so for compression it gives
// "truss-chord|truss-web|column|secondary-column|bracing".
std::string purposeKeys(bool compressed)
{
    std::string keys;
    for (const PurposeRow &row : rows)
        if (row.compressed == compressed)
            keys.append(keys.empty() ? "" : "|").append(row.key);
    return keys;
}

// Returns NaN when φ, A, Ry or γc is not positive or N is not finite, and never less than 0.5. For
// example, N=500, φ=0.8, A=50, Ry=240 and γc=1 give 5000/9600 ≈ 0.52.
double slendernessAlpha(double N, double phi, double A, double Ry, double gammaC)
{
    if (!(phi > 0.0 && A > 0.0 && Ry > 0.0 && gammaC > 0.0) || !std::isfinite(N))
        return std::numeric_limits<double>::quiet_NaN();
    // kN / (cm²·MPa) = 10 kN / (10 kN): N·10/(φ·A·Ry·γc).
    return std::max(0.5, N * 10.0 / (phi * A * Ry * gammaC));
}

double lambdaU(const PurposeRow &row, double alpha)
{
    return row.alphaFactor == 0.0 ? row.base : row.base - row.alphaFactor * std::max(0.5, alpha);
}

} // namespace design
