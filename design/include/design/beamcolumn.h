#pragma once

// Members compressed with bending about x in the web plane (section 9 of СП 16.13330.2017),
// for doubly symmetric I-beams: one function per formula of the code, and beamColumn(), the
// whole check of one profile with every intermediate value. Standard C++ only.
//
// Units as in check.h: forces kN, moments kN·m, member lengths m, profile values in
// catalogue units (cm, cm², cm³, cm⁴), plate dimensions mm, stresses MPa. Eccentricities
// are in cm, so that m = e·A/Wx needs no factor.

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "design/check.h"
#include "design/purpose.h"
#include "sections/row.h"

namespace design {

// ---- Table Д.3: φe ----

// The table as printed, generated at build time from design/sp16-phi-e.csv (two
// transcriptions of the 2017 text agree in every printed cell).
struct PhiETable {
    std::span<const double> lambdaBars; // the rows' λ̄, ascending (0.5 … 9)
    std::span<const double> mEfs;       // the columns' m_ef, ascending (0.1 … 20)
    std::span<const short> cells;       // φe×1000 row by row; 0 where the table prints none

    // φe (not ×1000) of a cell; none where the table prints none or past its edges.
    std::optional<double> at(std::size_t row, std::size_t column) const;
};
PhiETable phiETable();

// One of the four cells that φe is interpolated from.
struct PhiECell {
    double lambdaBar = 0.0, mEf = 0.0;                      // the cell's row and column
    double phiE = std::numeric_limits<double>::quiet_NaN(); // NaN: the table prints none
    double weight = 0.0;                                    // its share of φe
};

enum class PhiEMiss {
    None,
    LambdaAbove, // λ̄ > 9, past the last row
    MEfAbove,    // m_ef > 20, past the last column
    NoCell,      // a cell with weight that the table does not print
};

// φe of table Д.3 by bilinear interpolation (п. 9.2.2). λ̄ below the first row takes the first
// row, m_ef below the first column the first column; nothing is extrapolated past the last
// row or column or into a cell the table does not print. A cell without weight need not be
// printed (a value on a row or a column of the table).
struct PhiE {
    double lambdaBar = 0.0, mEf = 0.0;         // as asked
    double lambdaBarUsed = 0.0, mEfUsed = 0.0; // held at the first row and column from below
    // lower λ̄ with lower and upper m_ef, then upper λ̄ with lower and upper m_ef; empty (all
    // 0) when λ̄ or m_ef is past the table.
    std::array<PhiECell, 4> cells{};
    PhiEMiss miss = PhiEMiss::None;
    double phiE = std::numeric_limits<double>::quiet_NaN(); // NaN unless found()
    bool found() const { return miss == PhiEMiss::None; }
};
PhiE phiE(double lambdaBar, double mEf);

// ---- Table Д.2, type 5: η ----

// The rows of type 5 (an I-section bent in the web plane) by A_f/A_w.
inline constexpr std::array<double, 3> etaRows = {0.25, 0.5, 1.0};

// A_f/A_w = b·t/((h − 2t)·s), plates in mm.
double afAw(double b, double t, double h, double s);

// η of one row of type 5 (row: an index into etaRows), λ̄ = λ̄x:
// 0.25: 1.45 − 0.05m − 0.01(5 − m)λ̄ for λ̄ ≤ 5 and m ≤ 5, otherwise 1.2;
// 0.5:  1.75 − 0.1m − 0.02(5 − m)λ̄ for λ̄ ≤ 5 and m ≤ 5, otherwise 1.25;
// 1.0:  1.90 − 0.1m − 0.02(6 − m)λ̄ for λ̄ ≤ 5 and m ≤ 5, 1.4 − 0.02λ̄ for λ̄ ≤ 5 and m > 5,
//       1.3 for λ̄ > 5.
// The table starts at m = 0.1; below it the formula of the row is used as it stands.
double etaType5Row(std::size_t row, double m, double lambdaBar);

// η of type 5 at A_f/A_w: linear between the rows, held within 0.25 … 1.0.
struct Eta {
    double afAw = 0.0;
    std::size_t lower = 0, upper = 0; // indices into etaRows; equal when held or on a row
    double weight = 0.0;              // the upper row's share
    double etaLower = 0.0, etaUpper = 0.0;
    double eta = 0.0;
};
Eta etaType5(double afAw, double m, double lambdaBar);

// ---- Out of the plane: c, п. 9.2.5 ----

// λ̄c = 3.14, where β of (112) starts to rise above 1.
inline constexpr double lambdaBarC = 3.14;

// α of (112): 0.7 for m_x ≤ 1, 0.65 + 0.05·m_x above.
double alphaOf112(double mx);

// β of (112): 1 for λ̄y ≤ 3.14, √(φc/φy) above; φc = φ at λ̄ = 3.14 of the same type.
double betaOf112(double lambdaBarY, SectionType typeY);

// Formula (112), m_x ≤ 5: c = β/(1 + α·m_x).
double c112(double mx, double alpha, double beta);

// ψ of table Ж.1 for a beam whose compressed flange is restrained at two or more points:
// 2.25 + 0.07α for α ≤ 40, 3.6 + 0.04α − 3.5·10⁻⁵α² above.
double psiRestrained(double alpha);

// φb of Annex Ж for formula (113): l_b = l_y, α = 1.54·(It/Iy)·(l_y/h)² held within 0.1 … 400,
// ψ = psiRestrained(α), φ1 = ψ·(Iy/Ix)·(h/l_y)²·E/Ry, φb = phiBOfPhi1(φ1). h in mm, l_y in m.
LateralTorsionalValues phiBRestrained(double Ix, double Iy, double It, double h, double ly, double Ry);

// Formula (113), m_x ≥ 10: c = 1/(1 + m_x·φy/φb).
double c113(double mx, double phiY, double phiB);

// Formula (114), 5 < m_x < 10: c = c5·(2 − 0.2m_x) + c10·(0.2m_x − 1).
double c114(double mx, double c5, double c10);

// c_max of (Д.1), (Д.2) for a doubly symmetric I-section (ω = 0.25, α = β = 0): with h the
// distance between the flanges' axes, ρ = (Ix + Iy)/(A·h²), μ = 8ω + 0.156·It·λy²/(A·h²),
// δ = 4ρ/μ, c_max = 2/(1 + δ + √((1 − δ)² + 16/μ·(e′/h)²)). λy = l_y/i_y (not λ̄).
struct CMax {
    double h = 0.0; // cm
    double rho = 0.0, mu = 0.0, delta = 0.0;
    double cMax = 0.0;
};
CMax cMax(double Ix, double Iy, double It, double A, double h, double lambdaY, double ePrime);

// ---- Strength, п. 9.1.1 ----

// Formula (106), elastic: u = N/(A·Ry·γc) + Mx/(Wx·Ry·γc).
double u106(double N, double Mx, double A, double Wx, double Ry, double gammaC);

// ---- Walls, п. 9.4 ----

// The walls of an I-beam (mm): the web h_ef = h − 2(t + ρ) of thickness s, the flange
// outstand b_ef = (b − s)/2 − ρ of thickness t, ρ the root radius. I-beams only: the walls
// of other families are worked out where the checks of those families are.
struct IBeamWalls {
    double hEf = 0.0, tw = 0.0;
    double bEf = 0.0, tf = 0.0;
};
IBeamWalls iBeamWalls(double h, double b, double s, double t, double rho);

// The walls from an I-beam's dimensions (ρ: the column "R" where the family has it, else
// "r"); none for another kind or a dimension missing.
std::optional<IBeamWalls> iBeamWalls(sections::Kind kind, const sections::Dimensions &dimensions);

// The walls of a stored row; none when it is not an I-beam or has no delivered geometry.
std::optional<IBeamWalls> rowIBeamWalls(const catalogue::Catalogue &store, std::size_t row);

// λ̄ of a wall: (width/thickness)·√(Ry/E).
double wallLambdaBar(double width, double thickness, double Ry);

// Table 9 (п. 7.3.2), the web of a centrally compressed I-beam: 1.30 + 0.15λ̄² for λ̄ ≤ 2,
// 1.20 + 0.35λ̄ above, at most 2.3.
double lambdaUwCompressedIBeam(double lambdaBar);

// Table 22, type 1, λ̄uw1: 1.3 + 0.15λ̄² for λ̄ < 2, 1.2 + 0.35λ̄ above, at most 3.1.
double lambdaUw1(double lambdaBar);

// The web's limit of a beam-column at m: from the table 9 value (m = 0) linearly to λ̄uw1
// (m = 1); λ̄uw1 for 1 ≤ m ≤ 10; linearly to 3.2, the limit in bending, from m = 10 to 20;
// 3.2 above.
double lambdaUwBeamColumn(double lambdaBar, double m);

// Formula (132), the flange outstand: 0.36 + 0.10λ̄ − 0.01·(1.5 + 0.7λ̄)·m with λ̄ held within
// 0.8 … 4 in both terms. Past m = 5 the code rises from the value at m = 5 to the bending
// limit of п. 8.5.18 at m = 20; the value at m = 5 is kept there (the smaller, so on the
// safe side).
double lambdaUf132(double lambdaBar, double m);

// ---- The whole check ----

struct BeamColumnMember {
    double N = 0.0;                          // kN, compression, > 0
    double Mx = 0.0;                         // kN·m, > 0: the largest along the member (п. 9.2.3)
    std::optional<double> MxOut;             // kN·m, Mx′ of п. 9.2.6 (the middle third); none: Mx. ≤ Mx
    double lx = 0.0, ly = 0.0;               // effective lengths, m
    double Ry = 0.0;                         // MPa, the profile's (the caller picks the steel row)
    double gammaC = 1.0;                     // 0 < γc ≤ 1.2
    std::optional<SectionType> typeX, typeY; // none: defaultSectionType
    // Slenderness: a typed λu, or the element's purpose (table 32, α with φe); at most one.
    std::optional<double> lambdaU;
    std::optional<Purpose> purpose;
};

// Everything wrong with the member, as memberProblems() reports (input: "N", "Mx", "MxOut",
// "lx", "ly", "Ry", "gammaC", "lambdaU", "purpose"); empty when beamColumn() accepts it.
std::vector<MemberProblem> beamColumnProblems(const BeamColumnMember &member);

// The checks, in the order they are made.
enum class BeamColumnCheck { Strength, InPlane, OutOfPlane, Slenderness, Web, Flange };

// "strength", "inplane", "outplane", "slenderness", "web", "flange".
std::string_view beamColumnCheckKey(BeamColumnCheck check);
// "Прочность, п. 9.1.1, формула (106)", …
std::string_view beamColumnCheckName(BeamColumnCheck check);

enum class CFormula { F112, F113, F114 };

struct BeamColumnResult {
    // False when the member could not be checked; notChecked then says why, in Russian, and
    // utilisation is NaN. The values worked out before that point are kept.
    bool checked = false;
    std::string notChecked;

    double utilisation = std::numeric_limits<double>::quiet_NaN(); // the largest u
    BeamColumnCheck governing = BeamColumnCheck::Strength;
    bool passes() const { return checked && utilisation <= 1.0; }

    // The utilisations of the checks made. uInPlane is absent for m_ef > 20 (actsAsBent),
    // uSlenderness without λu or purpose, uWeb and uFlange without the walls.
    std::optional<double> uStrength, uInPlane, uOutOfPlane, uSlenderness, uWeb, uFlange;

    // Flexural buckling about x and y (п. 7.1.3), for λ̄, φx (φe's cap) and φy.
    Buckling x, y;

    // In the plane, formula (109).
    double e = 0.0;          // cm, Mx/N
    double m = 0.0;          // e·A/Wx
    Eta eta;                 // with A_f/A_w and the row(s) used
    double mEf = 0.0;        // η·m
    bool actsAsBent = false; // m_ef > 20: (109) not made (п. 9.2.2)
    PhiE phiE;               // the table's value and its four cells
    double phiEUsed = 0.0;   // min(φe, φx)
    bool phiECappedByPhiX = false;

    // Out of the plane, formula (111).
    double MxOut = 0.0;       // kN·m, Mx′ used
    bool MxOutRaised = false; // Mx′ given or taken below Mx/2, raised to Mx/2
    double ePrime = 0.0;      // cm, Mx′/N
    double mx = 0.0;          // e′·A/Wx
    CFormula cFormula = CFormula::F112;
    double alpha = 0.0, beta = 0.0; // of (112) at m_x (F112) or at 5 (F114); 0 for F113
    double c5 = 0.0, c10 = 0.0;     // (112) at 5 and (113) at 10; F114 only
    LateralTorsionalValues phiB;    // for (113): F113 and F114
    double phiC = 0.0;              // φ at λ̄ = 3.14, type about y
    double cFormulaValue = 0.0;     // c of the formula, before the bounds
    bool cBoundedByOne = false;
    bool cMaxApplies = false; // λ̄y > 3.14
    CMax cMax;                // when cMaxApplies
    bool cMaxBounds = false;  // c_max < c of the formula (and < 1)
    double c = 0.0;

    // Slenderness (п. 10.4.1), when λu or a purpose is given.
    double lambdaMax = 0.0; // the larger of λx, λy
    double lambdaU = 0.0;
    double slendernessAlpha = 0.0; // α of table 32 with φe (purpose rows with α only)
    const PurposeRow *purpose = nullptr;

    // Walls (п. 9.4), λ̄ = λ̄x, m as above.
    std::optional<IBeamWalls> walls;
    double lambdaW = 0.0, lambdaUw = 0.0;
    double lambdaF = 0.0, lambdaUf = 0.0;
    bool flangeHeldAtMFive = false; // m > 5: λ̄uf at m = 5

    // What is not checked for this member ("Не проверяется: …") and how the checks were made,
    // in Russian, in a fixed order.
    std::vector<std::string_view> notCheckedList;
    std::vector<std::string_view> notes;
};

// Checks one profile as a member compressed with bending about x. walls: the I-beam's walls
// (iBeamWalls); none leaves the member not checked, since the walls apply. Throws
// std::invalid_argument when beamColumnProblems(member) is not empty. Any profile but an
// I-beam is not checked.
BeamColumnResult beamColumn(const Profile &profile, const std::optional<IBeamWalls> &walls,
                            const BeamColumnMember &member);

} // namespace design
