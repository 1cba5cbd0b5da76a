#include "design/walls.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/check.h"

namespace design {
namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// c of hollow sections' flat sides: the outer corner radius, never less than the wall.
double cornerOf(const Profile &p)
{
    return std::max(p.outerRadius, p.s);
}

// The radius a family's plates are worked from, for the message of a missing one.
const char *radiusName(WallFamily family)
{
    switch (family) {
    case WallFamily::BentChannel:
        return "R";
    case WallFamily::RectTube:
        return "R_outer";
    default:
        return "ρ";
    }
}

bool hasWalls(WallFamily family)
{
    return family != WallFamily::RoundTube && family != WallFamily::CSection && family != WallFamily::ZSection;
}

// λ̄ held within 0.8 … 4, as tables 9 (tees) and 10 take it.
double held(double lambdaBar)
{
    return std::clamp(lambdaBar, 0.8, 4.0);
}

WallValues wall(const Plate &plate, double Ry, double limit)
{
    WallValues w;
    w.plate = plate;
    w.lambdaBar = plateLambdaBar(plate, Ry);
    w.limit = limit;
    w.u = w.lambdaBar / limit;
    w.made = true;
    return w;
}

// п. 11.2: the wall of a round tube under σ1; lambdaBar < 0 in bending (no λ̄ condition).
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
    w.psi = w.rOverT <= 300.0 ? psi155(w.rOverT, Ry) : 0.0;
    w.c = cTable34(w.rOverT);
    w.sigmaCr1 = sigmaCr1(w.rOverT, Ry);
    w.u = sigma1 / (gammaC * w.sigmaCr1);
    if (lambdaBar >= 0.65) {
        w.rOverTMax = rOverTMax(Ry);
        w.u = std::max(w.u, w.rOverT / w.rOverTMax);
    }
    return w;
}

} // namespace

Plate webPlate(const Profile &p)
{
    switch (p.walls) {
    case WallFamily::IBeam:
    case WallFamily::RolledChannel:
        return {p.h - 2.0 * (p.t + p.rho), p.s};
    case WallFamily::BentChannel:
        return {p.h - 2.0 * (p.s + p.bendRadius), p.s};
    case WallFamily::Tee:
        return {p.h - p.t - p.rho, p.s};
    case WallFamily::RectTube:
        return {p.h - 2.0 * cornerOf(p), p.s};
    default:
        return {};
    }
}

Plate outstandPlate(const Profile &p)
{
    switch (p.walls) {
    case WallFamily::IBeam:
    case WallFamily::Tee:
        return {(p.b - p.s) / 2.0 - p.rho, p.t};
    case WallFamily::RolledChannel:
        return {p.b - p.s - p.rho, p.t};
    case WallFamily::BentChannel:
        return {p.b - p.s - p.bendRadius, p.s};
    case WallFamily::EqualAngle:
        return {p.b - p.t - p.rho, p.t};
    case WallFamily::UnequalAngle:
        return {p.h - p.t - p.rho, p.t};
    case WallFamily::RectTube:
        return {p.b - 2.0 * cornerOf(p), p.s};
    default:
        return {};
    }
}

double plateLambdaBar(const Plate &plate, double Ry)
{
    if (!(plate.width > 0.0))
        return 0.0;
    return plate.width / plate.t * std::sqrt(Ry / elasticModulus);
}

double lambdaUwIBeam(double lambdaBar)
{
    if (lambdaBar <= 2.0)
        return 1.30 + 0.15 * lambdaBar * lambdaBar;
    return std::min(2.3, 1.20 + 0.35 * lambdaBar);
}

double lambdaUwRolledChannel(double lambdaBar)
{
    if (lambdaBar <= 1.0)
        return 1.2;
    return std::min(1.6, 1.0 + 0.2 * lambdaBar);
}

double lambdaUwBentChannel(double lambdaBar)
{
    if (lambdaBar <= 0.8)
        return 1.0;
    return std::min(1.6, 0.85 + 0.19 * lambdaBar);
}

double lambdaUwTee(double lambdaBar, double bOverHef)
{
    const double ratio = std::clamp(bOverHef, 1.0, 2.0);
    return (0.40 + 0.07 * held(lambdaBar)) * (1.0 + 0.25 * std::sqrt(2.0 - ratio));
}

double lambdaUf37(double lambdaBar)
{
    return 0.36 + 0.10 * held(lambdaBar);
}

double lambdaUf38(double lambdaBar)
{
    return 0.43 + 0.08 * held(lambdaBar);
}

double lambdaUf39(double lambdaBar)
{
    return 0.40 + 0.07 * held(lambdaBar);
}

double compressionWebLimit(WallFamily family, double lambdaBar, double bOverHef)
{
    switch (family) {
    case WallFamily::IBeam:
        return lambdaUwIBeam(lambdaBar);
    case WallFamily::RolledChannel:
    case WallFamily::RectTube:
        return lambdaUwRolledChannel(lambdaBar);
    case WallFamily::BentChannel:
        return lambdaUwBentChannel(lambdaBar);
    case WallFamily::Tee:
        return lambdaUwTee(lambdaBar, bOverHef);
    default:
        return notANumber;
    }
}

double compressionOutstandLimit(WallFamily family, double lambdaBar)
{
    switch (family) {
    case WallFamily::IBeam:
    case WallFamily::Tee:
        return lambdaUf37(lambdaBar);
    case WallFamily::RolledChannel:
    case WallFamily::BentChannel:
    case WallFamily::UnequalAngle:
        return lambdaUf38(lambdaBar);
    case WallFamily::EqualAngle:
        return lambdaUf39(lambdaBar);
    case WallFamily::RectTube: // the b side is a web of table 9
        return lambdaUwRolledChannel(lambdaBar);
    default:
        return notANumber;
    }
}

double lambdaUf97(double Ry, double sigmaC)
{
    return 0.5 * std::sqrt(Ry / sigmaC);
}

double lambdaUf98(double Ry, double sigmaC)
{
    return 1.5 * std::sqrt(Ry / sigmaC);
}

double rOverTNoCheck(double Ry)
{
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
    const double shell = cTable34(rOverT) * elasticModulus / rOverT;
    // Past its range (a very high Ry) ψ falls below 0: no resistance is then assumed.
    return rOverT <= 300.0 ? std::max(0.0, std::min(psi155(rOverT, Ry) * Ry, shell)) : shell;
}

WallsValues compressionWalls(const Profile &p, double lambdaBar, double Ry, double sigma, double gammaC)
{
    WallsValues v;
    v.lambdaBar = lambdaBar;
    if (p.walls == WallFamily::RoundTube) {
        v.tube = true;
        v.tubeWall = tubeWall(p, Ry, sigma, gammaC, lambdaBar);
        return v;
    }
    if (!hasWalls(p.walls))
        return v;
    const Plate web = webPlate(p), outstand = outstandPlate(p);
    if (web.width != 0.0 || web.t != 0.0)
        v.web = wall(web, Ry, compressionWebLimit(p.walls, lambdaBar, web.width > 0.0 ? p.b / web.width : 2.0));
    v.outstand = wall(outstand, Ry, compressionOutstandLimit(p.walls, lambdaBar));
    return v;
}

WallsValues bendingWalls(const Profile &p, double Ry, double sigma, double gammaC)
{
    WallsValues v;
    v.sigmaC = std::min(sigma / gammaC, Ry);
    if (p.walls == WallFamily::RoundTube) {
        v.tube = true;
        v.tubeWall = tubeWall(p, Ry, sigma, gammaC, -1.0);
        return v;
    }
    const bool beam = p.walls == WallFamily::IBeam || p.walls == WallFamily::RolledChannel
                      || p.walls == WallFamily::BentChannel || p.walls == WallFamily::RectTube;
    if (!beam)
        return v;
    v.web = wall(webPlate(p), Ry, lambdaUwBending);
    v.outstand = wall(outstandPlate(p), Ry,
                      p.walls == WallFamily::RectTube ? lambdaUf98(Ry, v.sigmaC) : lambdaUf97(Ry, v.sigmaC));
    return v;
}

const char *wallsMissing(const Profile &p)
{
    if (p.walls == WallFamily::RoundTube)
        return std::isfinite(p.h) && p.s > 0.0 ? nullptr : "s";
    if (!hasWalls(p.walls))
        return nullptr;
    const Plate web = webPlate(p), outstand = outstandPlate(p);
    if (!std::isfinite(web.width) || !std::isfinite(outstand.width))
        return radiusName(p.walls);
    if (!(outstand.t > 0.0) || !(web.t > 0.0 || web.width == 0.0))
        return "s";
    return nullptr;
}

std::string_view wallsNotCovered(WallFamily family, bool compression, bool bending, bool lateral)
{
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
