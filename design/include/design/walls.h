#pragma once

// Local buckling of a profile's walls to СП 16.13330.2017: the flat widths of webs, flange
// outstands and tube walls per family, the limits of tables 9 and 10 (п. 7.3), of п. 8.5 for
// beams and the shell check of round tubes (п. 11.2). One function per equation, named by
// its symbol; check.cpp makes their ratios checks. Standard C++ only.
//
// Units: plate dimensions mm, stresses MPa, slendernesses dimensionless.

#include <string_view>

namespace design {

struct Profile;

// How a profile's walls are read and limited. A pair of profiles keeps its single profile's
// family: its walls are that profile's.
enum class WallFamily : unsigned char {
    IBeam,         // every I-beam standard, welded or rolled
    RolledChannel, // sloped and parallel flanges, UPN, UPE
    BentChannel,   // ГОСТ 8278
    EqualAngle,
    UnequalAngle,
    Tee,
    RectTube,  // square and rectangular hollow sections
    RoundTube, // the shell check of п. 11.2
    CSection,  // not checked: designed to the code of thin cold-formed sections
    ZSection,  // idem
};

// A flat plate of a wall: its width (h_ef or b_ef) and thickness, mm. width 0: the family
// has no such wall; NaN: the profile lacks a dimension it is worked from.
struct Plate {
    double width = 0.0;
    double t = 0.0;
};

// The web (tees: the stem; hollow sections: the h side) and the flange outstand (hollow
// sections: the b side) of a profile, by its family's table in docs/checks.md.
Plate webPlate(const Profile &p);
Plate outstandPlate(const Profile &p);

// λ̄ of a plate, (width/t)·√(Ry/E) (п. 7.3.2, п. 7.3.8); 0 for a plate of no width.
double plateLambdaBar(const Plate &plate, double Ry);

// Table 9 (п. 7.3.2), λ̄uw of the web of a centrally compressed member at the member's λ̄.
double lambdaUwIBeam(double lambdaBar);                // 1.30 + 0.15λ̄² (λ̄ ≤ 2), 1.20 + 0.35λ̄, ≤ 2.3
double lambdaUwRolledChannel(double lambdaBar);        // 1.2 (λ̄ ≤ 1), 1.0 + 0.2λ̄, ≤ 1.6; hollow sections too
double lambdaUwBentChannel(double lambdaBar);          // 1.0 (λ̄ ≤ 0.8), 0.85 + 0.19λ̄, ≤ 1.6
double lambdaUwTee(double lambdaBar, double bOverHef); // (0.40 + 0.07λ̄)(1 + 0.25·√(2 − b/h_ef))

// Table 10 (п. 7.3.8), λ̄uf of a flange outstand; λ̄ held within 0.8 … 4.
double lambdaUf37(double lambdaBar); // I-beams and tees: 0.36 + 0.10λ̄
double lambdaUf38(double lambdaBar); // channels and unequal angles: 0.43 + 0.08λ̄
double lambdaUf39(double lambdaBar); // equal angles: 0.40 + 0.07λ̄

// The limits of a family in compression; NaN where the family has no such wall.
double compressionWebLimit(WallFamily family, double lambdaBar, double bOverHef);
double compressionOutstandLimit(WallFamily family, double lambdaBar);

// п. 8.5.1, 8.5.9: a rolled beam's web needs neither stiffeners nor a stability check up to
// λ̄w = 3.2.
inline constexpr double lambdaUwBending = 3.2;
// п. 8.5.18: the compressed flange of a beam at σc (≤ Ry): formula (97) for I-beams and
// channels, 0.5·√(Ry/σc); formula (98) for the b side of hollow sections, 1.5·√(Ry/σc).
double lambdaUf97(double Ry, double sigmaC);
double lambdaUf98(double Ry, double sigmaC);

// п. 11.2.2: a round tube's wall needs no check up to r/t = (π/2)·√(E/Ry).
double rOverTNoCheck(double Ry);
// п. 11.2.1: with λ̄ ≥ 0.65 a compressed tube's r/t must not exceed π·√(E/Ry).
double rOverTMax(double Ry);
// Formula (155): ψ = 0.97 − (0.00025 + 0.95·Ry/E)·r/t, for r/t ≤ 300.
double psi155(double rOverT, double Ry);
// Table 34: c at r/t, linear between its rows, 0.22 up to 100 and 0.06 from 2500.
double cTable34(double rOverT);
// п. 11.2.1: σcr1, the smaller of ψ·Ry (r/t ≤ 300 only) and c·E·t/r.
double sigmaCr1(double rOverT, double Ry);

// One wall's check: λ̄ of the wall, its limit and u = λ̄/λ̄u. made: the check applies.
struct WallValues {
    Plate plate;
    double lambdaBar = 0.0;
    double limit = 0.0;
    double u = 0.0;
    bool made = false;
};

// A round tube's wall (п. 11.2). needed: r/t above rOverTNoCheck; then σ1, ψ (0 past
// r/t = 300), c, σcr1 and u; rOverTMax is set where the member's λ̄ ≥ 0.65, and u is then the
// larger of the two ratios.
struct TubeWallValues {
    double r = 0.0, t = 0.0, rOverT = 0.0; // mm; r = (D − s)/2
    double noCheck = 0.0;                  // (π/2)·√(E/Ry)
    bool needed = false;
    double sigma1 = 0.0, psi = 0.0, c = 0.0, sigmaCr1 = 0.0; // MPa
    double rOverTMax = 0.0;                                  // π·√(E/Ry); 0 when not required
    double u = 0.0;
};

// The walls of one member. lambdaBar: the member's largest λ̄ (compression); sigmaC: the
// beam's σc = M/(Wx·γc) held at Ry (bending).
struct WallsValues {
    double lambdaBar = 0.0;
    double sigmaC = 0.0;
    WallValues web, outstand;
    bool tube = false; // a round tube: the wall below, no web or outstand
    TubeWallValues tubeWall;
    // The first dimension the walls need and the profile lacks ("ρ", "R", "R_outer", "s"), or
    // nullptr; the other values are then not worked out.
    const char *missing = nullptr;
};

// The walls of a centrally compressed member: lambdaBar its largest λ̄, N in kN (a round
// tube's σ1 = N/A). root: √(Ry/E) as the caller has it (0: worked out here).
WallsValues compressionWalls(const Profile &p, double lambdaBar, double Ry, double N, double gammaC, double root = 0.0);
// The walls of a beam bent about x by M, kN·m (σ = M/Wx).
WallsValues bendingWalls(const Profile &p, double Ry, double M, double gammaC, double root = 0.0);

// Why a member of this family cannot be checked, in Russian without "не проверено: ";
// empty when it can. compression / bending: the member's kind (tension has no walls);
// lateral: l_b was given.
std::string_view wallsNotCovered(WallFamily family, bool compression, bool bending, bool lateral);

// Whether wallsNotCovered is empty, without a call: the checks ask it of every row.
inline bool wallsCovered(WallFamily family, bool compression, bool bending)
{
    switch (family) {
    case WallFamily::CSection:
    case WallFamily::ZSection:
        return !compression && !bending;
    case WallFamily::EqualAngle:
    case WallFamily::UnequalAngle:
    case WallFamily::Tee:
        return !bending;
    default:
        return true;
    }
}

} // namespace design
