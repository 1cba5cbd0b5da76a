/*
 * Builds a calculation sheet for a steel member from the result of its checks. makeSheet collects
 * the head fields (element, section, steel, γc, E, the member's inputs and packing plates). It
 * then adds one SheetBlock per check: worked steps, the governing formula, and a substituted
 * expression ended by the utilisation. All text is held as SheetText, a list of text and number
 * pieces, so numbers are formatted only when rendered, through sheetNumber, with the caller's
 * decimal separator. sheetText lays a finished Sheet out as plain text. rowSheetProfile and
 * builtUpSheetProfile supply the designation and standard, so a caller builds the SheetProfile
 * first, then the Sheet, then renders it.
 */
#include "design/sheet.h"

#include "design/beamcolumn.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "catalogue/cp1251.h"
#include "catalogue/quantities.h"
#include "catalogue/sectiontable.h"

namespace design {
namespace {

// A number's unit in a formula, after a space, as the table of quantities writes it: " см²".
std::string spacedUnit(std::string_view key)
{
    return " " + std::string(catalogue::findQuantity(key)->typographicUnit());
}
// Built once at static initialisation from the quantity table; the keys pick the length, area,
// section-modulus and inertia units that follow numbers in the formulas below, each already led by
// a space.
const std::string lengthUnit = spacedUnit("I0x"), areaUnit = spacedUnit("A"), modulusUnit = spacedUnit("Wx"),
                  inertiaUnit = spacedUnit("Ix");

// The design code's name, used in the sheet title, in the steel table reference and in the norms
// field.
constexpr std::string_view code = "СП 16.13330.2017";

std::string str(std::string_view text)
{
    return std::string(text);
}

// Subscript of the radius of gyration for an axis letter: 'v' gives "min", 'y' gives "y", and any
// other letter falls back to "x".
const char *radiusSuffix(char axis)
{
    return axis == 'v' ? "min" : axis == 'y' ? "y" : "x";
}

std::string_view loadText(const Member &m)
{
    // Four captions from load kind and flange; every load kind other than Uniform is described as
    // a point load at midspan.
    if (m.load == LoadKind::Uniform)
        return m.flange == Flange::Top ? "равномерная, к верхнему поясу" : "равномерная, к нижнему поясу";
    return m.flange == Flange::Top ? "сосредоточенная в середине пролёта, к верхнему поясу"
                                   : "сосредоточенная в середине пролёта, к нижнему поясу";
}

SheetText steelLine(const Result &r)
{
    const SteelUsed &s = r.steel;
    SheetText line;
    // An empty grade means Ry was entered by hand, so only Ry is printed; otherwise grade,
    // thickness, Ryn, Run and Ry are printed with the table they come from.
    if (s.grade.empty())
        return line << "Ry = " << s.Ry << " МПа задано вручную";
    line << str(s.grade) << " при t = " << s.t << " мм: Ryn = " << s.Ryn << " МПа, Run = " << s.Run
         << " МПа, Ry = " << s.Ry << " МПа (табл. " << str(s.table) << " " << str(code) << ")";
    // An agreement count below 2 marks a value backed by a single transcription, and the line asks
    // the reader to compare it with the official text.
    if (s.agreement < 2)
        line << "; одна транскрипция, сверить с официальным текстом";
    return line;
}

// "N = 1500 кН": an input as the table of inputs writes it.
SheetText inputText(Input input, double value)
{
    // Symbol and unit come from the input table; an empty unit is left out, so a dimensionless
    // input prints as just "symbol = value".
    const InputRow &row = inputRow(input);
    SheetText text;
    text << str(row.symbol) << " = " << value;
    if (!row.unit.empty())
        text << " " << str(row.unit);
    return text;
}

// The limiting slenderness as given: a number, or the element's purpose.
void limitField(const Member &m, std::vector<SheetField> &head)
{
    // An explicit λu wins over a purpose; when neither is set no limit field is added at all.
    if (m.lambdaU)
        head.push_back({"Предельная гибкость", inputText(Input::LambdaU, *m.lambdaU)});
    else if (m.purpose)
        head.push_back({"Предельная гибкость", SheetText("по назначению элемента: ")
                                                   << str(purposeRow(*m.purpose).caption) << " (табл. "
                                                   << str(purposeRow(*m.purpose).table) << ")"});
}

// The head's inputs of the member: forces, lengths and limits it was checked with.
void memberFields(const Member &m, const Result &r, std::vector<SheetField> &head)
{
    switch (m.kind) {
    case MemberKind::Bending: {
        // Q is optional and is appended to the same field only when given.
        SheetText forces = inputText(Input::M, m.M);
        if (m.Q)
            forces.add(", ").append(inputText(Input::Q, *m.Q));
        head.push_back({"Усилия", forces});
        // Without lb the compressed flange is taken as braced along its length, and the head says
        // so instead of printing a length.
        if (m.lb)
            head.push_back({"Расчётная длина сжатого пояса", inputText(Input::Lb, *m.lb)});
        else
            head.push_back({"Сжатый пояс", "раскреплён по длине"});
        // The load description is shown only when the results contain the lateral-torsional check,
        // the one check whose working quotes it.
        if (r.find(CheckId::LateralTorsional))
            head.push_back({"Нагрузка", str(loadText(m))});
        // The span field prefers qn over pn; if neither is set the span is followed directly by
        // the fu limit. deflectionLimit is printed as the n of L/n.
        if (m.span) {
            SheetText normative = inputText(Input::Span, *m.span);
            normative << ", ";
            if (m.qn)
                normative.append(inputText(Input::Qn, *m.qn));
            else if (m.pn)
                normative.append(inputText(Input::Pn, *m.pn)) << " в середине пролёта";
            normative << ", fu = L/" << m.deflectionLimit;
            head.push_back({"Пролёт и нормативная нагрузка", normative});
        }
        return;
    }
    case MemberKind::Compression:
    case MemberKind::Tension:
        head.push_back({"Усилие", inputText(Input::N, m.N)});
        // Design lengths appear only when the member reads Lx among its inputs.
        if (reads(m, Input::Lx))
            head.push_back(
                {"Расчётные длины", inputText(Input::Lx, m.lx).add(", ").append(inputText(Input::Ly, m.ly))});
        limitField(m, head);
        return;
    case MemberKind::BeamColumn: {
        SheetText forces = inputText(Input::N, m.N);
        // Mx is written with a literal symbol and unit rather than through inputText, then the
        // out-of-plane moment follows when given.
        forces.add(", Mx = ") << m.M << " кН·м";
        if (m.MxOut)
            forces.add(", ").append(inputText(Input::MxOut, *m.MxOut));
        head.push_back({"Усилия", forces});
        head.push_back({"Расчётные длины", inputText(Input::Lx, m.lx).add(", ").append(inputText(Input::Ly, m.ly))});
        limitField(m, head);
        return;
    }
    }
}

std::string_view memberAdjective(MemberKind kind)
{
    // Adjective for the member kind used in the packing line; a value outside the switch yields an
    // empty view.
    switch (kind) {
    case MemberKind::Compression:
        return "сжатый";
    case MemberKind::Tension:
        return "растянутый";
    case MemberKind::Bending:
        return "изгибаемый";
    case MemberKind::BeamColumn:
        return "внецентренно сжатый";
    }
    return {};
}

// How the two profiles of a pair are joined: the packing plates' spacing, worked out.
SheetText packingLine(const SheetPair &pair, const PackingPlates &plates, MemberKind kind)
{
    SheetText line;
    // Prints factor·i₁ as a product with both operands, so the reader can check the spacing.
    // Example: factor 40 and i₁ 2.5 cm print "40·i₁ = 40 · 2.5 см = 100 см".
    line << "два профиля соединяются прокладками на расстоянии не более " << plates.factor << "·i₁ = " << plates.factor
         << " · " << plates.iOne << " см = " << plates.spacing << " см (" << str(memberAdjective(kind))
         << " элемент), где i₁ — ";
    // For a cross arrangement i₁ is the smallest radius of one angle; every other arrangement uses
    // the radius about the profile's own axis parallel to the plates.
    if (pair.arrangement == sections::Arrangement::Cross)
        line << "наименьший радиус инерции одного уголка";
    else
        line << "радиус инерции одного профиля относительно его оси, параллельной прокладкам";
    return line;
}

void addVerdictLine(SheetBlock &block)
{
    // Passes at a utilisation of exactly 1. The appended value is rounded to three decimals, so
    // 0.9996 prints "1.000" and passes while 1.0004 also prints "1.000" but fails. Each block
    // builder therefore leaves substituted ending in "= ".
    block.passes = block.utilisation <= 1.0;
    block.substituted.fixed(block.utilisation, 3);
}

// λ and λ̄ of one axis, then φ with the section type's coefficients.
void bucklingSteps(const Buckling &b, double Ry, bool withPhi, std::vector<SheetText> &steps)
{
    // i is "i" plus the axis subscript, and a is the bare axis letter used in λa, la and φa.
    const std::string i = std::string("i") + radiusSuffix(b.axis), a(1, b.axis);
    SheetText lambda;
    lambda << "Ось " << a << ": λ" << a << " = l" << a << "/" << i << " = " << b.length << " м / " << b.i << lengthUnit
           << " = " << b.lambda;
    // Without φ only the slenderness line is produced; the tension slenderness block uses this
    // form.
    if (!withPhi) {
        steps.push_back(lambda);
        return;
    }
    lambda << ", λ̄" << a << " = λ" << a << "·√(Ry/E) = " << b.lambda << "·√(" << Ry << " / " << elasticModulus
           << ") = " << b.lambdaBar;
    steps.push_back(lambda);
    SheetText phi;
    phi << "   тип сечения " << str(std::string(1, sectionTypeLetter(b.type))) << ": α = " << b.alpha
        << ", β = " << b.beta << "; ";
    // Three ways to show φ: beyond the limit of formula (8) the elastic form phiElastic/λ̄²; with
    // δ positive the full δ formula; otherwise just the value from the result.
    if (b.elastic)
        phi << "λ̄" << a << " за границей формулы (8): φ" << a << " = " << phiElastic << "/λ̄" << a << "² = " << b.phi;
    else if (b.delta > 0.0)
        phi << "δ = " << phiDeltaFactor << "·(1 − α + β·λ̄" << a << ") + λ̄" << a << "² = " << b.delta << ", φ" << a
            << " = " << phiHalf << "·(δ − √(δ² − " << phiRootFactor << "·λ̄" << a << "²))/λ̄" << a << "² = " << b.phi;
    else
        phi << "φ" << a << " = " << b.phi;
    steps.push_back(phi);
}

SheetBlock strengthBlock(const CheckOutcome &c, const Profile &p, const Member &m, const Result &r)
{
    SheetBlock b;
    // Tension and compression substitute the same numbers; the tension formula states An = A, so
    // the gross area stands in the net area. c is read only to pick the formula.
    if (c.id == CheckId::TensionStrength) {
        b.formula = "N / (An·Ry·γc) ≤ 1, An = A";
        b.substituted << "N / (A·Ry·γc) = ";
    } else {
        b.formula = "N / (A·Ry·γc) ≤ 1";
        b.substituted << "N / (A·Ry·γc) = ";
    }
    b.substituted << m.N << " кН / (" << p.A << areaUnit << " · " << r.steel.Ry << " МПа · " << m.gammaC << ") = ";
    return b;
}

SheetBlock stabilityBlock(const Profile &p, const Member &m, const Result &r)
{
    SheetBlock b;
    const StabilityValues &s = r.stability;
    // One λ/λ̄ line and one φ line per axis, up to axisCount. The min line lists the same axes, so
    // two axes 'x' and 'y' give "φ = min(φx, φy)" and name the governing one.
    for (std::size_t a = 0; a < s.axisCount; ++a)
        bucklingSteps(s.axes[a], r.steel.Ry, true, b.steps);
    SheetText phi("φ = min(");
    for (std::size_t a = 0; a < s.axisCount; ++a)
        phi << (a ? ", φ" : "φ") << str(std::string(1, s.axes[a].axis));
    phi << ") = " << s.phi << " (ось " << str(std::string(1, s.governingAxis)) << ")";
    b.steps.push_back(phi);
    b.formula = "N / (φ·A·Ry·γc) ≤ 1";
    b.substituted << "N / (φ·A·Ry·γc) = " << m.N << " кН / (" << s.phi << " · " << p.A << areaUnit << " · "
                  << r.steel.Ry << " МПа · " << m.gammaC << ") = ";
    return b;
}

SheetBlock slendernessBlock(CheckId id, const Result &r)
{
    SheetBlock b;
    // Only the tension slenderness block writes the λ lines here, and without φ.
    if (id == CheckId::TensionSlenderness)
        for (std::size_t a = 0; a < r.stability.axisCount; ++a)
            bucklingSteps(r.stability.axes[a], r.steel.Ry, false, b.steps);
    // A purpose row means λu came from a table by the element's purpose rather than from a given
    // number.
    if (const PurposeRow *row = r.slenderness.purpose) {
        SheetText limit;
        limit << "λu по табл. " << str(row->table) << ", «" << str(row->caption) << "»: λu = " << str(row->formula);
        // A non-zero alphaFactor makes λu depend on the utilisation α = N/(φ·A·Ry·γc), shown with
        // its lower bound 0.5. With base 200, factor 100 and α 0.6, λu = 200 − 100 · 0.6 = 140.
        if (row->alphaFactor != 0.0)
            limit << ", α = N/(φ·A·Ry·γc) = " << r.slenderness.alpha << " (не менее " << 0.5 << "): λu = " << row->base
                  << " − " << row->alphaFactor << " · " << r.slenderness.alpha << " = " << r.slenderness.lambdaU;
        b.steps.push_back(limit);
    }
    b.formula = "λmax / λu ≤ 1";
    b.substituted << "λmax / λu = " << r.slenderness.lambdaMax << " / " << r.slenderness.lambdaU << " = ";
    return b;
}

SheetBlock bendingBlock(const Profile &p, const Member &m, const Result &r)
{
    SheetBlock b;
    // Elastic bending: the moment is divided by Wx, with no plasticity coefficient.
    b.formula = "M / (Wx·Ry·γc) ≤ 1";
    b.substituted << "M / (Wx·Ry·γc) = " << m.M << " кН·м / (" << p.Wx << modulusUnit << " · " << r.steel.Ry
                  << " МПа · " << m.gammaC << ") = ";
    return b;
}

SheetBlock shearBlock(const Profile &p, const Member &m, const Result &r)
{
    SheetBlock b;
    const ShearValues &s = r.shear;
    SheetText tau;
    // A tw of zero selects the average-shear form 2·Q/A; otherwise the shear-flow form
    // Q·Sx/(Ix·tw). Both branches dereference m.Q, so this block needs Q set.
    if (s.tw == 0.0) {
        tau << "τ = 2·Q/A = 2 · " << *m.Q << " кН / " << p.A << areaUnit << " = " << s.tau << " МПа";
    } else {
        const bool twoWalls = p.shape == Shape::RectTube;
        tau << "τ = Q·Sx/(Ix·tw) = " << *m.Q << " кН · " << p.Sx << modulusUnit << " / (" << p.Ix << inertiaUnit
            << " · " << s.tw << " мм) = " << s.tau << " МПа";
        // For a rectangular tube the tw in the result counts both side walls, and the line says
        // so.
        if (twoWalls)
            tau << ", tw = 2·t стенки";
    }
    b.steps.push_back(tau);
    // The shear resistance is shearFactor times Ry, taken from the result rather than recomputed.
    b.steps.push_back(SheetText("Rs = ") << shearFactor << "·Ry = " << s.Rs << " МПа");
    b.formula = "τ / (Rs·γc) ≤ 1";
    b.substituted << "τ / (Rs·γc) = " << s.tau << " МПа / (" << s.Rs << " МПа · " << m.gammaC << ") = ";
    return b;
}

SheetBlock lateralBlock(const Profile &p, const Member &m, const Result &r)
{
    SheetBlock b;
    const LateralTorsionalValues &l = r.lateralTorsional;
    SheetText alpha;
    alpha << "α = " << ltbAlphaFactor << "·(It/Iy)·(lb/h)² = " << ltbAlphaFactor << " · (" << p.It << inertiaUnit
          << " / " << p.Iy << inertiaUnit << ") · (" << l.lb << " м / " << p.h << " мм)² = " << l.alpha;
    // α equal to either bound means it was clamped into the table's range; the exact comparison
    // relies on the result storing the bound constants themselves.
    if (l.alpha == ltbAlphaMin || l.alpha == ltbAlphaMax)
        alpha << " (принято в пределах " << ltbAlphaMin << "…" << ltbAlphaMax << ")";
    b.steps.push_back(alpha);
    b.steps.push_back(SheetText("ψ по табл. Ж.1 (нагрузка ")
                      << str(loadText(m)) << ") при α = " << l.alpha << ": ψ = " << l.psi);
    SheetText phi1;
    const bool channel = p.shape == Shape::Channel;
    // A channel's φ1 carries the extra ltbChannelFactor; other shapes use the plain formula. The
    // substituted operands are shared after the prefix.
    if (channel)
        phi1 << "φ1 = " << ltbChannelFactor << "·ψ·(Iy/Ix)·(h/lb)²·E/Ry = " << ltbChannelFactor << " · ";
    else
        phi1 << "φ1 = ψ·(Iy/Ix)·(h/lb)²·E/Ry = ";
    phi1 << l.psi << " · (" << p.Iy << " / " << p.Ix << ") · (" << p.h << " мм / " << l.lb << " м)² · "
         << elasticModulus << " / " << r.steel.Ry << " = " << l.phi1;
    b.steps.push_back(phi1);
    // Exact equality of φb and φ1 picks the "φ1 ≤ limit" branch. Any other φb is reported as the
    // capped linear form min(1; constant + slope·φ1).
    if (l.phiB == l.phi1)
        b.steps.push_back(SheetText("φ1 ≤ ") << phiBLimit << ": φb = φ1 = " << l.phiB);
    else
        b.steps.push_back(SheetText("φ1 > ") << phiBLimit << ": φb = min(1; " << phiBConstant << " + " << phiBSlope
                                             << "·φ1) = " << l.phiB);
    b.formula = "M / (φb·Wx·Ry·γc) ≤ 1";
    b.substituted << "M / (φb·Wx·Ry·γc) = " << m.M << " кН·м / (" << l.phiB << " · " << p.Wx << modulusUnit << " · "
                  << r.steel.Ry << " МПа · " << m.gammaC << ") = ";
    return b;
}

SheetBlock deflectionBlock(const Profile &p, const Member &m, const Result &r)
{
    SheetBlock b;
    const DeflectionValues &d = r.deflection;
    SheetText f;
    // qn selects the uniform-load form with the L⁴ numerator; otherwise pn and the L³ form are
    // used. Both forms dereference span, and the second dereferences pn, so the deflection block
    // needs a span and one of the two loads.
    if (m.qn)
        f << "f = " << uniformDeflectionNumerator << "·qn·L⁴/(" << uniformDeflectionDenominator
          << "·E·Ix) = " << uniformDeflectionNumerator << " · " << *m.qn << " кН/м · (" << *m.span << " м)⁴ / ("
          << uniformDeflectionDenominator << " · " << elasticModulus << " МПа · " << p.Ix << inertiaUnit
          << ") = " << d.f << " мм";
    else
        f << "f = Pn·L³/(" << pointDeflectionDenominator << "·E·Ix) = " << *m.pn << " кН · (" << *m.span << " м)³ / ("
          << pointDeflectionDenominator << " · " << elasticModulus << " МПа · " << p.Ix << inertiaUnit << ") = " << d.f
          << " мм";
    b.steps.push_back(f);
    // fu is L/n with L in metres and the limit in millimetres, as the result computed it; d.n is
    // repeated so the division can be read.
    b.steps.push_back(SheetText("fu = L/") << d.n << " = " << *m.span << " м / " << d.n << " = " << d.limit << " мм");
    b.formula = "f / fu ≤ 1";
    b.substituted << "f / fu = " << d.f << " мм / " << d.limit << " мм = ";
    return b;
}

// text with its decimal numbers ("0,15") as numbers of as many decimals, so that each rendering
// writes them with its own separator, as the code prints its coefficients.
SheetText &coded(SheetText &line, std::string_view text)
{
    // start marks the first character not yet written to line; text between decimal numbers is
    // copied in slices from it.
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the first digit of a run is examined, so each run is looked at once.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))
            || (i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1]))))
            continue;
        std::size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        // An integer not followed by a comma and a digit stays in the pending text, because start
        // does not move. Example: in "0,8…4", "0,8" becomes a number and "4" stays text.
        if (end + 1 >= text.size() || text[end] != ',' || !std::isdigit(static_cast<unsigned char>(text[end + 1])))
            continue;
        std::size_t decimals = end + 1;
        while (decimals < text.size() && std::isdigit(static_cast<unsigned char>(text[decimals])))
            ++decimals;
        line << text.substr(start, i - start);
        // The run and its decimals become one fixed number with as many decimals as written.
        // "1,30" becomes fixed(1.30, 2), which renders "1.30" with a point separator and "1,30"
        // with a comma.
        line.fixed(std::stod(std::string(text.substr(i, end - i)) + "."
                             + std::string(text.substr(end + 1, decimals - end - 1))),
                   int(decimals - end - 1));
        start = decimals;
        // Jumps to the last decimal digit, so the loop's increment resumes right after the number.
        i = decimals - 1;
    }
    return line << text.substr(start);
}

// The flat width of a wall worked from the profile's dimensions, by its family.
SheetText plateStep(const Profile &p, const Plate &plate, bool web)
{
    // Only spells out how the flat width is found; the width itself comes from plate.width.
    SheetText line(web ? "h_ef = " : "b_ef = ");
    // c is the tube corner allowance, the larger of the outer radius and the wall thickness.
    const double c = std::max(p.outerRadius, p.s);
    switch (p.walls) {
    case WallFamily::IBeam:
    case WallFamily::RolledChannel:
        if (web)
            line << "h − 2·(t + ρ) = " << p.h << " − 2·(" << p.t << " + " << p.rho << ")";
        else if (p.walls == WallFamily::IBeam)
            line << "(b − s)/2 − ρ = (" << p.b << " − " << p.s << ")/2 − " << p.rho;
        else
            line << "b − s − ρ = " << p.b << " − " << p.s << " − " << p.rho;
        break;
    case WallFamily::BentChannel:
        if (web)
            line << "h − 2·(s + R) = " << p.h << " − 2·(" << p.s << " + " << p.bendRadius << ")";
        else
            line << "b − s − R = " << p.b << " − " << p.s << " − " << p.bendRadius;
        break;
    case WallFamily::Tee:
        if (web)
            line << "h − t − ρ = " << p.h << " − " << p.t << " − " << p.rho;
        else
            line << "(b − s)/2 − ρ = (" << p.b << " − " << p.s << ")/2 − " << p.rho;
        break;
    case WallFamily::EqualAngle:
        // Equal angles print the root radius rho under the label R; the same formula serves either
        // wall.
        line << "b − t − R = " << p.b << " − " << p.t << " − " << p.rho;
        break;
    case WallFamily::UnequalAngle:
        line << "h − t − R = " << p.h << " − " << p.t << " − " << p.rho << " (большая полка)";
        break;
    case WallFamily::RectTube:
        line << (web ? "h − 2·c = " : "b − 2·c = ") << (web ? p.h : p.b) << " − 2 · " << c;
        break;
    // Families not listed get no formula, only the resulting width.
    default:
        break;
    }
    line << " = " << plate.width << " мм, t = " << plate.t << " мм";
    if (p.walls == WallFamily::RectTube)
        line << "; c = max(R_outer; s) = " << c << " мм";
    return line;
}

// λ̄u of a compressed member's wall at its λ̄, the branch of table 9 or 10 with λ̄ substituted.
SheetText compressionLimitStep(const Profile &p, const WallValues &w, bool web, double lambdaBar)
{
    // held is λ̄ clamped to 0.8…4, the range the outstand and tee formulas state. The web branches
    // choose and substitute the raw λ̄.
    const double held = std::clamp(lambdaBar, 0.8, 4.0);
    const char *u = web ? "λ̄uw = " : "λ̄uf = ";
    SheetText line(u);
    const bool tubeSide = p.walls == WallFamily::RectTube;
    // A tube side is taken through the web table, sharing the rolled channel's branch.
    if (web || tubeSide) {
        switch (p.walls) {
        case WallFamily::IBeam:
            // Example: an I-beam web at λ̄ = 1.5 prints "1,30 + 0,15 · 1.5²"; at λ̄ = 2.5 it
            // prints the min form.
            if (lambdaBar <= 2.0)
                coded(line, "1,30 + 0,15·λ̄² = 1,30 + 0,15 · ") << lambdaBar << "²";
            else
                coded(line, "min(2,3; 1,20 + 0,35·λ̄) = min(2,3; 1,20 + 0,35 · ") << lambdaBar << ")";
            break;
        case WallFamily::RolledChannel:
        case WallFamily::RectTube:
            if (lambdaBar <= 1.0)
                coded(line, "1,2 при λ̄ ≤ 1");
            else
                coded(line, "min(1,6; 1,0 + 0,2·λ̄) = min(1,6; 1,0 + 0,2 · ") << lambdaBar << ")";
            break;
        case WallFamily::BentChannel:
            if (lambdaBar <= 0.8)
                coded(line, "1,0 при λ̄ ≤ 0,8");
            else
                coded(line, "min(1,6; 0,85 + 0,19·λ̄) = min(1,6; 0,85 + 0,19 · ") << lambdaBar << ")";
            break;
        case WallFamily::Tee:
            coded(line, "(0,40 + 0,07·λ̄)·(1 + 0,25·√(2 − b/h_ef)) = (0,40 + 0,07 · ") << held;
            // b/h_ef is clamped to 1…2, so the root's argument 2 − b/h_ef stays within 0…1.
            coded(line, ")·(1 + 0,25·√(2 − ") << std::clamp(p.b / w.plate.width, 1.0, 2.0) << "))";
            break;
        default:
            break;
        }
        // The limit itself is taken from the result; this line only shows the working behind it.
        return line << " = " << w.limit << " (табл. 9)";
    }
    switch (p.walls) {
    case WallFamily::IBeam:
    case WallFamily::Tee:
        // The formula reference is left with an open parenthesis, which the table note added after
        // the switch closes.
        coded(line, "0,36 + 0,10·λ̄ = 0,36 + 0,10 · ") << held << " (формула (37)";
        break;
    case WallFamily::EqualAngle:
        coded(line, "0,40 + 0,07·λ̄ = 0,40 + 0,07 · ") << held << " (формула (39)";
        break;
    default:
        coded(line, "0,43 + 0,08·λ̄ = 0,43 + 0,08 · ") << held << " (формула (38)";
        break;
    }
    coded(line, ", табл. 10, λ̄ в пределах 0,8…4) = ") << w.limit;
    return line;
}

SheetBlock wallBlock(CheckId id, const Profile &p, const Member &m, const Result &r)
{
    SheetBlock b;
    // Web and BeamWeb are webs; Web, Flange and TubeSide are walls of a compressed member. BeamWeb
    // and BeamFlange fall to the bending branches. Webs read r.walls.web, and every other wall,
    // tube side included, reads the outstand values.
    const bool web = id == CheckId::Web || id == CheckId::BeamWeb;
    const bool compression = id == CheckId::Web || id == CheckId::Flange || id == CheckId::TubeSide;
    const WallValues &w = web ? r.walls.web : r.walls.outstand;
    const char *bar = web ? "λ̄w" : "λ̄f";
    const char *limit = web ? "λ̄uw" : "λ̄uf";
    b.steps.push_back(plateStep(p, w.plate, web));
    b.steps.push_back(SheetText(bar) << " = (" << (web ? "h_ef" : "b_ef") << "/t)·√(Ry/E) = (" << w.plate.width << " / "
                                     << w.plate.t << ")·√(" << r.steel.Ry << " / " << elasticModulus
                                     << ") = " << w.lambdaBar);
    if (compression) {
        b.steps.push_back(SheetText("λ̄ = ") << r.walls.lambdaBar << " (наибольшая условная гибкость стержня)");
        b.steps.push_back(compressionLimitStep(p, w, web, r.walls.lambdaBar));
    } else if (web) {
        // A bending web has the fixed limit lambdaUwBending: the web is taken without stiffeners
        // and without its own stability check.
        b.steps.push_back(SheetText("λ̄uw = ")
                          << lambdaUwBending << ": стенка без рёбер жёсткости и без проверки устойчивости");
    } else {
        SheetText sigma("σc = M/(Wx·γc) = ");
        sigma << m.M << " кН·м / (" << p.Wx << modulusUnit << " · " << m.gammaC
              << ") = " << m.M * 1000.0 / (p.Wx * m.gammaC) << " МПа";
        // When the stress is not below Ry, the line shows the value the result used instead,
        // r.walls.sigmaC. The negated comparison also takes this branch if either value is NaN.
        if (!(r.walls.sigmaC < r.steel.Ry))
            sigma << " > Ry: σc = Ry = " << r.walls.sigmaC << " МПа";
        b.steps.push_back(sigma);
        const bool tube = p.walls == WallFamily::RectTube;
        // The rectangular tube uses factor 1.5 and every other family 0.5, each with the formula
        // reference printed.
        const double k = tube ? 1.5 : 0.5;
        b.steps.push_back(SheetText("λ̄uf = ")
                          << k << "·√(Ry/σc) = " << k << "·√(" << r.steel.Ry << " / " << r.walls.sigmaC
                          << ") = " << w.limit << (tube ? " (формула (98))" : " (формула (97))"));
    }
    b.formula = std::string(bar) + " / " + limit + " ≤ 1";
    b.substituted << bar << " / " << limit << " = " << w.lambdaBar << " / " << w.limit << " = ";
    return b;
}

// The wall of a round tube as a shell (п. 11.2.1), where п. 11.2.2 asks for it.
SheetBlock tubeWallBlock(const Member &m, const Result &r)
{
    SheetBlock b;
    const TubeWallValues &w = r.walls.tubeWall;
    // The first step shows r/t above the no-check bound, the condition under which this block is
    // produced.
    b.steps.push_back(SheetText("r = (D − s)/2 = ") << w.r << " мм, t = s = " << w.t << " мм, r/t = " << w.rOverT
                                                    << " > (π/2)·√(E/Ry) = " << w.noCheck);
    // σ1 is the axial stress N/A for a compressed member and the bending stress M/Wx for any other
    // member.
    if (m.kind == MemberKind::Compression)
        b.steps.push_back(SheetText("σ1 = N/A = ") << w.sigma1 << " МПа");
    else
        b.steps.push_back(SheetText("σ1 = M/Wx = ") << w.sigma1 << " МПа");
    SheetText shell;
    // Up to r/t = 300 the critical stress is the smaller of ψ·Ry and c·E·t/r; above it only
    // c·E·t/r. Both branches leave the expression open, and the closing part after the c step
    // completes it.
    if (w.rOverT <= 300.0) {
        SheetText psi;
        b.steps.push_back(coded(psi, "ψ = 0,97 − (0,00025 + 0,95·Ry/E)·r/t = 0,97 − (0,00025 + 0,95 · ")
                          << r.steel.Ry << " / " << elasticModulus << ") · " << w.rOverT << " = " << w.psi
                          << " (формула (155))");
        shell << "σcr1 = min(ψ·Ry; c·E·t/r) = min(" << w.psi * r.steel.Ry << "; ";
    } else {
        shell << "r/t > 300: σcr1 = c·E·t/r = (";
    }
    // The c step is pushed before the shell line, so c appears before the expression that uses it.
    b.steps.push_back(SheetText("c = ") << w.c << " по табл. 34 при r/t = " << w.rOverT);
    shell << w.c * elasticModulus / w.rOverT << ") = " << w.sigmaCr1 << " МПа";
    b.steps.push_back(shell);
    // Recomputed here only for display. A zero sigmaCr1 gives an infinite or NaN ratio, which
    // sheetNumber prints as a dash.
    const double ratio = w.sigma1 / (m.gammaC * w.sigmaCr1);
    // A positive rOverTMax means the extra r/t bound applies (λ̄ at least 0.65), and the
    // utilisation is the larger of the stress ratio and the r/t ratio.
    if (w.rOverTMax > 0.0) {
        b.steps.push_back(SheetText("λ̄ = ") << r.walls.lambdaBar << " ≥ " << 0.65 << ": r/t ≤ π·√(E/Ry) = "
                                            << w.rOverTMax << ", (r/t)/(π·√(E/Ry)) = " << w.rOverT / w.rOverTMax);
        b.formula = "max(σ1/(γc·σcr1); (r/t)/(π·√(E/Ry))) ≤ 1";
        b.substituted << "max(" << w.sigma1 << " МПа / (" << m.gammaC << " · " << w.sigmaCr1 << " МПа); "
                      << w.rOverT / w.rOverTMax << ") = max(" << ratio << "; " << w.rOverT / w.rOverTMax << ") = ";
    } else {
        b.formula = "σ1 / (γc·σcr1) ≤ 1";
        b.substituted << "σ1 / (γc·σcr1) = " << w.sigma1 << " МПа / (" << m.gammaC << " · " << w.sigmaCr1 << " МПа) = ";
    }
    return b;
}

// The blocks of a member compressed with bending (design/beamcolumn.h), from its working.
SheetBlock beamColumnBlock(CheckId id, const Profile &p, const Member &m, const Result &r)
{
    SheetBlock b;
    // Dereferenced unconditionally, so the beam-column check ids need a BeamColumnResult in the
    // result.
    const BeamColumnResult &bc = *r.beamColumn;
    const double Ry = r.steel.Ry;
    switch (id) {
    case CheckId::BeamColumnStrength:
        b.formula = "N / (A·Ry·γc) + Mx / (Wx·Ry·γc) ≤ 1";
        b.substituted << "N / (A·Ry·γc) + Mx / (Wx·Ry·γc) = " << m.N << " кН / (" << p.A << areaUnit << " · " << Ry
                      << " МПа · " << m.gammaC << ") + " << m.M << " кН·м / (" << p.Wx << modulusUnit << " · " << Ry
                      << " МПа · " << m.gammaC << ") = ";
        b.steps.push_back("упругая форма (106); формула (105) с коэффициентами пластичности не применяется");
        break;
    case CheckId::InPlaneStability: {
        bucklingSteps(bc.x, Ry, true, b.steps);
        // e = Mx/N is shown in centimetres, as computed in the result, and m = e·A/Wx uses A in
        // cm² and Wx in cm³.
        b.steps.push_back(SheetText("e = Mx/N = ")
                          << m.M << " кН·м / " << m.N << " кН = " << bc.e << " см, m = e·A/Wx = " << bc.e << " · "
                          << p.A << " / " << p.Wx << " = " << bc.m);
        const Eta &eta = bc.eta;
        SheetText afaw;
        afaw << "Af/Aw = b·t/((h − 2t)·s) = " << p.b << " · " << p.t << " / ((" << p.h << " − 2 · " << p.t << ") · "
             << p.s << ") = " << eta.afAw;
        b.steps.push_back(afaw);
        SheetText etaLine;
        etaLine << "η по табл. Д.2, тип 5: ";
        // Equal row indices mean Af/Aw hit a table row exactly; otherwise η is interpolated
        // between the two neighbouring rows, and both rows and their η are printed.
        if (eta.lower == eta.upper)
            etaLine << "строка Af/Aw = " << etaRows[eta.lower] << ": η = " << eta.eta;
        else
            etaLine << "между строками Af/Aw = " << etaRows[eta.lower] << " (η = " << eta.etaLower << ") и "
                    << etaRows[eta.upper] << " (η = " << eta.etaUpper << "): η = " << eta.eta;
        b.steps.push_back(etaLine);
        b.steps.push_back(SheetText("m_ef = η·m = ") << eta.eta << " · " << bc.m << " = " << bc.mEf);
        const PhiE &f = bc.phiE;
        SheetText cells;
        cells << "φe по табл. Д.3 при λ̄ = " << f.lambdaBarUsed << ", m_ef = " << f.mEfUsed << " из ячеек:";
        // Only the cells with a positive weight are listed, so a value read straight from one cell
        // shows a single cell.
        for (const PhiECell &cell : f.cells)
            if (cell.weight > 0.0)
                cells << " (λ̄ " << cell.lambdaBar << ", m_ef " << cell.mEf << ": " << cell.phiE << ", доля "
                      << cell.weight << ")";
        cells << "; φe = " << f.phiE;
        b.steps.push_back(cells);
        // φe is capped by φx; the capped value is what enters the formula.
        if (bc.phiECappedByPhiX)
            b.steps.push_back(SheetText("φe не больше φx: φe = ") << bc.phiEUsed);
        b.formula = "N / (φe·A·Ry·γc) ≤ 1";
        b.substituted << "N / (φe·A·Ry·γc) = " << m.N << " кН / (" << bc.phiEUsed << " · " << p.A << areaUnit << " · "
                      << Ry << " МПа · " << m.gammaC << ") = ";
        break;
    }
    case CheckId::OutOfPlaneStability: {
        bucklingSteps(bc.y, Ry, true, b.steps);
        SheetText mx;
        mx << "Mx′ = " << bc.MxOut << " кН·м";
        // The out-of-plane moment was raised to at least Mx/2, and the line notes it.
        if (bc.MxOutRaised)
            mx << " (принят не менее Mx/2, п. 9.2.6)";
        mx << ", e′ = Mx′/N = " << bc.ePrime << " см, m_x = e′·A/Wx = " << bc.mx;
        b.steps.push_back(mx);
        SheetText cLine;
        switch (bc.cFormula) {
        case CFormula::F112:
            cLine << "формула (112): α = " << bc.alpha << ", β = " << bc.beta;
            // β is printed as √(φc/φy) only when it differs from 1.
            if (bc.beta != 1.0)
                cLine << " = √(φc/φy), φc = " << bc.phiC;
            cLine << "; c = β/(1 + α·m_x) = " << bc.beta << " / (1 + " << bc.alpha << " · " << bc.mx
                  << ") = " << bc.cFormulaValue;
            break;
        case CFormula::F113:
            cLine << "формула (113): φb по прил. Ж (l_b = l_y): α = " << bc.phiB.alpha << ", ψ = " << bc.phiB.psi
                  << ", φ1 = " << bc.phiB.phi1 << ", φb = " << bc.phiB.phiB
                  << "; c = 1/(1 + m_x·φy/φb) = " << bc.cFormulaValue;
            break;
        case CFormula::F114:
            // Formula (114) blends c5 and c10 linearly in m_x: at m_x = 5 c = c5, at 10 c = c10,
            // and at 7.5 each weighs 0.5.
            cLine << "формула (114): c5 по (112) при m_x = 5 (α = " << bc.alpha << ", β = " << bc.beta
                  << ") = " << bc.c5 << ", c10 по (113) при m_x = 10 (φb = " << bc.phiB.phiB << ") = " << bc.c10
                  << "; c = c5·(2 − 0.2m_x) + c10·(0.2m_x − 1) = " << bc.cFormulaValue;
            break;
        }
        b.steps.push_back(cLine);
        if (bc.cBoundedByOne)
            b.steps.push_back("c не больше 1");
        // c_max is worked only for λ̄y above lambdaBarC; the line then says whether it limited c.
        if (bc.cMaxApplies) {
            SheetText cm;
            cm << "λ̄y > " << lambdaBarC << ": c_max по (Д.1), (Д.2): h = " << bc.cMax.h << " см, ρ = " << bc.cMax.rho
               << ", μ = " << bc.cMax.mu << ", δ = " << bc.cMax.delta << ", c_max = " << bc.cMax.cMax;
            cm << (bc.cMaxBounds ? " — ограничивает c" : " — не ограничивает c");
            b.steps.push_back(cm);
        }
        b.steps.push_back(SheetText("c = ") << bc.c);
        b.formula = "N / (c·φy·A·Ry·γc) ≤ 1";
        b.substituted << "N / (c·φy·A·Ry·γc) = " << m.N << " кН / (" << bc.c << " · " << bc.y.phi << " · " << p.A
                      << areaUnit << " · " << Ry << " МПа · " << m.gammaC << ") = ";
        break;
    }
    case CheckId::BeamColumnWeb:
        // walls is dereferenced, so the web and flange checks need the beam-column wall values
        // present.
        b.steps.push_back(SheetText("h_ef = ") << bc.walls->hEf << " мм, tw = " << bc.walls->tw
                                               << " мм, λ̄w = (h_ef/tw)·√(Ry/E) = " << bc.lambdaW);
        b.steps.push_back(SheetText("λ̄uw по табл. 22 (тип 1) при λ̄x = ")
                          << bc.x.lambdaBar << ", m = " << bc.m << ": " << bc.lambdaUw);
        b.formula = "λ̄w / λ̄uw ≤ 1";
        b.substituted << "λ̄w / λ̄uw = " << bc.lambdaW << " / " << bc.lambdaUw << " = ";
        break;
    case CheckId::BeamColumnFlange: {
        b.steps.push_back(SheetText("b_ef = ") << bc.walls->bEf << " мм, tf = " << bc.walls->tf
                                               << " мм, λ̄f = (b_ef/tf)·√(Ry/E) = " << bc.lambdaF);
        SheetText uf;
        // λ̄ is clamped to 0.8…4 and m capped at 5. Example: λ̄x = 1 and m = 2 give 0.36 + 0.1 −
        // 0.01·(1.5 + 0.7)·2 = 0.416.
        const double lb = std::clamp(bc.x.lambdaBar, 0.8, 4.0), mUsed = std::min(bc.m, 5.0);
        uf << "λ̄uf = " << 0.36 << " + " << 0.1 << "·λ̄ − " << 0.01 << "·(" << 1.5 << " + " << 0.7
           << "·λ̄)·m, λ̄ = λ̄x в пределах " << 0.8 << "…" << 4.0 << " = " << lb << ", m = " << mUsed
           << ": λ̄uf = " << bc.lambdaUf;
        if (bc.flangeHeldAtMFive)
            uf << " (m > 5: значение при m = 5 — в запас)";
        b.steps.push_back(uf);
        b.formula = "λ̄f / λ̄uf ≤ 1";
        b.substituted << "λ̄f / λ̄uf = " << bc.lambdaF << " / " << bc.lambdaUf << " = ";
        break;
    }
    default:
        break;
    }
    return b;
}

SheetBlock block(const CheckOutcome &c, const Profile &p, const Member &m, const Result &r)
{
    // Dispatches each check id to its block builder. An id outside the switch gets an empty block,
    // so its rendered line is only the utilisation and verdict.
    switch (c.id) {
    case CheckId::CompressionStrength:
    case CheckId::TensionStrength:
        return strengthBlock(c, p, m, r);
    case CheckId::Stability:
        return stabilityBlock(p, m, r);
    case CheckId::Slenderness:
    case CheckId::TensionSlenderness:
        return slendernessBlock(c.id, r);
    case CheckId::BendingStrength:
        return bendingBlock(p, m, r);
    case CheckId::Shear:
        return shearBlock(p, m, r);
    case CheckId::LateralTorsional:
        return lateralBlock(p, m, r);
    case CheckId::Deflection:
        return deflectionBlock(p, m, r);
    case CheckId::Web:
    case CheckId::Flange:
    case CheckId::TubeSide:
    case CheckId::BeamWeb:
    case CheckId::BeamFlange:
        return wallBlock(c.id, p, m, r);
    case CheckId::TubeWall:
        return tubeWallBlock(m, r);
    case CheckId::BeamColumnStrength:
    case CheckId::InPlaneStability:
    case CheckId::OutOfPlaneStability:
    case CheckId::BeamColumnWeb:
    case CheckId::BeamColumnFlange:
        return beamColumnBlock(c.id, p, m, r);
    }
    return {};
}

} // namespace

SheetText &SheetText::add(std::string_view text)
{
    // Empty text is dropped. Text after text joins the last text piece, so between two numbers
    // there is at most one text piece.
    if (text.empty())
        return *this;
    if (!pieces_.empty() && !pieces_.back().number)
        pieces_.back().text += text;
    else
        pieces_.push_back({std::string(text)});
    return *this;
}

SheetText &SheetText::add(double value)
{
    // Decimals of −1 ask sheetNumber for significant-figure formatting.
    pieces_.push_back({{}, value, -1, true});
    return *this;
}

SheetText &SheetText::append(const SheetText &more)
{
    // Number pieces are copied as they are; text goes through add, so text at the join merges with
    // this object's last text piece.
    for (const Piece &piece : more.pieces_) {
        if (piece.number)
            pieces_.push_back(piece);
        else
            add(piece.text);
    }
    return *this;
}

SheetText &SheetText::fixed(double value, int decimals)
{
    // Fixed decimals keep trailing zeros when rendered, unlike numbers added with add.
    pieces_.push_back({{}, value, decimals, true});
    return *this;
}

std::string SheetText::render(std::string_view decimalSeparator) const
{
    std::string out;
    for (const Piece &piece : pieces_)
        out += piece.number ? sheetNumber(piece.value, decimalSeparator, piece.decimals) : piece.text;
    return out;
}

namespace {

// Groups of three digits in an integer part of five digits or more, as a sheet prints
// 206 000; a no-break space, so that a number never breaks across lines.
std::string groupThousands(std::string text)
{
    // The integer part runs from after an optional sign to the point or the end of the text; fewer
    // than five digits stay ungrouped, so "2060" is unchanged.
    const std::size_t start = text.front() == '-' ? 1 : 0;
    const std::size_t end = std::min(text.find('.'), text.size());
    if (end - start < 5)
        return text;
    // Inserts from the right, so earlier positions stay valid: "206000" becomes "206 000" and
    // "12345" becomes "12 345".
    for (std::size_t at = end; at > start + 3; at -= 3)
        text.insert(at - 3, "\u00A0");
    return text;
}

} // namespace

std::string sheetNumber(double value, std::string_view decimalSeparator, int decimals)
{
    // Infinite or NaN values print as a dash, for example a ratio with a zero denominator.
    if (!std::isfinite(value))
        return "—";
    const bool significant = decimals < 0;
    if (significant) {
        // digits counts the integer digits, and decimals is 4 − digits clamped to 0…12. So 123.456
        // gets one decimal, "123.5"; 206000 gets none, "206000"; and 0.5 gets four, "0.5000",
        // trimmed below to "0.5".
        const int digits = value == 0.0 ? 1 : static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
        decimals = std::clamp(4 - digits, 0, 12);
    }
    // Room for the widest %.12f of a finite double, about 309 integer digits plus twelve decimals.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::min(decimals, 12), value);
    std::string text(buffer);
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return text == "-0" ? "0" : groupThousands(text);
    // Significant figures: trailing zeros say nothing. Fixed decimals keep them.
    if (significant) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // A value rounding to all zeros drops its minus sign, so −0.00004 at four decimals prints
    // "0.0000" rather than "-0.0000".
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-')
        text.erase(0, 1);
    // Grouping runs before the separator is swapped in, because groupThousands finds the integer
    // part by its '.'.
    text = groupThousands(text);
    if (const std::size_t at = text.find('.'); at != std::string::npos)
        text.replace(at, 1, decimalSeparator);
    return text;
}

SheetProfile rowSheetProfile(const catalogue::Catalogue &store, std::size_t row)
{
    SheetProfile about;
    // Columns are found by name. A missing column or a row past the end returns an empty profile.
    const int type = store.fieldIndex("Type"), marka = store.fieldIndex("Marka");
    if (row >= store.rowCount() || type < 0 || marka < 0)
        return about;
    // The designation is converted from CP1251 to UTF-8 and trimmed of spaces; a name made only of
    // spaces leaves the designation empty.
    const std::string designation = catalogue::cp1251ToUtf8(store.text(row, std::size_t(marka)));
    const std::size_t first = designation.find_first_not_of(' '), last = designation.find_last_not_of(' ');
    if (first != std::string::npos)
        about.designation = designation.substr(first, last - first + 1);
    // The standard is built from the section entry for the row's type, adding the title in quotes
    // and the edition when present.
    if (const catalogue::SectionInfo *section = catalogue::sectionByType(store.text(row, std::size_t(type)))) {
        about.standard = str(section->standard);
        if (!section->title.empty())
            about.standard += " «" + str(section->title) + "»";
        if (!section->edition.empty())
            about.standard += ", редакция " + str(section->edition);
    }
    return about;
}

SheetProfile builtUpSheetProfile(const SheetProfile &base, const sections::BuiltUp &pair)
{
    SheetProfile about = base;
    // The base designation is rewritten for the pair's arrangement and gap; the truss-web γc flag
    // starts false.
    about.designation = sections::builtUpDesignation(pair.arrangement, base.designation, pair.gap);
    about.pair = SheetPair{pair.arrangement, false};
    return about;
}

std::string_view verdict(bool passes)
{
    return passes ? "выполнено" : "не выполнено";
}

// Head fields print in the order pushed here. An unchecked result ends after the head with its
// reason, without blocks or a conclusion.
Sheet makeSheet(const SheetProfile &about, const Profile &profile, const Member &member, const Result &result)
{
    Sheet sheet;
    sheet.title = "Проверка элемента по " + str(code);
    sheet.profile = about;
    sheet.head.push_back({"Элемент", str(kindRow(member.kind).element)});
    if (about.pair)
        sheet.head.push_back({"Сечение", "составное из двух профилей ("
                                             + str(sections::arrangementCaption(about.pair->arrangement))
                                             + "); It — сумма It двух профилей: сечение не замкнутое"});
    // Steel is shown when the member was checked or a positive Ry is known, so an unchecked member
    // with a hand-entered Ry still shows it.
    if (result.checked || result.steel.Ry > 0.0)
        sheet.head.push_back({"Сталь", steelLine(result)});
    SheetText gammaC = inputText(Input::GammaC, member.gammaC);
    // A pair marked as a truss web names the source of its γc after the value.
    if (about.pair && about.pair->trussWebGammaC)
        gammaC << " (" << trussWebGammaCSource << ")";
    sheet.head.push_back({"Коэффициент условий работы", gammaC});
    sheet.head.push_back({"Модуль упругости", SheetText("E = ") << elasticModulus << " МПа"});
    memberFields(member, result, sheet.head);
    // The deflection norm is cited only when the member reads a span and one is set.
    if (reads(member, Input::Span) && member.span)
        sheet.head.push_back({"Нормы", str(code) + "; прогиб по СП 20.13330.2016, табл. Д.1"});
    // Packing plates appear only for a pair whose spacing factor was worked out.
    if (about.pair && result.packing.factor > 0.0)
        sheet.head.push_back({"Прокладки", packingLine(*about.pair, result.packing, member.kind)});
    if (!result.checked) {
        sheet.notChecked = result.notChecked;
        return sheet;
    }
    // A tube whose wall needs no shell check gets a head note instead of a block.
    if (result.walls.tube && !result.walls.tubeWall.needed) {
        const TubeWallValues &w = result.walls.tubeWall;
        sheet.head.push_back({"Стенка трубы", SheetText("r/t = (D − s)/(2·s) = ")
                                                  << w.rOverT << " ≤ (π/2)·√(E/Ry) = " << w.noCheck
                                                  << ": проверка местной устойчивости не требуется (п. 11.2.2)"});
    }
    for (const std::string_view note : result.notes())
        sheet.notes.emplace_back(note);
    for (const CheckOutcome &c : result.checks()) {
        // Utilisation must be set before addVerdictLine, which decides passes from it and appends
        // it to the substituted line.
        SheetBlock b = block(c, profile, member, result);
        b.id = c.id;
        b.title = str(checkName(c.id));
        b.utilisation = c.utilisation;
        addVerdictLine(b);
        sheet.blocks.push_back(std::move(b));
    }
    // The overall verdict comes from result.passes(), not from the blocks' own verdicts.
    sheet.passes = result.passes();
    sheet.conclusion << "наибольший коэффициент использования ";
    sheet.conclusion.fixed(result.utilisation, 3);
    sheet.conclusion << " (" << str(checkName(result.governing)) << "): " << str(verdict(sheet.passes));
    for (const std::string_view item : result.notCheckedList())
        sheet.notCheckedItems.emplace_back(item);
    return sheet;
}

std::string sheetText(const Sheet &sheet, std::string_view separator)
{
    // Renders the head, then either the not-checked reason or the numbered blocks, conclusion and
    // list of items not checked, all with the given separator.
    std::string out = sheet.title + "\n\n";
    out += "Профиль: " + sheet.profile.designation + "\n";
    if (!sheet.profile.standard.empty())
        out += "Стандарт: " + sheet.profile.standard + "\n";
    for (const SheetField &field : sheet.head)
        out += field.label + ": " + field.value.render(separator) + "\n";
    if (!sheet.notes.empty()) {
        out += "Принято:\n";
        for (const std::string &note : sheet.notes)
            out += "  – " + note + "\n";
    }
    // An unchecked sheet ends here with its reason; it has no blocks or conclusion.
    if (!sheet.notChecked.empty())
        return out + "\n" + sheet.notChecked + "\n";
    int number = 0;
    for (const SheetBlock &b : sheet.blocks) {
        out += "\n" + std::to_string(++number) + ". " + b.title + "\n";
        for (const SheetText &step : b.steps)
            out += "   " + step.render(separator) + "\n";
        out += "   Условие: " + b.formula + "\n";
        // The substituted line ends with the utilisation, then "≤ 1" or "> 1" from the block's
        // verdict.
        out += "   " + b.substituted.render(separator) + (b.passes ? " ≤ 1" : " > 1") + " — " + str(verdict(b.passes))
               + "\n";
    }
    out += "\nИтог: " + sheet.conclusion.render(separator) + "\n";
    if (!sheet.notCheckedItems.empty()) {
        out += "\nНе проверяется:\n";
        for (const std::string &item : sheet.notCheckedItems)
            out += "  – " + item + "\n";
    }
    return out;
}

} // namespace design
