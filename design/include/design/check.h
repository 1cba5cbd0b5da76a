#pragma once

// Checks of a steel member to СП 16.13330.2017 (deflection to СП 20.13330): axial
// compression, axial tension and bending about x, for one catalogue profile. Standard C++
// only. Every check is computed here, once: the table tool, the selection window and the
// card's sheet only format the Result.
//
// Units: forces kN, moments kN·m, lengths of the member m, profile values in catalogue
// units (cm, cm², cm³, cm⁴; plate dimensions and thickness mm), stresses MPa.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "design/coefficients.h"
#include "design/member.h"
#include "design/steel.h"
#include "design/walls.h"
#include "sections/builtup.h"
#include "sections/row.h"

namespace design {

// How a profile behaves in the checks.
enum class Shape { IBeam, Channel, Angle, Tee, CSection, ZSection, RoundTube, RectTube };

// 'a', 'b', 'c'.
char sectionTypeLetter(SectionType type);

// The values the checks read from one profile. A value the profile lacks is NaN; the
// check then reports the profile as not checked.
struct Profile {
    Shape shape = Shape::IBeam;
    Product product = Product::Shaped;
    bool rolledIBeam = false;                  // an I-beam of a rolled standard: type a about x when h > 500 mm
    double thickness = 0.0;                    // mm, the steel table's t: flange (angles: leg) or wall
    double h = 0.0, b = 0.0, s = 0.0, t = 0.0; // mm; s the web or wall, t the flange
    double A = 0.0, P = 0.0;                   // cm², kg/m
    double Ix = 0.0, Iy = 0.0, It = 0.0;       // cm⁴
    double Wx = 0.0, Sx = 0.0;                 // cm³; Wx the smaller where they differ
    double ix = 0.0, iy = 0.0;                 // cm
    double imin = 0.0;                         // cm, angles and Z sections; 0 for the rest
    double iOne = 0.0; // cm, a built-up section's one-profile radius that spaces its packing plates; 0: one profile
    bool builtUp() const { return iOne > 0.0; }

    // The walls (design/walls.h): the family, and the radii the flat widths are worked from,
    // mm: rho the rolled root radius (R where the table has it, else r), bendRadius the bent
    // profiles' inner radius R, outerRadius the hollow sections' outer corner radius.
    WallFamily walls = WallFamily::IBeam;
    double rho = 0.0, bendRadius = 0.0, outerRadius = 0.0;
    // A bent table rolled from some grades only (ГОСТ 8278, 13229): the numbers of its first
    // and last grade, 255 and 375 for С255–С375; 0 for a table of any grade.
    int steelFrom = 0, steelTo = 0;
};

// The profile of a stored row: its section's family and standard from the section table,
// its values from the row, and imin from the sections engine for angles and Z sections.
// Empty when the row belongs to no section of the table or has no delivered geometry
// where imin is needed.
std::optional<Profile> rowProfile(const catalogue::Catalogue &store, std::size_t row);

// Every stored row's profile, in stored order (for checking many rows with one Member).
std::vector<std::optional<Profile>> catalogueProfiles(const catalogue::Catalogue &store);

// The profile of a geometry typed or drawn by hand, from the sections engine. section: the
// catalogue section it belongs to (its number), 0 when none; it decides ГОСТ Р 57837, the
// rolled standards and the rule of It (EN 10365 I-beams: with the root fillets). Throws
// std::invalid_argument like sections::sectionValues.
Profile geometryProfile(sections::Kind kind, const sections::Dimensions &dimensions, int section = 0);

// The profile of a built-up section, for the axial checks: the base profile's class, plates
// and steel table, the pair's values, iOne. A T of two angles buckles as a tee (type c about x
// and y, no axis of a single angle); a cross keeps its least axis as an angle does. Sx is
// missing (the pair's shear is not checked). Throws std::invalid_argument like
// sections::builtUpValues.
Profile builtUpProfile(const sections::BuiltUp &pair, int section = 0);

enum class CheckId {
    CompressionStrength, // п. 7.1.1
    TensionStrength,     // п. 7.1.1
    Stability,           // п. 7.1.3
    Slenderness,         // п. 10.4.1, compressed members
    TensionSlenderness,  // п. 10.4.2, tensioned members
    BendingStrength,     // п. 8.2.1
    Shear,               // п. 8.2.1
    LateralTorsional,    // п. 8.4.1, Annex Ж
    Deflection,          // СП 20.13330, table Д.1
    Web,                 // п. 7.3.2, table 9: a compressed member's web (tubes: the h side)
    Flange,              // п. 7.3.8, table 10: a compressed member's flange outstand
    TubeSide,            // п. 7.3.2, table 9: a compressed hollow section's b side
    BeamWeb,             // п. 8.5.1, 8.5.9: a beam's web (hollow sections: the h side)
    BeamFlange,          // п. 8.5.18: a beam's compressed flange (hollow sections: the b side)
    TubeWall,            // п. 11.2.1, 11.2.2: the wall of a round tube
    BeamColumnStrength,  // п. 9.1.1, formula (106)
    InPlaneStability,    // п. 9.2.2, formula (109)
    OutOfPlaneStability, // п. 9.2.4, formula (111)
    BeamColumnWeb,       // п. 9.4, table 22
    BeamColumnFlange,    // п. 9.4, formula (132)
};
// The last of CheckId: every check from CompressionStrength to it has a key, a name, a sheet
// block and a column (the completeness test holds them). A new check moves it.
inline constexpr CheckId lastCheck = CheckId::BeamColumnFlange;

// A short Latin key for tables and scripts: strength, stability, slenderness, bending,
// shear, ltb, deflection, web, flange, wall (both strengths are "strength", a tube's b side
// "flange").
std::string_view checkKey(CheckId id);
// The Russian name with its clause: "Устойчивость при центральном сжатии, п. 7.1.3".
std::string_view checkName(CheckId id);

// Flexural buckling about one axis (п. 7.1.3). Every field is 0 (axis '\0') until the axis
// is worked out.
struct Buckling {
    double length = 0.0;            // effective length, m
    double i = 0.0;                 // radius of gyration, cm
    double lambda = 0.0;            // λ = l/i
    double lambdaBar = 0.0;         // λ̄ = λ·√(Ry/E)
    double alpha = 0.0, beta = 0.0; // of the type
    double delta = 0.0;             // δ of formula (9); 0 where φ = 7.6/λ̄²
    double phi = 0.0;
    char axis = '\0'; // 'x', 'y', or 'v' (the minimum principal axis)
    SectionType type = SectionType::A;
    bool elastic = false; // φ = 7.6/λ̄² (λ̄ at or past the type's node)
};

// A tensioned member's axes hold λ only (length, i, lambda), for its slenderness limit.
struct StabilityValues {
    std::array<Buckling, 3> axes; // x, y, then v for angles and Z sections
    std::size_t axisCount = 0;
    double phi = 0.0;       // the smallest
    char governingAxis = 0; // its axis
};

struct SlendernessValues {
    double lambdaMax = 0.0; // the largest λ of the axes
    double lambdaU = 0.0;
    const PurposeRow *purpose = nullptr; // the row λu was taken from; nullptr: typed
    double alpha = 0.0;                  // α of table 32 (N/(φ·A·Ry·γc), no lower than 0.5) for a row with α
};

struct ShearValues {
    double tau = 0.0; // MPa
    double tw = 0.0;  // mm, the thickness taking the shear; 0 for round tubes (τ = 2Q/A)
    double Rs = 0.0;  // MPa
};

struct LateralTorsionalValues {
    double lb = 0.0;    // m
    double alpha = 0.0; // 1.54·(It/Iy)·(lb/h)², held within 0.1 … 400
    double psi = 0.0;   // table Ж.1
    double phi1 = 0.0;  // ψ·(Iy/Ix)·(h/lb)²·E/Ry, × 0.7 for channels
    double phiB = 0.0;
};

// How the two profiles of a pair are joined: packing plates at most factor·i₁ apart.
struct PackingPlates {
    double factor = 0.0;  // packingPlatesCompression or packingPlatesTension
    double iOne = 0.0;    // cm
    double spacing = 0.0; // cm, factor·i₁
};

struct DeflectionValues {
    double f = 0.0;     // mm
    double limit = 0.0; // mm, L/n
    double n = 0.0;
};

// The steel a profile was checked with.
struct SteelUsed {
    std::string_view grade;                          // empty: Ry typed by the user
    std::string_view table;                          // "В.5"; empty when typed
    double t = 0.0;                                  // mm, the thickness the row was chosen by
    double Ryn = 0.0, Run = 0.0, Ry = 0.0, Ru = 0.0; // MPa; only Ry when typed
    double Rs = 0.0;                                 // 0.58·Ry
    int agreement = 0;                               // of the row; 0 when typed
};

struct BeamColumnResult; // design/beamcolumn.h

// One check's outcome: demand ÷ capacity.
struct CheckOutcome {
    CheckId id;
    double utilisation;
};

struct Result {
    // False when the profile could not be checked; notChecked then says why, in Russian
    // ("не проверено: С345 не имеет Ry для t = 45 мм в таблице В.5"), utilisation is NaN
    // and there are no checks.
    bool checked = false;
    std::string notChecked;

    SteelUsed steel;

    // The checks made, in a fixed order per kind: as many as the kind makes.
    std::vector<CheckOutcome> outcomes;
    std::span<const CheckOutcome> checks() const { return outcomes; }
    // The outcome of one check; nullptr when it was not made.
    const CheckOutcome *find(CheckId id) const;

    double utilisation = 0.0; // the largest; NaN when not checked
    CheckId governing = CheckId::CompressionStrength;
    bool passes() const { return checked && utilisation <= 1.0; }

    // Intermediate values of the checks made (others stay default).
    StabilityValues stability;
    SlendernessValues slenderness;
    ShearValues shear;
    LateralTorsionalValues lateralTorsional;
    DeflectionValues deflection;
    PackingPlates packing; // a built-up section's; zero for one profile
    WallsValues walls;     // compression and bending
    // A beam-column's whole working (design/beamcolumn.h); null for the other kinds.
    std::shared_ptr<const BeamColumnResult> beamColumn;

    // What is not checked for this member and profile ("Не проверяется: …"), and notes on
    // how the checks were made (gross section, the form of table Ж.1, one transcription of
    // the steel table), in Russian, in a fixed order. Empty when not checked.
    std::vector<std::string_view> notCheckedList() const;
    std::vector<std::string_view> notes() const;

    // Bits of the texts above, in check.cpp's table of remarks.
    std::uint32_t notCheckedMask = 0;
    std::uint32_t noteMask = 0;
};

// Checks one profile. A built-up section is not checked as a kind pairs do not take
// (pairNotTaken says why); checked, its Result holds the packing plates' spacing. Throws
// std::invalid_argument when memberProblems(member) is not empty.
Result check(const Profile &profile, const Member &member);

// check()'s verdict alone: whether the profile was checked, its utilisation and the check
// that governs, equal to the Result's, without the intermediate values and texts. For
// deciding which of many profiles pass; check() then gives the working of those shown.
struct Verdict {
    bool checked = false;
    double utilisation = std::numeric_limits<double>::quiet_NaN();
    CheckId governing = CheckId::CompressionStrength;
    bool passes() const { return checked && utilisation <= 1.0; }
};

// Throws like check().
Verdict verdict(const Profile &profile, const Member &member);

// Every profile's verdict, in order; an empty profile is not checked. Throws like check().
std::vector<Verdict> verdicts(std::span<const std::optional<Profile>> profiles, const Member &member);

// Checks a stored row: check(*rowProfile(...)), or not checked when it has no profile.
Result check(const catalogue::Catalogue &store, std::size_t row, const Member &member);

// The section type about x and y the checks use for a profile when the member does not
// choose one (table 7 of the code as commonly applied).
SectionType defaultSectionType(const Profile &profile, char axis);

// φ of formulas (8)–(9) for λ̄ ≥ 0 (п. 7.1.3); NaN for a negative or NaN λ̄.
double bucklingPhi(double lambdaBar, SectionType type);

// Flexural buckling about one axis; length in m, i in cm, Ry in MPa.
Buckling buckling(char axis, double length, double i, double Ry, SectionType type);

// ψ of table Ж.1 (2017 form, no restraint within the span) at α (not clamped here).
double psiOfAlpha(double alpha, LoadKind load, Flange flange);

// φb from φ1 (Annex Ж): φ1 up to 0.85, else min(1, 0.68 + 0.21·φ1).
double phiBOfPhi1(double phi1);

// α of Annex Ж for I-beams and channels, 1.54·(It/Iy)·(lb/h)², held within 0.1 … 400; It and
// Iy in cm⁴, lb and h in mm.
double ltbAlpha(double It, double Iy, double lb, double h);

// φ1 of Annex Ж: ψ·(Iy/Ix)·(h/lb)²·E/Ry, × 0.7 for a channel; Iy and Ix in cm⁴, h and lb in
// mm, Ry in MPa.
double ltbPhi1(double psi, double Iy, double Ix, double h, double lb, double Ry, bool channel);

// τ of п. 8.2.1, formula (42): Q·S/(I·tw), MPa; Q kN, S cm³, I cm⁴, tw mm.
double shearStress(double Q, double S, double I, double tw);
// The largest τ of a round tube, 2·Q/A, MPa; Q kN, A cm².
double roundTubeShearStress(double Q, double A);

// A simply supported span's deflection at mid-span, mm (СП 20.13330, Annex Д): under a
// uniform load q (kN/m), 5·q·L⁴/(384·E·I); under a load P (kN) at mid-span, P·L³/(48·E·I);
// L in m, I in cm⁴.
double uniformLoadDeflection(double q, double L, double I);
double pointLoadDeflection(double P, double L, double I);

// The packing plates' largest spacing factor for a kind: 40 in compression, 80 in tension;
// 0 for a kind pairs do not take.
double packingPlateFactor(MemberKind kind);

// Whether a pair is a T of two angles, the section γc = trussWebGammaC may be taken for.
bool isTeeOfAngles(sections::Arrangement arrangement);
// Whether a pair of this arrangement may take the truss web member's γc as this kind: a T of
// two angles in compression.
bool trussWebGammaCApplies(sections::Arrangement arrangement, MemberKind kind);

} // namespace design
