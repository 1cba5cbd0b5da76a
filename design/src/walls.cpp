/*
 * Computes local-buckling values of a section's walls: the slenderness limits, the round-tube wall
 * check, and the walls in compression and in bending. Most functions forward to the inline
 * versions in wallsdetail.h, so both give the same numbers. compressionWalls and bendingWalls send
 * round tubes to tubeWall. For other families they build the web and outstand plates, stop with
 * the name of a missing dimension, and otherwise let wall() turn each plate's width/t into a
 * utilisation u against its limit. wallsNotCovered gives the text for families left unchecked.
 */
#include "design/walls.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/check.h"
#include "wallsdetail.h"

namespace design {

using detail::held;
using detail::missingOf;
using detail::rootOf;
using detail::wall;

// r is taken as (h − s)/2. When r/t is at most the no-check bound, the function returns early and
// the remaining fields keep their defaults.
TubeWallValues tubeWall(const Profile &p, double Ry, double sigma1, double gammaC, double lambdaBar)
{
    TubeWallValues w;
    w.t = p.s;
    w.r = (p.h - p.s) / 2.0;
    w.rOverT = w.r / w.t;
    w.noCheck = rOverTNoCheck(Ry);
    w.needed = w.rOverT > w.noCheck;
    if (!w.needed)
        return w;
    w.sigma1 = sigma1;
    // ψ is worked out only up to r/t = 300; above that it is set to 0 and sigmaCr1 uses the shell
    // value alone.
    w.psi = w.rOverT <= 300.0 ? psi155(w.rOverT, Ry) : 0.0;
    w.c = cTable34(w.rOverT);
    w.sigmaCr1 = sigmaCr1(w.rOverT, Ry);
    w.u = sigma1 / (gammaC * w.sigmaCr1);
    // The larger of the two ratios governs. bending passes −1, so this branch is taken only in
    // compression.
    if (lambdaBar >= 0.65) {
        w.rOverTMax = rOverTMax(Ry);
        w.u = std::max(w.u, w.rOverT / w.rOverTMax);
    }
    return w;
}

Plate webPlate(const Profile &p)
{
    return detail::webPlate(p);
}

Plate outstandPlate(const Profile &p)
{
    return detail::outstandPlate(p);
}

double plateLambdaBar(const Plate &plate, double Ry)
{
    // The negated test also catches zero, negative and NaN widths, which all give 0.
    if (!(plate.width > 0.0))
        return 0.0;
    return plate.width / plate.t * std::sqrt(Ry / elasticModulus);
}

double lambdaUwIBeam(double lambdaBar)
{
    return detail::lambdaUwIBeam(lambdaBar);
}

double lambdaUwRolledChannel(double lambdaBar)
{
    return detail::lambdaUwRolledChannel(lambdaBar);
}

double lambdaUwBentChannel(double lambdaBar)
{
    return detail::lambdaUwBentChannel(lambdaBar);
}

double lambdaUwTee(double lambdaBar, double bOverHef)
{
    return detail::lambdaUwTee(lambdaBar, bOverHef);
}

double lambdaUf37(double lambdaBar)
{
    return detail::lambdaUf37(lambdaBar);
}

double lambdaUf38(double lambdaBar)
{
    return detail::lambdaUf38(lambdaBar);
}

double lambdaUf39(double lambdaBar)
{
    return detail::lambdaUf39(lambdaBar);
}

double compressionWebLimit(WallFamily family, double lambdaBar, double bOverHef)
{
    return detail::compressionWebLimit(family, lambdaBar, bOverHef);
}

double compressionOutstandLimit(WallFamily family, double lambdaBar)
{
    return detail::compressionOutstandLimit(family, lambdaBar);
}

double lambdaUf97(double Ry, double sigmaC)
{
    return 0.5 * std::sqrt(Ry / sigmaC);
}

double lambdaUf98(double Ry, double sigmaC)
{
    // This limit is always three times lambdaUf97's for the same Ry and σc.
    return 1.5 * std::sqrt(Ry / sigmaC);
}

double rOverTNoCheck(double Ry)
{
    // This bound is exactly half of rOverTMax's π·√(E/Ry).
    return std::numbers::pi / 2.0 * std::sqrt(elasticModulus / Ry);
}

double rOverTMax(double Ry)
{
    return std::numbers::pi * std::sqrt(elasticModulus / Ry);
}

double psi155(double rOverT, double Ry)
{
    return 0.97 - (0.00025 + 0.95 * Ry / elasticModulus) * rOverT;
}

double cTable34(double rOverT)
{
    struct Row {
        double rOverT, c;
    };
    constexpr Row rows[] = {{100, 0.22}, {200, 0.18},  {300, 0.16},  {400, 0.14}, {600, 0.11},
                            {800, 0.09}, {1000, 0.08}, {1500, 0.07}, {2500, 0.06}};
    // r/t up to 100, and NaN, give 0.22. Between rows, c is interpolated linearly: for r/t = 250
    // it is 0.18 + (0.16 − 0.18)·50/100 = 0.17. Beyond 2500 it stays 0.06.
    if (!(rOverT > rows[0].rOverT))
        return rows[0].c;
    for (std::size_t i = 1; i < std::size(rows); ++i)
        if (rOverT <= rows[i].rOverT) {
            const Row &a = rows[i - 1], &b = rows[i];
            return a.c + (b.c - a.c) * (rOverT - a.rOverT) / (b.rOverT - a.rOverT);
        }
    return rows[std::size(rows) - 1].c;
}

double sigmaCr1(double rOverT, double Ry)
{
    // The shell value is c·E/(r/t); up to r/t = 300 the result is the smaller of it and ψ·Ry.
    const double shell = cTable34(rOverT) * elasticModulus / rOverT;
    // Past its range (a very high Ry) ψ falls below 0: no resistance is then assumed.
    return rOverT <= 300.0 ? std::max(0.0, std::min(psi155(rOverT, Ry) * Ry, shell)) : shell;
}

WallsValues compressionWalls(const Profile &p, double lambdaBar, double Ry, double N, double gammaC, double root)
{
    return detail::compressionWalls(p, lambdaBar, Ry, N, gammaC, root);
}

WallsValues bendingWalls(const Profile &p, double Ry, double M, double gammaC, double root)
{
    WallsValues v;
    // The tube check receives σ without the γc division; σC is σ/γc capped at Ry and sets the
    // outstands' limits below.
    const double sigma = M * 1000.0 / p.Wx;
    v.sigmaC = std::min(sigma / gammaC, Ry);
    if (p.walls == WallFamily::RoundTube) {
        v.tube = true;
        // A diameter that is not finite, or a wall that is zero, negative or NaN, is reported as
        // the missing "s".
        if (!(std::isfinite(p.h) && p.s > 0.0))
            v.missing = "s";
        else
            v.tubeWall = tubeWall(p, Ry, sigma, gammaC, -1.0);
        return v;
    }
    // Only these four families get walls in bending. Others return v with no web or outstand, and
    // wallsNotCovered names some of them.
    const bool beam = p.walls == WallFamily::IBeam || p.walls == WallFamily::RolledChannel
                      || p.walls == WallFamily::BentChannel || p.walls == WallFamily::RectTube;
    if (!beam)
        return v;
    const Plate web = webPlate(p), outstand = outstandPlate(p);
    // A non-null name from missingOf is stored in v.missing and stops the check before any wall is
    // made.
    if ((v.missing = missingOf(p, web, outstand)))
        return v;
    // A root of zero or less is recomputed as √(Ry/E).
    root = rootOf(Ry, root);
    v.web = wall(web, root, lambdaUwBending);
    v.outstand =
        wall(outstand, root, p.walls == WallFamily::RectTube ? lambdaUf98(Ry, v.sigmaC) : lambdaUf97(Ry, v.sigmaC));
    return v;
}

std::string_view wallsNotCovered(WallFamily family, bool compression, bool bending, bool lateral)
{
    // An empty view means the family is covered. C and Z sections are reported under compression
    // or bending; angles and tees only under bending, with a longer text when lateral is set.
    switch (family) {
    case WallFamily::CSection:
    case WallFamily::ZSection:
        if (compression || bending)
            return "тонкостенные гнутые C- и Z-профили рассчитываются по своим нормам: местная устойчивость их "
                   "стенок и полок здесь не проверяется";
        break;
    case WallFamily::EqualAngle:
    case WallFamily::UnequalAngle:
    case WallFamily::Tee:
        if (bending)
            return lateral ? "местная устойчивость полок и устойчивость плоской формы изгиба уголков и тавров не "
                             "проверяются"
                           : "местная устойчивость полок уголков и тавров при изгибе не проверяется";
        break;
    default:
        break;
    }
    return {};
}

} // namespace design
