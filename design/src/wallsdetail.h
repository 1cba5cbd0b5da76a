#pragma once

// The walls' formulas of design/walls.h as inline functions, for the checks' loop over a
// whole catalogue: inlined there, the verdicts work out only the utilisations (a call would
// return every intermediate value and spill every live double). walls.cpp's functions are
// these. Private to the design library.

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/check.h"
#include "design/walls.h"

namespace design {

// п. 11.2, out of line: a round tube's wall under σ1; lambdaBar < 0 in bending.
TubeWallValues tubeWall(const Profile &p, double Ry, double sigma1, double gammaC, double lambdaBar);

namespace detail {

// c of hollow sections' flat sides: the outer corner radius, never less than the wall.
inline double cornerOf(const Profile &p)
{
    return std::max(p.outerRadius, p.s);
}

// The radius a family's plates are worked from, for the message of a missing one.
inline const char *radiusName(WallFamily family)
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

inline bool hasWalls(WallFamily family)
{
    return family != WallFamily::RoundTube && family != WallFamily::CSection && family != WallFamily::ZSection;
}

// λ̄ held within 0.8 … 4, as tables 9 (tees) and 10 take it.
inline double held(double lambdaBar)
{
    return std::clamp(lambdaBar, 0.8, 4.0);
}

// root = √(Ry/E).
inline WallValues wall(const Plate &plate, double root, double limit)
{
    // u = (width/t)·√(Ry/E)/λ̄u with one division (a catalogue's checks wait on the divider);
    // λ̄ = u·λ̄u is the same number to the last digits the sheet prints.
    WallValues w;
    w.plate = plate;
    w.limit = limit;
    w.u = plate.width > 0.0 ? plate.width * root / (plate.t * limit) : 0.0;
    w.lambdaBar = w.u * limit;
    w.made = true;
    return w;
}

inline double rootOf(double Ry, double root)
{
    return root > 0.0 ? root : std::sqrt(Ry / elasticModulus);
}

// The first dimension of the walls that the profile lacks, or nullptr.
inline const char *missingOf(const Profile &p, const Plate &web, const Plate &outstand)
{
    if (!std::isfinite(web.width) || !std::isfinite(outstand.width))
        return detail::radiusName(p.walls);
    if (!(outstand.t > 0.0) || !(web.t > 0.0 || web.width == 0.0))
        return "s";
    return nullptr;
}

inline Plate webPlate(const Profile &p)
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
        return {p.h - 2.0 * detail::cornerOf(p), p.s};
    default:
        return {};
    }
}

inline Plate outstandPlate(const Profile &p)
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
        return {p.b - 2.0 * detail::cornerOf(p), p.s};
    default:
        return {};
    }
}

inline double lambdaUwIBeam(double lambdaBar)
{
    if (lambdaBar <= 2.0)
        return 1.30 + 0.15 * lambdaBar * lambdaBar;
    return std::min(2.3, 1.20 + 0.35 * lambdaBar);
}

inline double lambdaUwRolledChannel(double lambdaBar)
{
    if (lambdaBar <= 1.0)
        return 1.2;
    return std::min(1.6, 1.0 + 0.2 * lambdaBar);
}

inline double lambdaUwBentChannel(double lambdaBar)
{
    if (lambdaBar <= 0.8)
        return 1.0;
    return std::min(1.6, 0.85 + 0.19 * lambdaBar);
}

inline double lambdaUwTee(double lambdaBar, double bOverHef)
{
    const double ratio = std::clamp(bOverHef, 1.0, 2.0);
    return (0.40 + 0.07 * detail::held(lambdaBar)) * (1.0 + 0.25 * std::sqrt(2.0 - ratio));
}

inline double lambdaUf37(double lambdaBar)
{
    return 0.36 + 0.10 * detail::held(lambdaBar);
}

inline double lambdaUf38(double lambdaBar)
{
    return 0.43 + 0.08 * detail::held(lambdaBar);
}

inline double lambdaUf39(double lambdaBar)
{
    return 0.40 + 0.07 * detail::held(lambdaBar);
}

inline double compressionWebLimit(WallFamily family, double lambdaBar, double bOverHef)
{
    switch (family) {
    case WallFamily::IBeam:
        return detail::lambdaUwIBeam(lambdaBar);
    case WallFamily::RolledChannel:
    case WallFamily::RectTube:
        return detail::lambdaUwRolledChannel(lambdaBar);
    case WallFamily::BentChannel:
        return detail::lambdaUwBentChannel(lambdaBar);
    case WallFamily::Tee:
        return detail::lambdaUwTee(lambdaBar, bOverHef);
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

inline double compressionOutstandLimit(WallFamily family, double lambdaBar)
{
    switch (family) {
    case WallFamily::IBeam:
    case WallFamily::Tee:
        return detail::lambdaUf37(lambdaBar);
    case WallFamily::RolledChannel:
    case WallFamily::BentChannel:
    case WallFamily::UnequalAngle:
        return detail::lambdaUf38(lambdaBar);
    case WallFamily::EqualAngle:
        return detail::lambdaUf39(lambdaBar);
    case WallFamily::RectTube: // the b side is a web of table 9
        return detail::lambdaUwRolledChannel(lambdaBar);
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

#if defined(__GNUC__)
[[gnu::always_inline]]
#endif
inline WallsValues
compressionWalls(const Profile &p, double lambdaBar, double Ry, double N, double gammaC, double root)
{
    WallsValues v;
    v.lambdaBar = lambdaBar;
    if (p.walls == WallFamily::RoundTube) {
        v.tube = true;
        if (!(std::isfinite(p.h) && p.s > 0.0))
            v.missing = "s";
        else
            v.tubeWall = tubeWall(p, Ry, N * 10.0 / p.A, gammaC, lambdaBar);
        return v;
    }
    if (!detail::hasWalls(p.walls))
        return v;
    const Plate web = detail::webPlate(p), outstand = detail::outstandPlate(p);
    if ((v.missing = detail::missingOf(p, web, outstand)))
        return v;
    root = detail::rootOf(Ry, root);
    if (web.width != 0.0 || web.t != 0.0)
        v.web = detail::wall(web, root,
                             p.walls == WallFamily::Tee
                                 ? detail::lambdaUwTee(lambdaBar, web.width > 0.0 ? p.b / web.width : 2.0)
                                 : detail::compressionWebLimit(p.walls, lambdaBar, 1.0));
    v.outstand = detail::wall(outstand, root, detail::compressionOutstandLimit(p.walls, lambdaBar));
    return v;
}

} // namespace detail
} // namespace design
