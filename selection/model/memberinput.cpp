#include "memberinput.h"

#include <cmath>
#include <string_view>

#include <QLocale>

namespace selection {
namespace {

using design::MemberKind;

// The symbol a box's problems start with, as design::memberProblems names its inputs.
QString symbol(MemberBox box, design::LoadKind load)
{
    switch (box) {
    case MemberBox::Ry:
        return QStringLiteral("Ry");
    case MemberBox::GammaC:
        return QStringLiteral("γc");
    case MemberBox::LambdaU:
        return QStringLiteral("λu");
    case MemberBox::N:
        return QStringLiteral("N");
    case MemberBox::Lx:
        return QStringLiteral("lx");
    case MemberBox::Ly:
        return QStringLiteral("ly");
    case MemberBox::M:
        return QStringLiteral("M");
    case MemberBox::Q:
        return QStringLiteral("Q");
    case MemberBox::Lb:
        return QStringLiteral("lb");
    case MemberBox::Span:
        return QStringLiteral("L");
    case MemberBox::NormativeLoad:
        return load == design::LoadKind::Uniform ? QStringLiteral("qn") : QStringLiteral("Pn");
    case MemberBox::DeflectionLimit:
        return QStringLiteral("n");
    }
    return {};
}

// The box of a design::MemberProblem's input.
std::optional<MemberBox> boxOf(std::string_view input)
{
    static constexpr std::pair<std::string_view, MemberBox> inputs[] = {
        {"steel", MemberBox::Ry},
        {"gammaC", MemberBox::GammaC},
        {"lambdaU", MemberBox::LambdaU},
        {"N", MemberBox::N},
        {"lx", MemberBox::Lx},
        {"ly", MemberBox::Ly},
        {"M", MemberBox::M},
        {"Q", MemberBox::Q},
        {"lb", MemberBox::Lb},
        {"span", MemberBox::Span},
        {"qn", MemberBox::NormativeLoad},
        {"pn", MemberBox::NormativeLoad},
        {"deflectionLimit", MemberBox::DeflectionLimit},
    };
    for (const auto &[name, box] : inputs)
        if (name == input)
            return box;
    return std::nullopt;
}

} // namespace

Reading readNumber(const QString &typed)
{
    QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(v))
        return {std::nullopt, QStringLiteral("не число")};
    if (v < 0)
        return {std::nullopt, QStringLiteral("отрицательное значение")};
    return {v, {}};
}

bool boxUsed(MemberBox box, MemberKind kind)
{
    switch (box) {
    case MemberBox::Ry:
    case MemberBox::GammaC:
        return true;
    case MemberBox::LambdaU:
    case MemberBox::N:
    case MemberBox::Lx:
    case MemberBox::Ly:
        return kind != MemberKind::Bending;
    case MemberBox::M:
    case MemberBox::Q:
    case MemberBox::Lb:
    case MemberBox::Span:
    case MemberBox::NormativeLoad:
    case MemberBox::DeflectionLimit:
        return kind == MemberKind::Bending;
    }
    return false;
}

MemberReading readMember(const MemberTexts &texts)
{
    MemberReading out;
    std::array<QString, memberBoxCount> why;
    std::array<std::optional<double>, memberBoxCount> value;
    for (std::size_t i = 0; i < memberBoxCount; ++i) {
        const auto box = MemberBox(i);
        if (!boxUsed(box, texts.kind) || (box == MemberBox::Ry && !texts.grade.isEmpty()))
            continue;
        const Reading r = readNumber(texts.boxes[i]);
        value[i] = r.value;
        if (!r.error.isEmpty())
            why[i] = symbol(box, texts.load) + QStringLiteral(": ") + r.error;
    }
    const auto at = [&](MemberBox box) { return value[std::size_t(box)]; };

    design::Member m;
    m.kind = texts.kind;
    if (texts.grade.isEmpty()) {
        m.steel = design::Steel::typed(at(MemberBox::Ry).value_or(0.0));
    } else if (const auto grade = design::Steel::grade(texts.grade.toStdString())) {
        m.steel = *grade;
    } else {
        m.steel = design::Steel::typed(1.0); // refused below
        why[std::size_t(MemberBox::Ry)] = QStringLiteral("сталь: марки %1 нет в таблице").arg(texts.grade);
    }
    m.gammaC = at(MemberBox::GammaC).value_or(0.0);
    m.lambdaU = at(MemberBox::LambdaU);
    m.N = at(MemberBox::N).value_or(0.0);
    m.lx = at(MemberBox::Lx).value_or(0.0);
    m.ly = at(MemberBox::Ly).value_or(0.0);
    m.typeX = texts.typeX;
    m.typeY = texts.typeY;
    m.M = at(MemberBox::M).value_or(0.0);
    m.Q = at(MemberBox::Q);
    m.lb = at(MemberBox::Lb);
    m.load = texts.load;
    m.flange = texts.flange;
    m.span = at(MemberBox::Span);
    (texts.load == design::LoadKind::Uniform ? m.qn : m.pn) = at(MemberBox::NormativeLoad);
    m.deflectionLimit = at(MemberBox::DeflectionLimit).value_or(200.0);

    for (const design::MemberProblem &p : design::memberProblems(m)) {
        const std::optional<MemberBox> box = boxOf(p.input);
        if (!box || !why[std::size_t(*box)].isEmpty())
            continue;
        // An empty box the check needs is said so; the deflection pair keeps the core's reason,
        // which names the box that completes it.
        // A reason that starts with the core's field name starts with the box's symbol instead.
        const bool pair = *box == MemberBox::Span || *box == MemberBox::NormativeLoad;
        QString reason = QString::fromStdString(p.reason);
        const QString field = QString::fromUtf8(p.input.data(), qsizetype(p.input.size())) + QLatin1Char(':');
        if (reason.startsWith(field))
            reason = symbol(*box, texts.load) + QLatin1Char(':') + reason.mid(field.size());
        why[std::size_t(*box)] = texts[*box].trimmed().isEmpty() && !pair
                                     ? symbol(*box, texts.load) + QStringLiteral(": не задано")
                                     : reason;
    }
    for (std::size_t i = 0; i < memberBoxCount; ++i)
        if (!why[i].isEmpty())
            out.problems.push_back({MemberBox(i), why[i]});
    if (out.problems.empty())
        out.member = m;
    return out;
}

} // namespace selection
