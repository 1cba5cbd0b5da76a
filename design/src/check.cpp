/*
 * Checks one steel profile against a member's design forces under the steel design code's clauses
 * for compression, tension, bending or compression with bending, and reports a utilisation for
 * each check. evaluate() validates the pairing, picks Ry through chooseSteel(), and then runs the
 * member kind's checks. The checks write to an Out that is either Report, which fills a whole
 * Result for the printed sheet, or Tally, which keeps only the largest utilisation for verdict()
 * and verdicts(). Every public entry calls requireAccepted() first, so the checks only ever see a
 * member that passes memberAccepted(). check() then turns an unmade check into one "не проверено"
 * reason, choosing the reason by what evaluate() left in Unchecked.
 */
#include "design/check.h"

#include "design/beamcolumn.h"

#include "sections/format.h"
#include "wallsdetail.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace design {
namespace {

// Stands for a utilisation that has not been computed yet, and is returned by bucklingPhi() for a
// λ̄ it cannot take.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Rejects zero, negatives, NaN and infinities in one test, so a profile value that was never
// filled in counts as missing.
bool positive(double v)
{
    return std::isfinite(v) && v > 0.0;
}

using TypeCoefficients = SectionTypeCoefficients;

// Table 7 of the code: α and β of formula (9), and where the table turns to 7.6/λ̄².
TypeCoefficients coefficients(SectionType type)
{
    // Any value outside the three listed types falls through to type C.
    switch (type) {
    case SectionType::A:
        return typeA;
    case SectionType::B:
        return typeB;
    case SectionType::C:
        return typeC;
    }
    return typeC;
}

// The steel row for the profile. Ry is 0 when there is none; why() then says why.
struct SteelChoice {
    // Null when Ry was typed by the user or when no table row matched the thickness.
    const SteelRow *row = nullptr;
    Product product = Product::Shaped;
    double t = 0.0;
    double Ry = 0.0;

    // A non-zero tableFrom marks the refusal by bent-table range and takes precedence in why().
    int tableFrom = 0, tableTo = 0; // set when the grade is outside the profile's bent table

    // The reasons are tested in a fixed order: bent-table range first, then a missing thickness,
    // then a grade absent from the product's table, and last a grade whose rows have no band
    // covering t.
    std::string why(const Steel &steel) const
    {
        if (tableFrom)
            return "не проверено: профили этой таблицы — из сталей С" + std::to_string(tableFrom) + "–С"
                   + std::to_string(tableTo);
        if (!positive(t))
            return "не проверено: у профиля нет толщины для выбора Ry";
        const std::string table(productTable(product));
        return steel.rows(product).empty() ? "не проверено: " + std::string(steel.name()) + " нет в таблице " + table
                                           : "не проверено: " + std::string(steel.name()) + " не имеет Ry для t = "
                                                 + sections::formatShortest(t) + " мм в таблице " + table;
    }
};

// Whether a grade's number (345 of С345К) lies within from … to.
bool gradeWithin(std::string_view grade, int from, int to)
{
    // Reads only the first run of digits, so "С345К" yields 345. A name with no digit never enters
    // the loop, because npos is not below size(), and the final test on digit returns false.
    const std::size_t digit = grade.find_first_of("0123456789");
    int number = 0;
    for (std::size_t i = digit; i < grade.size() && grade[i] >= '0' && grade[i] <= '9'; ++i)
        number = number * 10 + (grade[i] - '0');
    return digit != std::string_view::npos && number >= from && number <= to;
}

// A typed Ry skips both the bent-table range test and the row lookup, so it applies to every
// profile whatever its table.
inline SteelChoice chooseSteel(const Profile &p, const Steel &steel)
{
    SteelChoice c;
    if (steel.isTyped()) {
        c.Ry = steel.typedRy();
        return c;
    }
    // The bent tables differ in their bend radii: a profile of one is not rolled from another
    // table's grades. A typed Ry is the user's own and checks both.
    if (p.steelFrom && !gradeWithin(steel.name(), p.steelFrom, p.steelTo)) {
        c.tableFrom = p.steelFrom;
        c.tableTo = p.steelTo;
        return c;
    }
    // ГОСТ Р 57837 beams take the grades of their own table and the shaped ones.
    c.product = p.product;
    // A Beam57837 profile whose grade has no rows of its own is looked up among the shaped rows
    // instead.
    if (c.product == Product::Beam57837 && steel.rows(c.product).empty())
        c.product = Product::Shaped;
    c.t = p.thickness;
    // The row is looked up only for a positive thickness, which leaves Ry at 0 and lets why()
    // report the missing thickness.
    if (positive(c.t))
        c.row = steel.row(c.product, c.t);
    if (c.row)
        c.Ry = c.row->Ry;
    return c;
}

// The first of the named profile values that is missing, or nullptr.
template <std::size_t N> const char *firstMissing(const std::pair<const char *, double> (&values)[N])
{
    for (const auto &[name, value] : values)
        if (!positive(value))
            return name;
    return nullptr;
}

// The texts of Result::notCheckedList and Result::notes, in the order they are listed.
enum class Remark {
    // not checked
    NoLambdaU,
    // Each enumerator's position is its bit in the masks and its index in remarks[], so this order
    // and the order of remarks[] must stay identical.
    NoShear,
    BracedFlange,
    NoLateralTorsional,
    NoDeflection,
    WallsConservative,
    FlexuralTorsional,
    WithBending,
    NetSection,
    // notes
    GrossArea,
    PsiForm,
    TypedRy,
    OneTranscriptionB3,
    OneTranscriptionB4,
    OneTranscriptionB5,
    BeamWebConservative,
    WallsTranscription,
    PurposeRows,
};

// There are 18 texts, one per Remark and in the same order, which fits within the 32-bit masks.
constexpr std::string_view remarks[] = {
    "Предельная гибкость (λu не задана)",
    "Прочность на срез (Q не задана)",
    "Устойчивость плоской формы изгиба: сжатый пояс раскреплён по длине (l_b не задана)",
    "Устойчивость плоской формы изгиба: замкнутому сечению трубы не требуется",
    "Прогиб (не заданы пролёт и нормативная нагрузка)",
    "Стенка сверх предела табл. 9 не проходит: приведённое сечение (п. 7.3.6) и увеличение λ̄uw (п. 7.3.11) не "
    "учитываются — в запас",
    "Изгибно-крутильная форма потери устойчивости тавров и швеллеров",
    "Сжатие или растяжение с изгибом (N вместе с M)",
    "Ослабление сечения отверстиями (сечение нетто)",
    "Площадь брутто: отверстия не вычитаются",
    "ψ по табл. Ж.1 в редакции 2017 г. (без закреплений в пролёте), без поздних изменений",
    "Ry задано вручную и принято для всех профилей",
    "Ry по одной выписке таблицы В.3: сверить с официальным текстом",
    "Ry по одной выписке таблицы В.4: сверить с официальным текстом",
    "Ry по одной выписке таблицы В.5: сверить с официальным текстом",
    "Стенка балки: предел λ̄uw по пп. 8.5.1, 8.5.9 (без рёбер жёсткости); устойчивость стенки с рёбрами не "
    "рассчитывается — в запас",
    "Предельные гибкости стенок и полок (табл. 9, 10, пп. 8.5.18, 11.2) по одной-двум выпискам норм: сверить с "
    "официальным текстом",
    purposeNote,
};

std::uint32_t bit(Remark remark)
{
    // For example, Remark::GrossArea, the tenth enumerator, gives 1 << 9.
    return std::uint32_t(1) << static_cast<unsigned>(remark);
}

std::vector<std::string_view> remarkTexts(std::uint32_t mask)
{
    // The texts come out in enum order, not in the order the remarks were raised, and a remark
    // raised twice appears once.
    std::vector<std::string_view> texts;
    for (std::size_t i = 0; i < std::size(remarks); ++i)
        if (mask & (std::uint32_t(1) << i))
            texts.push_back(remarks[i]);
    return texts;
}

Remark oneTranscription(std::string_view table)
{
    // Any table other than "В.3" or "В.4" falls to the В.5 remark.
    return table == "В.3"   ? Remark::OneTranscriptionB3
           : table == "В.4" ? Remark::OneTranscriptionB4
                            : Remark::OneTranscriptionB5;
}

// Where the checks below leave their working. The checks are written once, against this
// interface: Report keeps everything the sheet prints (a Result), Tally only the outcomes'
// largest, so that sorting many profiles by their verdict pays for no intermediate values.
struct Tally {
    // Counts the outcomes so that the first one is taken even though utilisation starts as NaN,
    // which no comparison would beat.
    std::size_t count = 0;
    double utilisation = notANumber;
    // Meaningful only once count is non-zero.
    CheckId governing = CheckId::CompressionStrength;

    // The first outcome, then each larger one.
    void check(CheckId id, double u)
    {
        // A strict comparison, so on a tie the earlier check stays governing.
        if (count++ == 0 || u > utilisation) {
            utilisation = u;
            governing = id;
        }
    }
    // These do nothing, so the same templated checks compile against Tally and skip all the
    // sheet's intermediate values.
    void notChecked(Remark) {}
    void note(Remark) {}
    void axis(std::size_t, const Buckling &) {}
    void stability(std::size_t, double, char) {}
    void slenderness(const SlendernessValues &) {}
    void shear(const ShearValues &) {}
    void lateralTorsional(const LateralTorsionalValues &) {}
    void deflection(const DeflectionValues &) {}
    void walls(const WallsValues &) {}
    void beamColumn(BeamColumnResult &&) {}
};

// Inherits the running maximum, so check() can read report.utilisation and report.governing just
// as verdictOf() reads a Tally's.
struct Report : Tally {
    Result &r;
    explicit Report(Result &result) : r(result) {}

    // Hides Tally::check rather than overriding it. The checks are templates that call it through
    // the static type, so this version runs without virtual dispatch.
    void check(CheckId id, double u)
    {
        // Outcomes are appended in the order the checks run, and that order is the order the sheet
        // lists them.
        r.outcomes.push_back({id, u});
        Tally::check(id, u);
    }
    void notChecked(Remark remark) { r.notCheckedMask |= bit(remark); }
    void note(Remark remark) { r.noteMask |= bit(remark); }
    void axis(std::size_t a, const Buckling &b) { r.stability.axes[a] = b; }
    void stability(std::size_t axisCount, double phi, char governingAxis)
    {
        r.stability.axisCount = axisCount;
        r.stability.phi = phi;
        r.stability.governingAxis = governingAxis;
    }
    void slenderness(const SlendernessValues &v) { r.slenderness = v; }
    void shear(const ShearValues &v) { r.shear = v; }
    void lateralTorsional(const LateralTorsionalValues &v) { r.lateralTorsional = v; }
    void deflection(const DeflectionValues &v) { r.deflection = v; }
    void walls(const WallsValues &v) { r.walls = v; }
    // Moves the kernel's whole result into a shared pointer to const, kept beside the values
    // copied out of it.
    void beamColumn(BeamColumnResult &&v) { r.beamColumn = std::make_shared<const BeamColumnResult>(std::move(v)); }
};

// 1/φ for λ̄ ≥ 0 by formulas (8)–(9); delta receives δ, 0 where φ = 7.6/λ̄². Formula (8),
// φ = 0.5·(δ − √(δ² − 39.48·λ̄²))/λ̄², is the same number as 19.74/(δ + √(δ² − 39.48·λ̄²))
// without the cancellation at small λ̄: 1/(1 − α) at λ̄ = 0, then held at 1. The checks use
// its reciprocal, which needs no division: checking a whole catalogue waits on the divider.
inline double inversePhi(double lambdaBar, const TypeCoefficients &c, double &delta)
{
    // At or beyond the type's node, φ takes its elastic form, so 1/φ grows as λ̄² and is floored
    // at 1.
    if (lambdaBar >= c.node) {
        delta = 0.0;
        return std::max(1.0, lambdaBar * lambdaBar * (1.0 / phiElastic));
    }
    delta = phiDeltaFactor * (1.0 - c.alpha + c.beta * lambdaBar) + lambdaBar * lambdaBar;
    // A discriminant that comes out negative is clamped to 0, so sqrt never yields NaN.
    const double root = std::sqrt(std::max(0.0, delta * delta - phiRootFactor * lambdaBar * lambdaBar));
    return std::max(1.0, (delta + root) * (1.0 / (phiHalf * phiRootFactor)));
}

// One axis's λ only: what the slenderness limit of a tensioned member reads.
inline Buckling slendernessAxis(char axis, double length, double i)
{
    Buckling b;
    b.axis = axis;
    b.length = length;
    b.i = i;
    // λ is length·100 divided by the radius; for example, length 6 and i 2 give λ = 300. Callers
    // ensure i is positive first.
    b.lambda = length * 100.0 / i;
    return b;
}

// One axis's buckling, root = √(Ry/E); with 1/φ, which the checks use.
struct AxisBuckling {
    Buckling b;
    double inversePhi;
};

// root is computed once by the caller, so all axes share √(Ry/E).
inline AxisBuckling bucklingAxis(char axis, double length, double i, double root, SectionType type)
{
    AxisBuckling a{slendernessAxis(axis, length, i), 0.0};
    Buckling &b = a.b;
    const TypeCoefficients c = coefficients(type);
    b.type = type;
    b.alpha = c.alpha;
    b.beta = c.beta;
    b.lambdaBar = b.lambda * root;
    // The flag is tested against the same node that inversePhi() branches on, so the flag and the
    // formula used always agree.
    b.elastic = b.lambdaBar >= c.node;
    a.inversePhi = inversePhi(b.lambdaBar, c, b.delta);
    // The one division per axis, made only to fill the reported φ.
    b.phi = 1.0 / a.inversePhi;
    return a;
}

inline bool hasMinimumAxis(const Profile &p)
{
    // Only these shapes have a third, minimum axis v, with radius imin.
    return p.shape == Shape::Angle || p.shape == Shape::ZSection;
}

struct Axes {
    double inversePhi = 0.0; // 1/φ of the smallest φ; 0 when not buckling
    double lambdaMax = 0.0;  // the largest λ
    double root = 0.0;       // √(Ry/E) when buckling: λ̄max = lambdaMax·root
};

// λ about x, y (and v) for the member's lengths; with φ when buckling.
template <typename Out> Axes bucklingAxes(const Profile &p, const Member &m, double Ry, Out &out, bool buckles)
{
    // names, lengths and radii are read only up to count, so imin and the third entries are unused
    // for shapes without a v axis.
    const std::size_t count = hasMinimumAxis(p) ? 3 : 2;
    const char names[] = {'x', 'y', 'v'};
    // The v axis buckles over the shorter of the two lengths.
    const double lengths[] = {m.lx, m.ly, std::min(m.lx, m.ly)};
    const double radii[] = {p.ix, p.iy, p.imin};
    Axes axes;
    char governingAxis = 0;
    // A tensioned member reports λ alone for each axis, and its stability entry gets φ = 0 and no
    // governing axis.
    if (!buckles) {
        for (std::size_t a = 0; a < count; ++a) {
            const Buckling b = slendernessAxis(names[a], lengths[a], radii[a]);
            axes.lambdaMax = std::max(axes.lambdaMax, b.lambda);
            out.axis(a, b);
        }
        out.stability(count, 0.0, 0);
        return axes;
    }
    // Types the member leaves unset default by shape and axis, and the v axis is always type C.
    const SectionType types[] = {m.typeX.value_or(defaultSectionType(p, 'x')),
                                 m.typeY.value_or(defaultSectionType(p, 'y')), SectionType::C};
    const double root = std::sqrt(Ry * (1.0 / elasticModulus));
    axes.root = root;
    double phi = 0.0;
    for (std::size_t a = 0; a < count; ++a) {
        const AxisBuckling axis = bucklingAxis(names[a], lengths[a], radii[a], root, types[a]);
        axes.lambdaMax = std::max(axes.lambdaMax, axis.b.lambda);
        // The axis with the largest 1/φ, that is the smallest φ, governs, and on a tie the earlier
        // axis (x before y) keeps it.
        if (a == 0 || axis.inversePhi > axes.inversePhi) {
            axes.inversePhi = axis.inversePhi;
            phi = axis.b.phi;
            governingAxis = axis.b.axis;
        }
        out.axis(a, axis.b);
    }
    out.stability(count, phi, governingAxis);
    return axes;
}

// п. 10.4.1, 10.4.2: λu typed, or by the element's purpose (tables 32, 33). phi: φ of the
// member's stability for α of table 32; 0 for a tensioned member.
template <typename Out>
void slenderness(const Member &m, double lambdaMax, Out &out, CheckId id, double N, double phi, double A, double Ry)
{
    // A typed λu takes precedence over a purpose. With neither set, the limit is listed as not
    // checked and no outcome is recorded.
    if (m.lambdaU) {
        out.slenderness({lambdaMax, *m.lambdaU});
        out.check(id, lambdaMax / *m.lambdaU);
        return;
    }
    if (!m.purpose) {
        out.notChecked(Remark::NoLambdaU);
        return;
    }
    SlendernessValues v{lambdaMax, 0.0, &purposeRow(*m.purpose), 0.0};
    // α is computed only for purpose rows that use it, and stays 0 otherwise.
    if (v.purpose->alphaFactor != 0.0)
        v.alpha = slendernessAlpha(N, phi, A, Ry, m.gammaC);
    v.lambdaU = lambdaU(*v.purpose, v.alpha);
    out.slenderness(v);
    // For example, λmax 150 against λu 120 records 1.25.
    out.check(id, lambdaMax / v.lambdaU);
    out.note(Remark::PurposeRows);
}

// The wall checks of design/walls.h, after the member's own: each wall that applies is a check.
template <typename Out> void wallChecks(const Profile &p, const WallsValues &w, bool compression, Out &out)
{
    // The walls' values are reported even when none of them is checked.
    out.walls(w);
    if (w.web.made)
        out.check(compression ? CheckId::Web : CheckId::BeamWeb, w.web.u);
    if (w.outstand.made)
        out.check(!compression                      ? CheckId::BeamFlange
                  : p.walls == WallFamily::RectTube ? CheckId::TubeSide
                                                    : CheckId::Flange,
                  w.outstand.u);
    // A round tube's wall is checked only when its walls value says one is needed.
    if (w.tube && w.tubeWall.needed)
        out.check(CheckId::TubeWall, w.tubeWall.u);
    if (w.web.made || w.outstand.made || w.tubeWall.needed)
        out.note(Remark::WallsTranscription);
}

// Each kind's checks return the first profile value they need and the profile lacks, or
// nullptr when they were made.
template <typename Out> const char *compression(const Profile &p, const Member &m, double Ry, Out &out)
{
    // imin is required only for angles and Z sections, and 1.0 stands in for it otherwise.
    if (const char *missing =
            firstMissing({{"A", p.A}, {"ix", p.ix}, {"iy", p.iy}, {"imin", hasMinimumAxis(p) ? p.imin : 1.0}}))
        return missing;
    const Axes axes = bucklingAxes(p, m, Ry, out, true);
    // п. 7.3, п. 11.2: the walls at the member's largest λ̄.
    const WallsValues walls = detail::compressionWalls(p, axes.lambdaMax * axes.root, Ry, m.N, m.gammaC, axes.root);
    if (walls.missing)
        return walls.missing;
    // п. 7.1.1, formula (5), on the gross area: N/(A·Ry·γc).
    const double strength = m.N / (p.A * Ry * m.gammaC / 10.0);
    out.check(CheckId::CompressionStrength, strength);
    // п. 7.1.3, formula (7), the smallest φ of the axes: N/(φ·A·Ry·γc).
    out.check(CheckId::Stability, strength * axes.inversePhi);
    // п. 10.4.1, table 32: λu as the user gives it.
    slenderness(m, axes.lambdaMax, out, CheckId::Slenderness, m.N, 1.0 / axes.inversePhi, p.A, Ry);
    wallChecks(p, walls, true, out);
    if (walls.web.made)
        out.note(Remark::WallsConservative);
    // Tees, channels and C-sections are listed as lacking the flexural-torsional check.
    if (p.shape == Shape::Tee || p.shape == Shape::Channel || p.shape == Shape::CSection)
        out.notChecked(Remark::FlexuralTorsional);
    out.notChecked(Remark::WithBending);
    out.notChecked(Remark::NetSection);
    return nullptr;
}

template <typename Out> const char *tension(const Profile &p, const Member &m, double Ry, Out &out)
{
    // Radii are needed only when a slenderness limit can be checked, that is, when λu or a purpose
    // is given.
    const bool lengths = m.lambdaU.has_value() || m.purpose.has_value();
    const bool minAxis = lengths && hasMinimumAxis(p);
    if (const char *missing = firstMissing(
            {{"A", p.A}, {"ix", lengths ? p.ix : 1.0}, {"iy", lengths ? p.iy : 1.0}, {"imin", minAxis ? p.imin : 1.0}}))
        return missing;
    // п. 7.1.1, formula (5), with the gross area for An.
    out.check(CheckId::TensionStrength, m.N / (p.A * Ry * m.gammaC / 10.0));
    out.note(Remark::GrossArea);
    // п. 10.4.2, table 33: λu as the user gives it; a tensioned member does not buckle.
    slenderness(m, lengths ? bucklingAxes(p, m, Ry, out, false).lambdaMax : 0.0, out, CheckId::TensionSlenderness, m.N,
                0.0, p.A, Ry);
    out.notChecked(Remark::WithBending);
    out.notChecked(Remark::NetSection);
    return nullptr;
}

template <typename Out> const char *bending(const Profile &p, const Member &m, double Ry, Out &out)
{
    // The lateral-torsional check applies only to I-beams and channels with a given l_b.
    const bool lateral = m.lb && (p.shape == Shape::IBeam || p.shape == Shape::Channel);
    const bool deflection = m.span.has_value();
    const bool roundTube = p.shape == Shape::RoundTube;
    const double one = 1.0;
    // Each value is demanded only by the checks that will run, and 1.0 stands in for the rest, so
    // a missing value never refuses a check that is skipped.
    if (const char *missing = firstMissing({{"Wx", p.Wx},
                                            {"Sx", m.Q && !roundTube ? p.Sx : one},
                                            {"A", m.Q && roundTube ? p.A : one},
                                            {"s", m.Q && !roundTube ? p.s : one},
                                            {"Ix", m.Q || lateral || deflection ? p.Ix : one},
                                            {"Iy", lateral ? p.Iy : one},
                                            {"It", lateral ? p.It : one},
                                            {"h", lateral ? p.h : one}}))
        return missing;
    // п. 8.5, п. 11.2: the web and the compressed flange, or a round tube's wall.
    const WallsValues walls = bendingWalls(p, Ry, m.M, m.gammaC);
    if (walls.missing)
        return walls.missing;
    // п. 8.2.1, formula (41): M/(Wn,min·Ry·γc) with the stored (smaller) modulus.
    out.check(CheckId::BendingStrength, m.M * 1000.0 / (p.Wx * Ry * m.gammaC));

    // п. 8.2.1, formula (42): τ = Q·S/(I·tw) ≤ Rs·γc; a round tube's largest τ is 2Q/A.
    if (m.Q) {
        ShearValues s;
        s.Rs = shearFactor * Ry;
        if (roundTube) {
            s.tw = 0.0;
            s.tau = roundTubeShearStress(*m.Q, p.A);
        } else {
            // A rectangular tube carries shear in two walls, so its thickness counts twice.
            s.tw = p.shape == Shape::RectTube ? 2.0 * p.s : p.s;
            s.tau = shearStress(*m.Q, p.Sx, p.Ix, s.tw);
        }
        out.shear(s);
        out.check(CheckId::Shear, s.tau / (s.Rs * m.gammaC));
    } else {
        out.notChecked(Remark::NoShear);
    }

    // п. 8.4.1, formula (69), φb by Annex Ж (a beam without restraints inside the span).
    if (lateral) {
        LateralTorsionalValues l;
        l.lb = *m.lb;
        // l_b is kept unconverted for the sheet, and the mm value feeds the formulas below.
        const double lb = *m.lb * 1000.0; // mm
        l.alpha = ltbAlpha(p.It, p.Iy, lb, p.h);
        l.psi = psiOfAlpha(l.alpha, m.load, m.flange);
        l.phi1 = ltbPhi1(l.psi, p.Iy, p.Ix, p.h, lb, Ry, p.shape == Shape::Channel);
        l.phiB = phiBOfPhi1(l.phi1);
        out.lateralTorsional(l);
        out.check(CheckId::LateralTorsional, m.M * 1000.0 / (l.phiB * p.Wx * Ry * m.gammaC));
        out.note(Remark::PsiForm);
    } else {
        // A given l_b on another shape is listed as NoLateralTorsional, and an absent l_b is
        // listed as BracedFlange.
        out.notChecked(m.lb ? Remark::NoLateralTorsional : Remark::BracedFlange);
    }

    // СП 20.13330, table Д.1: f ≤ L/n, from the normative load.
    if (deflection) {
        DeflectionValues d;
        // A uniform normative load qn takes precedence, and the point load pn is used only when qn
        // is absent.
        d.f = m.qn ? uniformLoadDeflection(*m.qn, *m.span, p.Ix) : pointLoadDeflection(*m.pn, *m.span, p.Ix);
        d.n = m.deflectionLimit;
        // For example, span 6 and n = 250 give a limit of 6000/250 = 24.
        d.limit = *m.span * 1000.0 / d.n;
        out.deflection(d);
        out.check(CheckId::Deflection, d.f / d.limit);
    } else {
        out.notChecked(Remark::NoDeflection);
    }
    // The wall outcomes come after the member's own checks in the outcome order.
    wallChecks(p, walls, false, out);
    if (walls.web.made)
        out.note(Remark::BeamWebConservative);
    out.notChecked(Remark::WithBending);
    out.notChecked(Remark::NetSection);
    return nullptr;
}

// Why a profile was not checked: no steel row, a pair as a kind pairs do not take, a family
// the checks are not made for, or a missing value.
struct Unchecked {
    SteelChoice steel;
    // Each field is set by a different refusal path in evaluate(), and check() inspects them in a
    // fixed order to pick the message.
    std::string_view refused; // the reason, when not a missing value
    const char *missing = nullptr;
    // Set for a beam-column on a non-I-beam and for the beam-column kernel's own refusals.
    std::string whole; // the kernel's own reason, "не проверено: …", when set
};

// A member compressed with bending about x: design/beamcolumn.h's check of an I-beam, its
// outcomes reported here. True when made; else why.whole says why.
template <typename Out> bool beamColumnChecks(const Profile &p, const Member &m, double Ry, Out &out, Unchecked &why)
{
    BeamColumnMember b;
    b.N = m.N;
    b.Mx = m.M;
    b.MxOut = m.MxOut;
    b.lx = m.lx;
    b.ly = m.ly;
    b.Ry = Ry;
    b.gammaC = m.gammaC;
    b.typeX = m.typeX;
    b.typeY = m.typeY;
    b.lambdaU = m.lambdaU;
    b.purpose = m.purpose;
    const std::optional<IBeamWalls> walls =
        p.shape == Shape::IBeam ? std::optional(iBeamWalls(p.h, p.b, p.s, p.t, p.rho)) : std::nullopt;
    BeamColumnResult r = beamColumn(p, walls, b);
    // On refusal, nothing has been reported to out, and only the kernel's reason is kept.
    if (!r.checked) {
        why.whole = r.notChecked;
        return false;
    }
    // Only the checks the kernel actually made, whose optional values are present, become
    // outcomes, in this order.
    const std::pair<const std::optional<double> &, CheckId> made[] = {{r.uStrength, CheckId::BeamColumnStrength},
                                                                      {r.uInPlane, CheckId::InPlaneStability},
                                                                      {r.uOutOfPlane, CheckId::OutOfPlaneStability},
                                                                      {r.uSlenderness, CheckId::Slenderness},
                                                                      {r.uWeb, CheckId::BeamColumnWeb},
                                                                      {r.uFlange, CheckId::BeamColumnFlange}};
    for (const auto &[u, id] : made)
        if (u)
            out.check(id, *u);
    out.axis(0, r.x);
    out.axis(1, r.y);
    // The smaller φ is recorded as governing, and on a tie it is reported as 'x'.
    out.stability(2, std::min(r.x.phi, r.y.phi), r.x.phi <= r.y.phi ? 'x' : 'y');
    if (r.uSlenderness)
        out.slenderness({r.lambdaMax, r.lambdaU, r.purpose, r.slendernessAlpha});
    WallsValues w;
    // A wall counts as made exactly when the kernel returned its utilisation, and 0 fills u
    // otherwise.
    w.web = {{}, r.lambdaW, r.lambdaUw, r.uWeb.value_or(0.0), r.uWeb.has_value()};
    w.outstand = {{}, r.lambdaF, r.lambdaUf, r.uFlange.value_or(0.0), r.uFlange.has_value()};
    out.walls(w);
    // r is moved only after every value above has been read from it.
    out.beamColumn(std::move(r));
    return true;
}

// Every check of the member's kind on a profile whose member is accepted; true when made.
template <typename Out> bool evaluate(const Profile &p, const Member &m, Out &out, Unchecked &why)
{
    // This refusal comes before the steel is chosen, so why.steel.Ry stays 0, which check() uses
    // to pick this reason.
    if (m.kind == MemberKind::BeamColumn && p.shape != Shape::IBeam) {
        why.whole = "не проверено: внецентренное сжатие проверяется для двутавров";
        return false;
    }
    why.steel = chooseSteel(p, m.steel);
    if (!(why.steel.Ry > 0.0))
        return false;
    const double Ry = why.steel.Ry;
    // A built-up pair is refused for member kinds that pairs do not take, after Ry is known.
    if (p.builtUp() && !pairsTake(m.kind)) {
        why.refused = pairNotTaken(m.kind);
        return false;
    }
    if (m.kind == MemberKind::BeamColumn)
        return beamColumnChecks(p, m, Ry, out, why);
    const bool compressed = m.kind == MemberKind::Compression, bent = m.kind == MemberKind::Bending;
    if (!wallsCovered(p.walls, compressed, bent)) {
        why.refused = wallsNotCovered(p.walls, compressed, bent, m.lb.has_value());
        return false;
    }
    switch (m.kind) {
    case MemberKind::Compression:
        why.missing = compression(p, m, Ry, out);
        break;
    case MemberKind::Tension:
        why.missing = tension(p, m, Ry, out);
        break;
    case MemberKind::Bending:
        why.missing = bending(p, m, Ry, out);
        break;
    // Unreachable, because beam-columns return above; it is listed to keep the switch exhaustive.
    case MemberKind::BeamColumn:
        break;
    }
    // false with why.missing null means a refusal recorded elsewhere in why.
    return !why.missing;
}

inline Verdict verdictOf(const Profile &p, const Member &m)
{
    Tally tally;
    Unchecked why;
    // An unmade check yields a default Verdict whatever the reason, so sorting many profiles does
    // not pay for building messages.
    if (!evaluate(p, m, tally, why))
        return {};
    return {true, tally.utilisation, tally.governing};
}

void requireAccepted(const Member &m)
{
    // Reports the reason of only the first problem.
    if (!memberAccepted(m))
        throw std::invalid_argument(memberProblems(m).front().reason);
}

} // namespace

char sectionTypeLetter(SectionType type)
{
    return type == SectionType::A ? 'a' : type == SectionType::B ? 'b' : 'c';
}

std::string_view checkKey(CheckId id)
{
    // Several ids share one key, for example both strength checks map to "strength". Beam-column
    // ids take theirs from beamcolumn.h, and any other value yields an empty view.
    switch (id) {
    case CheckId::CompressionStrength:
    case CheckId::TensionStrength:
        return "strength";
    case CheckId::Stability:
        return "stability";
    case CheckId::Slenderness:
    case CheckId::TensionSlenderness:
        return "slenderness";
    case CheckId::BendingStrength:
        return "bending";
    case CheckId::Shear:
        return "shear";
    case CheckId::LateralTorsional:
        return "ltb";
    case CheckId::Deflection:
        return "deflection";
    case CheckId::Web:
    case CheckId::BeamWeb:
        return "web";
    case CheckId::Flange:
    case CheckId::TubeSide:
    case CheckId::BeamFlange:
        return "flange";
    case CheckId::TubeWall:
        return "wall";
    case CheckId::BeamColumnStrength:
        return beamColumnCheckKey(BeamColumnCheck::Strength);
    case CheckId::InPlaneStability:
        return beamColumnCheckKey(BeamColumnCheck::InPlane);
    case CheckId::OutOfPlaneStability:
        return beamColumnCheckKey(BeamColumnCheck::OutOfPlane);
    case CheckId::BeamColumnWeb:
        return beamColumnCheckKey(BeamColumnCheck::Web);
    case CheckId::BeamColumnFlange:
        return beamColumnCheckKey(BeamColumnCheck::Flange);
    }
    return {};
}

std::string_view checkName(CheckId id)
{
    switch (id) {
    case CheckId::CompressionStrength:
        return "Прочность при центральном сжатии, п. 7.1.1";
    case CheckId::TensionStrength:
        return "Прочность при центральном растяжении, п. 7.1.1";
    case CheckId::Stability:
        return "Устойчивость при центральном сжатии, п. 7.1.3";
    case CheckId::Slenderness:
        return "Предельная гибкость сжатого элемента, п. 10.4.1";
    case CheckId::TensionSlenderness:
        return "Предельная гибкость растянутого элемента, п. 10.4.2";
    case CheckId::BendingStrength:
        return "Прочность при изгибе, п. 8.2.1";
    case CheckId::Shear:
        return "Прочность на срез, п. 8.2.1";
    case CheckId::LateralTorsional:
        return "Устойчивость плоской формы изгиба, п. 8.4.1, приложение Ж";
    case CheckId::Deflection:
        return "Прогиб, СП 20.13330, табл. Д.1";
    case CheckId::Web:
        return "Местная устойчивость стенки, п. 7.3.2";
    case CheckId::Flange:
        return "Местная устойчивость свеса полки, п. 7.3.8";
    case CheckId::TubeSide:
        return "Местная устойчивость стенки трубы по стороне b, п. 7.3.2";
    case CheckId::BeamWeb:
        return "Местная устойчивость стенки балки, пп. 8.5.1, 8.5.9";
    case CheckId::BeamFlange:
        return "Местная устойчивость сжатого пояса, п. 8.5.18";
    case CheckId::TubeWall:
        return "Местная устойчивость стенки круглой трубы, пп. 11.2.1, 11.2.2";
    case CheckId::BeamColumnStrength:
        return beamColumnCheckName(BeamColumnCheck::Strength);
    case CheckId::InPlaneStability:
        return beamColumnCheckName(BeamColumnCheck::InPlane);
    case CheckId::OutOfPlaneStability:
        return beamColumnCheckName(BeamColumnCheck::OutOfPlane);
    case CheckId::BeamColumnWeb:
        return beamColumnCheckName(BeamColumnCheck::Web);
    case CheckId::BeamColumnFlange:
        return beamColumnCheckName(BeamColumnCheck::Flange);
    }
    return {};
}

SectionType defaultSectionType(const Profile &profile, char axis)
{
    // Tubes are type A. I-beams are type B, except a rolled one taller than 500 about x, which is
    // type A; for example, a rolled h = 600 is A about x and B about y. Every other shape is type
    // C.
    switch (profile.shape) {
    case Shape::RoundTube:
    case Shape::RectTube:
        return SectionType::A;
    case Shape::IBeam:
        return axis == 'x' && profile.rolledIBeam && profile.h > 500.0 ? SectionType::A : SectionType::B;
    default:
        return SectionType::C;
    }
}

double bucklingPhi(double lambdaBar, SectionType type)
{
    // A negative or NaN λ̄ returns NaN, and the δ the helper fills in is discarded.
    if (!(lambdaBar >= 0.0))
        return notANumber;
    double delta = 0.0;
    return 1.0 / inversePhi(lambdaBar, coefficients(type), delta);
}

Buckling buckling(char axis, double length, double i, double Ry, SectionType type)
{
    // Computes √(Ry/E) for a single axis, which bucklingAxes() instead shares across all axes.
    return bucklingAxis(axis, length, i, std::sqrt(Ry * (1.0 / elasticModulus)), type).b;
}

double psiOfAlpha(double alpha, LoadKind load, Flange flange)
{
    const bool top = flange == Flange::Top;
    // Each load case switches formula at α = 40, and the flange choice sets only the constant. For
    // example, a uniform load on the top flange at α = 20 gives 1.6 + 1.6 = 3.2.
    if (load == LoadKind::Uniform) {
        if (alpha <= 40.0)
            return (top ? 1.6 : 3.8) + 0.08 * alpha;
        return (top ? 3.15 : 5.35) + 0.04 * alpha - 2.7e-5 * alpha * alpha;
    }
    if (alpha <= 40.0)
        return (top ? 1.75 : 5.05) + 0.09 * alpha;
    return (top ? 3.3 : 6.6) + 0.053 * alpha - 4.5e-5 * alpha * alpha;
}

double phiBOfPhi1(double phi1)
{
    // Up to phiBLimit φb equals φ1. Above it φb grows linearly but is capped at 1.
    return phi1 <= phiBLimit ? phi1 : std::min(1.0, phiBConstant + phiBSlope * phi1);
}

double ltbAlpha(double It, double Iy, double lb, double h)
{
    // The result is kept within [ltbAlphaMin, ltbAlphaMax] whatever the inputs.
    return std::clamp(ltbAlphaFactor * (It / Iy) * (lb / h) * (lb / h), ltbAlphaMin, ltbAlphaMax);
}

double ltbPhi1(double psi, double Iy, double Ix, double h, double lb, double Ry, bool channel)
{
    const double phi1 = psi * (Iy / Ix) * (h / lb) * (h / lb) * elasticModulus / Ry;
    // A channel's φ1 is scaled by its own factor.
    return channel ? ltbChannelFactor * phi1 : phi1;
}

double shearStress(double Q, double S, double I, double tw)
{
    // For example, Q = 100, S = 200, I = 5000, tw = 6 gives 100·100·200/30000 = 66.7.
    return 100.0 * Q * S / (I * tw); // kN·cm³/(cm⁴·mm) = 100 MPa
}

double roundTubeShearStress(double Q, double A)
{
    // For example, Q = 100 and A = 20 give 2·10·100/20 = 100.
    return 2.0 * 10.0 * Q / A; // kN/cm² = 10 MPa
}

double uniformLoadDeflection(double q, double L, double I)
{
    const double span = L * 1000.0;             // mm
    const double EI = elasticModulus * I * 1e4; // N·mm²
    return uniformDeflectionNumerator * q * span * span * span * span / (uniformDeflectionDenominator * EI);
}

double pointLoadDeflection(double P, double L, double I)
{
    const double span = L * 1000.0;
    const double EI = elasticModulus * I * 1e4;
    // P is scaled by 1000 to match the mm span and EI used in the uniform-load case.
    return P * 1000.0 * span * span * span / (pointDeflectionDenominator * EI);
}

double packingPlateFactor(MemberKind kind)
{
    // Only compression and tension have a packing-plate factor, and the other kinds return 0.
    switch (kind) {
    case MemberKind::Compression:
        return packingPlatesCompression;
    case MemberKind::Tension:
        return packingPlatesTension;
    case MemberKind::Bending:
    case MemberKind::BeamColumn:
        break;
    }
    return 0.0;
}

bool isTeeOfAngles(sections::Arrangement arrangement)
{
    using sections::Arrangement;
    return arrangement == Arrangement::Tee || arrangement == Arrangement::TeeLongLegs
           || arrangement == Arrangement::TeeShortLegs;
}

bool trussWebGammaCApplies(sections::Arrangement arrangement, MemberKind kind)
{
    // The truss-web γc condition holds only for a compressed pair of angles arranged as a tee.
    switch (kind) {
    case MemberKind::Compression:
        return isTeeOfAngles(arrangement);
    case MemberKind::Tension:
    case MemberKind::Bending:
    case MemberKind::BeamColumn:
        break;
    }
    return false;
}

std::vector<std::string_view> Result::notCheckedList() const
{
    // The mask's texts come first, in enum order, followed by any beam-column kernel texts.
    std::vector<std::string_view> texts = remarkTexts(notCheckedMask);
    if (beamColumn)
        texts.insert(texts.end(), beamColumn->notCheckedList.begin(), beamColumn->notCheckedList.end());
    return texts;
}

std::vector<std::string_view> Result::notes() const
{
    std::vector<std::string_view> texts = remarkTexts(noteMask);
    if (beamColumn)
        texts.insert(texts.end(), beamColumn->notes.begin(), beamColumn->notes.end());
    return texts;
}

const CheckOutcome *Result::find(CheckId id) const
{
    // Returns the first outcome with the id, or nullptr when that check was not made.
    for (const CheckOutcome &c : checks())
        if (c.id == id)
            return &c;
    return nullptr;
}

Result check(const Profile &profile, const Member &member)
{
    // Throws before any Result exists, so an invalid member never produces a partial sheet.
    requireAccepted(member);
    Result r;
    r.utilisation = notANumber;
    // The packing values are filled before evaluation, so they stay on the Result even when the
    // check is then refused.
    if (profile.builtUp() && pairsTake(member.kind)) {
        r.packing.factor = packingPlateFactor(member.kind);
        r.packing.iOne = profile.iOne;
        r.packing.spacing = r.packing.factor * profile.iOne;
    }
    Report report(r);
    Unchecked why;
    const bool made = evaluate(profile, member, report, why);
    // A refusal made before Ry was known, and carrying its own text, is a beam-column on a
    // non-I-beam.
    if (!made && !why.whole.empty() && !(why.steel.Ry > 0.0)) {
        r.notChecked = why.whole;
        return r;
    }
    // With no Ry, the steel's own explanation is the reason.
    if (!(why.steel.Ry > 0.0)) {
        r.notChecked = why.steel.why(member.steel);
        return r;
    }
    const SteelRow *row = why.steel.row;
    // A typed Ry has no row, so only Ry and the derived Rs are filled and agreement is 0.
    r.steel = row ? SteelUsed{row->grade, row->table, why.steel.t,           row->Ryn,      row->Run,
                              row->Ry,    row->Ru,    shearFactor * row->Ry, row->agreement}
                  : SteelUsed{{}, {}, 0.0, 0.0, 0.0, why.steel.Ry, 0.0, shearFactor * why.steel.Ry, 0};
    if (!made) {
        // The kernel's text comes first, then a missing profile value, then a refusal by pairs or
        // walls.
        r.notChecked = !why.whole.empty() ? why.whole
                       : why.missing ? std::string("не проверено: у профиля нет значения ") + why.missing
                                     : "не проверено: " + std::string(why.refused);
        return r;
    }
    // The note is added after evaluation through the same Report, so it joins the Result's note
    // mask.
    if (member.steel.isTyped())
        report.note(Remark::TypedRy);
    else if (r.steel.agreement < 2)
        report.note(oneTranscription(r.steel.table));
    r.checked = true;
    r.utilisation = report.utilisation;
    r.governing = report.governing;
    return r;
}

Verdict verdict(const Profile &profile, const Member &member)
{
    requireAccepted(member);
    return verdictOf(profile, member);
}

std::vector<Verdict> verdicts(std::span<const std::optional<Profile>> profiles, const Member &member)
{
    // The member is validated once for the whole list. Empty entries keep a default, unchecked
    // Verdict.
    requireAccepted(member);
    std::vector<Verdict> out(profiles.size());
    for (std::size_t i = 0; i < profiles.size(); ++i)
        if (profiles[i])
            out[i] = verdictOf(*profiles[i], member);
    return out;
}

Result check(const catalogue::Catalogue &store, std::size_t row, const Member &member)
{
    // A row with a profile goes through the ordinary check.
    if (const std::optional<Profile> profile = rowProfile(store, row))
        return check(*profile, member);
    // A missing profile still validates the member, so an invalid member throws the same way
    // whether or not the row exists.
    requireAccepted(member);
    Result r;
    r.utilisation = notANumber;
    r.notChecked = "не проверено: профиля нет в таблицах размеров каталога";
    return r;
}

} // namespace design
