/*
 * Checks an I-beam member under axial compression N and bending Mx about x: strength by (106),
 * in-plane stability with φe from table Д.3, out-of-plane stability with c, limiting slenderness,
 * and local buckling of the web and the flange. beamColumn first rejects invalid inputs by
 * throwing the first problem that inspect reports. It then declines non-I-beams and profiles that
 * lack a needed property. Otherwise it fills every intermediate value into one BeamColumnResult,
 * keeping only the first reason a check cannot be made, and picks the governing check only when no
 * such reason arose. The helpers for tables Д.2 and Д.3, for c, c_max and φb, and for the wall
 * limits are public, so a sheet can show each step.
 */
#include "design/beamcolumn.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "sections/format.h"
#include "shapes/rowshape.h"

namespace design {
namespace {

// Marks a Д.3 corner that has no value in PhiECell::phiE.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Rejects NaN and ±∞ as well as zero and negatives, so one test covers absent or broken profile
// data.
bool positive(double v)
{
    return std::isfinite(v) && v > 0.0;
}

// The bracket [lower, lower + 1] of an ascending axis around v ≥ axis.front(), and the upper
// one's weight; v at the last value takes the last bracket with weight 1.
struct Bracket {
    std::size_t lower;
    double weight;
};

// The lower index stops at size − 2, so the bracket always has an upper neighbour. For the axis
// {0.5, 1, 1.5} and v = 1.2, the loop stops at i = 1 and the weight is (1.2 − 1)/0.5 = 0.4.
Bracket bracket(std::span<const double> axis, double v)
{
    std::size_t i = 0;
    while (i + 2 < axis.size() && axis[i + 1] <= v)
        ++i;
    // A v below axis.front() would give a negative weight; phiE raises both of its coordinates to
    // the front first.
    return {i, (v - axis[i]) / (axis[i + 1] - axis[i])};
}

// The texts of BeamColumnResult::notCheckedList and ::notes.
constexpr std::string_view notCheckedElastic =
    "Прочность с учётом пластических деформаций (формула (105)): принята упругая формула (106)";
constexpr std::string_view notCheckedBiaxial = "Изгиб в двух плоскостях (п. 9.2.9)";
constexpr std::string_view notCheckedEndMoments =
    "Расчётный момент по концевым моментам (п. 9.2.3, табл. Д.5 и 20): Mx принят, как задан";
constexpr std::string_view notCheckedNoLambdaU = "Предельная гибкость (λu и назначение элемента не заданы)";
constexpr std::string_view notCheckedNet = "Ослабление сечения отверстиями (сечение нетто)";
constexpr std::string_view noteActsAsBent =
    "m_ef > 20: элемент рассчитывается как изгибаемый, устойчивость в плоскости действия момента "
    "(формула (109)) не проверяется (п. 9.2.2)";
constexpr std::string_view notePhiECapped = "φe принят не выше φx";
constexpr std::string_view noteMxOutRaised = "Mx′ принят не менее Mx/2 (п. 9.2.6)";
constexpr std::string_view noteCMax = "c ограничен значением c_max (формулы (Д.1), (Д.2))";
constexpr std::string_view noteWebNoReduction =
    "Стенка сверх предела не допускается: приведённое сечение (п. 7.3.6) не используется (в запас)";
constexpr std::string_view noteFlangeAtFive =
    "m > 5: λ̄uf принята при m = 5, без роста к пределу изгибаемого элемента (в запас)";
constexpr std::string_view noteAlphaWithoutPhiE =
    "φe нет (m_ef > 20): α табл. 32 принят равным 1, наименьшая λu (в запас)";
constexpr std::string_view noteTableD3 = "φe по табл. Д.3: две выписки совпадают; значения не экстраполируются";
constexpr std::string_view noteFormulas =
    "η (табл. Д.2), c (формулы (112)–(114)), c_max (Д.1), (Д.2) и пределы табл. 22 и формулы (132) — по одной "
    "выписке: сверить с официальным текстом";

// Every rule on the member's inputs, once: report(input, symbol, text).
template <typename Report> void inspect(const BeamColumnMember &m, Report &&report)
{
    // Each rule reports the input's field name, the symbol shown to the user and the reason. A
    // single list serves both beamColumnProblems and the throw in beamColumn.
    constexpr std::string_view mustBePositive = "должно быть больше нуля";
    if (!positive(m.N))
        report("N", "N", mustBePositive);
    if (!positive(m.Mx))
        report("Mx", "Mx", mustBePositive);
    // The upper bound on Mx′ is tested only when Mx′ itself is valid and Mx is positive, so one
    // bad input yields one message, not two.
    if (m.MxOut && !(std::isfinite(*m.MxOut) && *m.MxOut >= 0.0))
        report("MxOut", "Mx′", "должно быть не меньше нуля");
    else if (m.MxOut && positive(m.Mx) && *m.MxOut > m.Mx)
        report("MxOut", "Mx′", "не может быть больше Mx");
    if (!positive(m.lx))
        report("lx", "lx", mustBePositive);
    if (!positive(m.ly))
        report("ly", "ly", mustBePositive);
    if (!(positive(m.Ry) && m.Ry <= 1000.0))
        report("Ry", "Ry", "должно быть больше нуля и не больше 1000 МПа");
    if (!(positive(m.gammaC) && m.gammaC <= 1.2))
        report("gammaC", "γc", "должно быть больше нуля и не больше 1.2");
    if (m.lambdaU && !positive(*m.lambdaU))
        report("lambdaU", "λu", mustBePositive);
    // A typed λu and a purpose are mutually exclusive. A purpose alone must be a table 32 row,
    // because table 33 covers tensioned members.
    if (m.lambdaU && m.purpose)
        report("purpose", "λu", "задайте λu или назначение элемента, не оба");
    else if (m.purpose && !purposeRow(*m.purpose).compressed)
        report("purpose", "назначение", "строка табл. 33 — для растянутых элементов");
}

std::string format2(double v)
{
    return std::isfinite(v) ? sections::formatFixed(v, 2) : std::string("—");
}

} // namespace

// ---- Table Д.3 ----

std::optional<double> PhiETable::at(std::size_t row, std::size_t column) const
{
    // The cells are stored row-major: one row per λ̄ of lambdaBars, one column per m_ef of mEfs.
    if (row >= lambdaBars.size() || column >= mEfs.size())
        return std::nullopt;
    const short cell = cells[row * mEfs.size() + column];
    // A cell holds φe in thousandths. Zero or a negative value marks an empty place in the table,
    // which is reported as no value rather than φe = 0.
    if (cell <= 0)
        return std::nullopt;
    return cell / 1000.0;
}

PhiE phiE(double lambdaBar, double mEf)
{
    const PhiETable table = phiETable();
    PhiE r;
    r.lambdaBar = lambdaBar;
    r.mEf = mEf;
    // Values below the table's first λ̄ or m_ef are read at that first value. Values above the
    // last one are not extrapolated; the negated test also catches NaN.
    r.lambdaBarUsed = std::max(lambdaBar, table.lambdaBars.front());
    r.mEfUsed = std::max(mEf, table.mEfs.front());
    if (!(r.lambdaBarUsed <= table.lambdaBars.back())) {
        r.miss = PhiEMiss::LambdaAbove;
        return r;
    }
    if (!(r.mEfUsed <= table.mEfs.back())) {
        r.miss = PhiEMiss::MEfAbove;
        return r;
    }
    const Bracket row = bracket(table.lambdaBars, r.lambdaBarUsed);
    const Bracket column = bracket(table.mEfs, r.mEfUsed);
    double sum = 0.0;
    // The loop visits four corners: i = 0..3 gives (dr, dc) = (0,0), (0,1), (1,0), (1,1). Each
    // weight is a product of the row and column weights, so the four weights sum to 1.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t dr = i / 2, dc = i % 2;
        PhiECell &cell = r.cells[i];
        cell.lambdaBar = table.lambdaBars[row.lower + dr];
        cell.mEf = table.mEfs[column.lower + dc];
        cell.weight = (dr ? row.weight : 1.0 - row.weight) * (dc ? column.weight : 1.0 - column.weight);
        const std::optional<double> value = table.at(row.lower + dr, column.lower + dc);
        cell.phiE = value.value_or(notANumber);
        // A corner with zero weight may be empty without harm, for example at an exact grid point.
        // An empty corner with positive weight makes the lookup a miss.
        if (cell.weight > 0.0) {
            if (!value)
                r.miss = PhiEMiss::NoCell;
            else
                sum += cell.weight * *value;
        }
    }
    // r.phiE is written only when the lookup is found; on a miss it keeps its default.
    if (r.found())
        r.phiE = sum;
    return r;
}

// ---- Table Д.2 ----

double afAw(double b, double t, double h, double s)
{
    // A_f/A_w: one flange b·t over the web between the flanges, (h − 2t)·s.
    return b * t / ((h - 2.0 * t) * s);
}

double etaType5Row(std::size_t row, double m, double lambdaBar)
{
    // Each of the three A_f/A_w rows of table Д.2 uses its formula only for λ̄ ≤ 5 and m ≤ 5, and
    // a constant otherwise. Row 2's fallback still depends on λ̄ up to 5.
    const bool formula = lambdaBar <= 5.0 && m <= 5.0;
    switch (row) {
    case 0:
        return formula ? 1.45 - 0.05 * m - 0.01 * (5.0 - m) * lambdaBar : 1.2;
    case 1:
        return formula ? 1.75 - 0.1 * m - 0.02 * (5.0 - m) * lambdaBar : 1.25;
    case 2:
        if (formula)
            return 1.90 - 0.1 * m - 0.02 * (6.0 - m) * lambdaBar;
        return lambdaBar <= 5.0 ? 1.4 - 0.02 * lambdaBar : 1.3;
    }
    // Only rows 0, 1 and 2 exist. etaType5 passes only indices of etaRows.
    throw std::invalid_argument("табл. Д.2: строки A_f/A_w с таким номером нет");
}

Eta etaType5(double ratio, double m, double lambdaBar)
{
    Eta e;
    e.afAw = ratio;
    // An A_f/A_w outside the table's rows is held at its first or last row, so η is never
    // extrapolated.
    const double held = std::clamp(ratio, etaRows.front(), etaRows.back());
    std::size_t i = 0;
    while (i + 1 < etaRows.size() && etaRows[i + 1] <= held)
        ++i;
    e.lower = e.upper = i;
    // If the ratio falls exactly on a row, lower equals upper and the weight is not set here, so η
    // is that row's value.
    if (held > etaRows[i]) {
        e.upper = i + 1;
        e.weight = (held - etaRows[i]) / (etaRows[i + 1] - etaRows[i]);
    }
    e.etaLower = etaType5Row(e.lower, m, lambdaBar);
    e.etaUpper = etaType5Row(e.upper, m, lambdaBar);
    e.eta = e.etaLower + e.weight * (e.etaUpper - e.etaLower);
    return e;
}

// ---- c ----

double alphaOf112(double mx)
{
    // For example, mx = 3 gives α = 0.65 + 0.15 = 0.8.
    return mx <= 1.0 ? 0.7 : 0.65 + 0.05 * mx;
}

double betaOf112(double lambdaBarY, SectionType typeY)
{
    // Up to λ̄c, β is 1. Above it, β = √(φc/φy) with both φ values taken for the y-axis section
    // type.
    if (lambdaBarY <= lambdaBarC)
        return 1.0;
    return std::sqrt(bucklingPhi(lambdaBarC, typeY) / bucklingPhi(lambdaBarY, typeY));
}

double c112(double mx, double alpha, double beta)
{
    // With mx = 3, α = 0.8 and β = 1: c = 1/(1 + 2.4) ≈ 0.294.
    return beta / (1.0 + alpha * mx);
}

double psiRestrained(double alpha)
{
    return alpha <= 40.0 ? 2.25 + 0.07 * alpha : 3.6 + 0.04 * alpha - 3.5e-5 * alpha * alpha;
}

LateralTorsionalValues phiBRestrained(double Ix, double Iy, double It, double h, double ly, double Ry)
{
    LateralTorsionalValues v;
    v.lb = ly;
    // ly is given in metres. Both lb/h ratios therefore need lb in mm, on the assumption that h is
    // in mm.
    const double lb = ly * 1000.0; // mm
    // α is held within 0.1 … 400 before ψ is read from it.
    v.alpha = std::clamp(1.54 * (It / Iy) * (lb / h) * (lb / h), 0.1, 400.0);
    v.psi = psiRestrained(v.alpha);
    // φ1 = ψ·(Iy/Ix)·(h/lb)²·E/Ry. It is turned into φb by phiBOfPhi1.
    v.phi1 = v.psi * (Iy / Ix) * (h / lb) * (h / lb) * elasticModulus / Ry;
    v.phiB = phiBOfPhi1(v.phi1);
    return v;
}

double c113(double mx, double phiY, double phiB)
{
    return 1.0 / (1.0 + mx * phiY / phiB);
}

double c114(double mx, double c5, double c10)
{
    // This blends linearly between c5 at mx = 5 and c10 at mx = 10. At mx = 5 the second term is
    // 0; at mx = 10 the first is 0.
    return c5 * (2.0 - 0.2 * mx) + c10 * (0.2 * mx - 1.0);
}

CMax cMax(double Ix, double Iy, double It, double A, double h, double lambdaY, double ePrime)
{
    CMax c;
    c.h = h;
    // h comes in cm from beamColumn, as (h − t)/10, so A·h² and ePrime/h are in the same units as
    // Ix, Iy and e′, which is in cm.
    const double Ah2 = A * h * h;
    c.rho = (Ix + Iy) / Ah2;
    // μ = 8·0.25 + 0.156·It·λy²/(A·h²), which is 2 plus the torsional term.
    c.mu = 8.0 * 0.25 + 0.156 * It * lambdaY * lambdaY / Ah2;
    c.delta = 4.0 * c.rho / c.mu;
    const double ratio = ePrime / h;
    c.cMax = 2.0 / (1.0 + c.delta + std::sqrt((1.0 - c.delta) * (1.0 - c.delta) + 16.0 / c.mu * ratio * ratio));
    return c;
}

// ---- Strength ----

double u106(double N, double Mx, double A, double Wx, double Ry, double gammaC)
{
    // kN/(cm²·MPa) = 10 kN/(10 kN); kN·m/(cm³·MPa) = 1000 kN·m/(1000 kN·m).
    return N * 10.0 / (A * Ry * gammaC) + Mx * 1000.0 / (Wx * Ry * gammaC);
}

// ---- Walls ----

IBeamWalls iBeamWalls(double h, double b, double s, double t, double rho)
{
    // h_ef = h − 2(t + ρ) and b_ef = (b − s)/2 − ρ: the flat widths inside the root fillets. The
    // thicknesses are s for the web and t for the flange.
    return {h - 2.0 * (t + rho), s, (b - s) / 2.0 - rho, t};
}

std::optional<IBeamWalls> iBeamWalls(sections::Kind kind, const sections::Dimensions &d)
{
    // Only sloped- and parallel-flange I-beams have their walls worked out; any other kind, or any
    // missing dimension, gives nothing.
    if (kind != sections::Kind::IBeamSloped && kind != sections::Kind::IBeamParallel)
        return std::nullopt;
    const auto get = [&](std::string_view name) -> std::optional<double> {
        const auto found = d.find(name);
        return found == d.end() ? std::nullopt : std::optional<double>(found->second);
    };
    const std::optional<double> h = get("h"), b = get("b"), s = get("s"), t = get("t");
    // The fillet radius is read from "R" first and from "r" when "R" is absent.
    std::optional<double> rho = get("R");
    if (!rho)
        rho = get("r");
    if (!h || !b || !s || !t || !rho)
        return std::nullopt;
    return iBeamWalls(*h, *b, *s, *t, *rho);
}

std::optional<IBeamWalls> rowIBeamWalls(const catalogue::Catalogue &store, std::size_t row)
{
    // The row's shape is parsed from its Type and Marka fields. A store without either field, or a
    // row past its end, yields no walls.
    const int typeField = store.fieldIndex("Type"), markaField = store.fieldIndex("Marka");
    if (typeField < 0 || markaField < 0 || row >= store.rowCount())
        return std::nullopt;
    const std::optional<shapes::RowShape> shape =
        shapes::rowShape(store.text(row, std::size_t(typeField)), store.text(row, std::size_t(markaField)));
    if (!shape)
        return std::nullopt;
    return iBeamWalls(shape->kind, shape->dimensions);
}

double wallLambdaBar(double width, double thickness, double Ry)
{
    return width / thickness * std::sqrt(Ry / elasticModulus);
}

double lambdaUwCompressedIBeam(double lambdaBar)
{
    return lambdaUwIBeam(lambdaBar); // table 9's I-beam web, written once in walls.cpp
}

double lambdaUw1(double lambdaBar)
{
    // Below λ̄ = 2 the limit is 1.3 + 0.15λ̄², and from 2 it is 1.2 + 0.35λ̄; both give 1.9 at 2.
    // The limit is capped at 3.1.
    return std::min(3.1, lambdaBar < 2.0 ? 1.3 + 0.15 * lambdaBar * lambdaBar : 1.2 + 0.35 * lambdaBar);
}

double lambdaUwBeamColumn(double lambdaBar, double m)
{
    constexpr double bending = 3.2; // п. 8.5.1: a rolled web needs no stiffeners up to it
    const double uw1 = lambdaUw1(lambdaBar);
    // For m < 1 the limit moves linearly from table 9's compressed web at m = 0 to λ̄uw1 at m = 1.
    // A negative m is taken as 0.
    if (m < 1.0) {
        const double compressed = lambdaUwCompressedIBeam(lambdaBar);
        return compressed + std::max(0.0, m) * (uw1 - compressed);
    }
    if (m <= 10.0)
        return uw1;
    // For 10 < m < 20 the limit moves linearly toward the bending limit 3.2. For example, λ̄ = 1
    // and m = 15 give 1.45 + 0.5·1.75 = 2.325.
    if (m < 20.0)
        return uw1 + (m - 10.0) / 10.0 * (bending - uw1);
    return bending;
}

double lambdaUf132(double lambdaBar, double m)
{
    // λ̄ is held within 0.8 … 4 and m is capped at 5. For example, λ̄ = 2 and m = 3 give 0.56 −
    // 0.01·2.9·3 = 0.473.
    const double l = std::clamp(lambdaBar, 0.8, 4.0);
    return 0.36 + 0.10 * l - 0.01 * (1.5 + 0.7 * l) * std::min(m, 5.0);
}

// ---- The whole check ----

std::vector<MemberProblem> beamColumnProblems(const BeamColumnMember &member)
{
    std::vector<MemberProblem> out;
    inspect(member, [&](std::string_view input, std::string_view symbol, std::string_view text) {
        // Each problem reads "symbol: reason", for example "N: должно быть больше нуля".
        out.push_back({input, std::string(symbol) + ": " + std::string(text)});
    });
    return out;
}

std::string_view beamColumnCheckKey(BeamColumnCheck check)
{
    switch (check) {
    case BeamColumnCheck::Strength:
        return "strength";
    case BeamColumnCheck::InPlane:
        return "inplane";
    case BeamColumnCheck::OutOfPlane:
        return "outplane";
    case BeamColumnCheck::Slenderness:
        return "slenderness";
    case BeamColumnCheck::Web:
        return "web";
    case BeamColumnCheck::Flange:
        return "flange";
    }
    return {};
}

std::string_view beamColumnCheckName(BeamColumnCheck check)
{
    switch (check) {
    case BeamColumnCheck::Strength:
        return "Прочность при сжатии с изгибом, п. 9.1.1, формула (106)";
    case BeamColumnCheck::InPlane:
        return "Устойчивость в плоскости действия момента, п. 9.2.2, формула (109)";
    case BeamColumnCheck::OutOfPlane:
        return "Устойчивость из плоскости действия момента, п. 9.2.4, формула (111)";
    case BeamColumnCheck::Slenderness:
        return "Предельная гибкость сжатого элемента, п. 10.4.1";
    case BeamColumnCheck::Web:
        return "Местная устойчивость стенки, п. 9.4, табл. 22";
    case BeamColumnCheck::Flange:
        return "Местная устойчивость пояса, п. 9.4, формула (132)";
    }
    return {};
}

BeamColumnResult beamColumn(const Profile &p, const std::optional<IBeamWalls> &walls, const BeamColumnMember &m)
{
    // Invalid input is a caller error and throws. A section that cannot be checked returns with
    // notChecked set instead.
    if (std::vector<MemberProblem> problems = beamColumnProblems(m); !problems.empty())
        throw std::invalid_argument(problems.front().reason);
    BeamColumnResult r;
    if (p.shape != Shape::IBeam) {
        r.notChecked = "не проверено: внецентренное сжатие проверяется для двутавров";
        return r;
    }
    // Each of these properties enters a division or a square root below, so each must be positive
    // and finite.
    const std::pair<const char *, double> values[] = {{"A", p.A},   {"Wx", p.Wx}, {"Ix", p.Ix}, {"Iy", p.Iy},
                                                      {"It", p.It}, {"ix", p.ix}, {"iy", p.iy}, {"h", p.h},
                                                      {"b", p.b},   {"s", p.s},   {"t", p.t}};
    for (const auto &[name, value] : values)
        if (!positive(value)) {
            r.notChecked = std::string("не проверено: у профиля нет значения ") + name;
            return r;
        }
    // Without h > 2t, A_f/A_w would divide by a web height of zero or less.
    if (!(p.h > 2.0 * p.t)) {
        r.notChecked = "не проверено: у профиля нет стенки между полками";
        return r;
    }
    std::string reason;
    // Only the first reason is kept. The computations go on, so that the result still carries
    // every value that could be worked out.
    const auto notChecked = [&](std::string why) {
        if (reason.empty())
            reason = std::move(why);
    };

    // п. 9.2.5: the rule for a section narrower than 0.3 of its height is not settled in the
    // transcriptions at hand.
    if (p.b < 0.3 * p.h)
        notChecked("не проверено: ширина сечения меньше 0.3 высоты (b/h = " + sections::formatFixed(p.b / p.h, 3)
                   + "), правило п. 9.2.5 для таких сечений не установлено");

    // These items are always left unchecked for an I-beam; later steps append to the list.
    r.notCheckedList = {notCheckedElastic, notCheckedBiaxial, notCheckedEndMoments};
    r.notes = {noteFormulas};

    // Strength, (106).
    r.uStrength = u106(m.N, m.Mx, p.A, p.Wx, m.Ry, m.gammaC);

    // Flexural buckling about x and y, п. 7.1.3.
    r.x = buckling('x', m.lx, p.ix, m.Ry, m.typeX.value_or(defaultSectionType(p, 'x')));
    r.y = buckling('y', m.ly, p.iy, m.Ry, m.typeY.value_or(defaultSectionType(p, 'y')));

    // In the plane, (109): m = e·A/Wx, η of table Д.2, m_ef = η·m, φe of table Д.3.
    r.e = m.Mx / m.N * 100.0;
    // e = Mx/N·100 is in cm. For example, Mx = 50 kN·m and N = 500 kN give e = 10 cm; with A = 100
    // cm² and Wx = 1000 cm³, m = 1.
    r.m = r.e * p.A / p.Wx;
    r.eta = etaType5(afAw(p.b, p.t, p.h, p.s), r.m, r.x.lambdaBar);
    r.mEf = r.eta.eta * r.m;
    // φe is still looked up when m_ef > 20, but it is then not used for the in-plane check.
    r.actsAsBent = r.mEf > 20.0;
    r.phiE = phiE(r.x.lambdaBar, r.mEf);
    if (r.actsAsBent) {
        r.notes.push_back(noteActsAsBent);
    } else {
        if (r.phiE.found()) {
            // φe is not allowed to exceed φx. The capped value φe_used also drives α of table 32
            // below.
            r.phiECappedByPhiX = r.phiE.phiE > r.x.phi;
            r.phiEUsed = std::min(r.phiE.phiE, r.x.phi);
            if (r.phiECappedByPhiX)
                r.notes.push_back(notePhiECapped);
            r.uInPlane = m.N * 10.0 / (r.phiEUsed * p.A * m.Ry * m.gammaC);
            r.notes.push_back(noteTableD3);
        } else if (r.phiE.miss == PhiEMiss::LambdaAbove) {
            notChecked("не проверено: λ̄x = " + format2(r.x.lambdaBar)
                       + " больше 9, вне табл. Д.3 (φe не экстраполируется)");
        } else {
            notChecked("не проверено: в табл. Д.3 нет значения φe для λ̄x = " + format2(r.x.lambdaBar)
                       + " и m_ef = " + format2(r.mEf) + " (φe не экстраполируется)");
        }
    }

    // Out of the plane, (111): Mx′ no lower than Mx/2 (п. 9.2.6), c by (112)–(114), c ≤ 1,
    // c ≤ c_max for λ̄y > 3.14.
    r.MxOut = m.MxOut.value_or(m.Mx);
    // An Mx′ below Mx/2 is raised to Mx/2, and the note records this.
    if (r.MxOut < m.Mx / 2.0) {
        r.MxOut = m.Mx / 2.0;
        r.MxOutRaised = true;
        r.notes.push_back(noteMxOutRaised);
    }
    r.ePrime = r.MxOut / m.N * 100.0;
    r.mx = r.ePrime * p.A / p.Wx;
    r.phiC = bucklingPhi(lambdaBarC, r.y.type);
    const double beta = betaOf112(r.y.lambdaBar, r.y.type);
    // The formula is chosen by mx: mx ≤ 5 uses (112), mx ≥ 10 uses (113), and anything between
    // blends the two by (114). φb is worked out only when mx > 5.
    if (r.mx <= 5.0) {
        r.cFormula = CFormula::F112;
        r.alpha = alphaOf112(r.mx);
        r.beta = beta;
        r.cFormulaValue = c112(r.mx, r.alpha, r.beta);
    } else {
        r.phiB = phiBRestrained(p.Ix, p.Iy, p.It, p.h, m.ly, m.Ry);
        if (r.mx >= 10.0) {
            r.cFormula = CFormula::F113;
            r.cFormulaValue = c113(r.mx, r.y.phi, r.phiB.phiB);
        } else {
            r.cFormula = CFormula::F114;
            r.alpha = alphaOf112(5.0);
            r.beta = beta;
            r.c5 = c112(5.0, r.alpha, r.beta);
            // c10 uses (113) at mx = 10 with the member's own φy and φb, so that (114) meets (113)
            // at mx = 10.
            r.c10 = c113(10.0, r.y.phi, r.phiB.phiB);
            r.cFormulaValue = c114(r.mx, r.c5, r.c10);
        }
    }
    r.c = r.cFormulaValue;
    // c is first held at 1, then possibly lowered further to c_max. cFormulaValue keeps the
    // unbounded value.
    if (r.c > 1.0) {
        r.c = 1.0;
        r.cBoundedByOne = true;
    }
    r.cMaxApplies = r.y.lambdaBar > lambdaBarC;
    if (r.cMaxApplies) {
        // The distance between flange centroids, (h − t) in mm, is converted to cm to match e′.
        r.cMax = cMax(p.Ix, p.Iy, p.It, p.A, (p.h - p.t) / 10.0, r.y.lambda, r.ePrime);
        if (r.cMax.cMax < r.c) {
            r.c = r.cMax.cMax;
            r.cMaxBounds = true;
            r.notes.push_back(noteCMax);
        }
    }
    r.uOutOfPlane = m.N * 10.0 / (r.c * r.y.phi * p.A * m.Ry * m.gammaC);

    // Slenderness, п. 10.4.1: a typed λu, or table 32 with α by φe.
    r.lambdaMax = std::max(r.x.lambda, r.y.lambda);
    if (m.lambdaU) {
        r.lambdaU = *m.lambdaU;
    } else if (m.purpose) {
        r.purpose = &purposeRow(*m.purpose);
        // A fixed-λu row ignores α, so α is worked out only when the row's λu depends on it.
        if (r.purpose->alphaFactor != 0.0) {
            // α is worked out from φe_used only when the in-plane check was made. Otherwise α is
            // taken as 1, and the note says so only in the m_ef > 20 case.
            if (r.uInPlane) {
                r.slendernessAlpha = slendernessAlpha(m.N, r.phiEUsed, p.A, m.Ry, m.gammaC);
            } else {
                r.slendernessAlpha = 1.0;
                if (r.actsAsBent)
                    r.notes.push_back(noteAlphaWithoutPhiE);
            }
        }
        r.lambdaU = lambdaU(*r.purpose, r.slendernessAlpha);
        r.notes.push_back(purposeNote);
    }
    // Without a typed λu or a purpose, λu stays unset, and slenderness is listed as not checked
    // instead.
    if (r.lambdaU > 0.0)
        r.uSlenderness = r.lambdaMax / r.lambdaU;
    else
        r.notCheckedList.push_back(notCheckedNoLambdaU);

    // Walls, п. 9.4, with λ̄ = λ̄x and m.
    r.walls = walls;
    // All four wall dimensions must be positive; a fillet larger than the outstand, for example,
    // makes b_ef ≤ 0.
    if (walls && positive(walls->hEf) && positive(walls->tw) && positive(walls->bEf) && positive(walls->tf)) {
        r.lambdaW = wallLambdaBar(walls->hEf, walls->tw, m.Ry);
        // The web and flange limits use λ̄x and the unreduced m = e·A/Wx, not m_ef.
        r.lambdaUw = lambdaUwBeamColumn(r.x.lambdaBar, r.m);
        r.uWeb = r.lambdaW / r.lambdaUw;
        r.lambdaF = wallLambdaBar(walls->bEf, walls->tf, m.Ry);
        r.lambdaUf = lambdaUf132(r.x.lambdaBar, r.m);
        r.flangeHeldAtMFive = r.m > 5.0;
        r.uFlange = r.lambdaF / r.lambdaUf;
        r.notes.push_back(noteWebNoReduction);
        if (r.flangeHeldAtMFive)
            r.notes.push_back(noteFlangeAtFive);
    } else {
        notChecked("не проверено: нет размеров стенки и полок двутавра (h_ef, b_ef) для местной устойчивости");
    }
    r.notCheckedList.push_back(notCheckedNet);

    // When any reason was kept, the result returns with its values filled in but with no governing
    // check chosen.
    if (!reason.empty()) {
        r.notChecked = std::move(reason);
        return r;
    }
    // The order sets priority on ties: a later check replaces the governing one only when its
    // utilisation is strictly larger.
    const std::pair<BeamColumnCheck, const std::optional<double> *> outcomes[] = {
        {BeamColumnCheck::Strength, &r.uStrength},
        {BeamColumnCheck::InPlane, &r.uInPlane},
        {BeamColumnCheck::OutOfPlane, &r.uOutOfPlane},
        {BeamColumnCheck::Slenderness, &r.uSlenderness},
        {BeamColumnCheck::Web, &r.uWeb},
        {BeamColumnCheck::Flange, &r.uFlange},
    };
    for (const auto &[check, u] : outcomes)
        if (*u && !(**u <= r.utilisation)) {
            r.utilisation = **u;
            r.governing = check;
        }
    r.checked = true;
    return r;
}

} // namespace design
