#include "checkinputs.h"

#include <array>
#include <cmath>
#include <string_view>

#include <QLocale>

namespace checkinput {

namespace {

using design::MemberKind;

// An input: the Member field it fills, as design::MemberProblem names it, the symbol its
// problems start with, and its text.
struct Input {
    std::string_view name;
    const char *symbol; // UTF-8
    QString MemberTexts::*text;
};
// Ry is read only when no grade is chosen: its problems are the steel's.
constexpr std::array<Input, 13> inputs = {{
    {"steel", "Ry", &MemberTexts::ry},
    {"gammaC", "γc", &MemberTexts::gammaC},
    {"lambdaU", "λu", &MemberTexts::lambdaU},
    {"N", "N", &MemberTexts::N},
    {"lx", "lx", &MemberTexts::lx},
    {"ly", "ly", &MemberTexts::ly},
    {"M", "M", &MemberTexts::M},
    {"Q", "Q", &MemberTexts::Q},
    {"lb", "lb", &MemberTexts::lb},
    {"span", "L", &MemberTexts::span},
    {"qn", "qn", &MemberTexts::qn},
    {"pn", "Pn", &MemberTexts::pn},
    {"deflectionLimit", "n", &MemberTexts::deflectionLimit},
}};

std::size_t indexOf(std::string_view name)
{
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (inputs[i].name == name)
            return i;
    return inputs.size();
}

QString numberText(double v, QChar separator)
{
    QString text = QString::number(v, 'g', 10);
    text.replace(QLatin1Char('.'), separator);
    return text;
}

// Zero is what a Member holds for an input its kind does not use: an empty box.
QString givenText(double v, QChar separator)
{
    return v == 0.0 ? QString() : numberText(v, separator);
}

QString optionalText(const std::optional<double> &v, QChar separator)
{
    return v ? numberText(*v, separator) : QString();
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

MemberReading readMember(const MemberTexts &texts)
{
    std::array<QString, inputs.size()> why;
    std::array<std::optional<double>, inputs.size()> value;
    const auto read = [&](std::string_view name) {
        const std::size_t i = indexOf(name);
        const Reading r = readNumber(texts.*inputs[i].text);
        value[i] = r.value;
        if (!r.error.isEmpty())
            why[i] = QString::fromUtf8(inputs[i].symbol) + QStringLiteral(": ") + r.error;
        return r.value;
    };
    const QString grade = texts.steel.trimmed();

    design::Member m;
    m.kind = texts.kind;
    if (grade.isEmpty()) {
        m.steel = design::Steel::typed(read("steel").value_or(0.0));
    } else if (const auto known = design::Steel::grade(grade.toStdString())) {
        m.steel = *known;
    } else {
        m.steel = design::Steel::typed(1.0); // refused below
        why[indexOf("steel")] = QStringLiteral("сталь: марки %1 нет в таблице").arg(grade);
    }
    m.gammaC = read("gammaC").value_or(0.0);
    if (texts.kind == MemberKind::Bending) {
        m.M = read("M").value_or(0.0);
        m.Q = read("Q");
        m.lb = read("lb");
        m.load = texts.load;
        m.flange = texts.flange;
        m.span = read("span");
        m.qn = read("qn");
        m.pn = read("pn");
        m.deflectionLimit = read("deflectionLimit").value_or(200.0);
    } else {
        m.lambdaU = read("lambdaU");
        m.N = read("N").value_or(0.0);
        // A tension member needs its lengths only for its slenderness.
        if (texts.kind == MemberKind::Compression || m.lambdaU) {
            m.lx = read("lx").value_or(0.0);
            m.ly = read("ly").value_or(0.0);
        }
        m.typeX = texts.typeX;
        m.typeY = texts.typeY;
    }

    // The core's rules on what was read; an input that is already wrong says so only once,
    // and so does the normative load, qn or Pn, whose text is no number.
    const bool loadWrong = !why[indexOf("qn")].isEmpty() || !why[indexOf("pn")].isEmpty();
    for (const design::MemberProblem &p : design::memberProblems(m)) {
        const std::size_t i = indexOf(p.input);
        if (i == inputs.size() || !why[i].isEmpty() || (loadWrong && (p.input == "qn" || p.input == "pn")))
            continue;
        // An empty box the check needs is said so; the deflection pair keeps the core's
        // reason, which names the box that completes it.
        const bool pair = p.input == "span" || p.input == "qn" || p.input == "pn";
        why[i] = (texts.*inputs[i].text).trimmed().isEmpty() && !pair
                     ? QString::fromUtf8(inputs[i].symbol) + QStringLiteral(": не задано")
                     : QString::fromStdString(p.reason);
    }
    MemberReading out;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (!why[i].isEmpty())
            out.problems.push_back(
                {QString::fromUtf8(inputs[i].name.data(), qsizetype(inputs[i].name.size())), why[i]});
    if (out.problems.empty())
        out.member = m;
    return out;
}

MemberTexts memberTexts(const design::Member &m, QChar separator)
{
    MemberTexts t;
    t.kind = m.kind;
    if (m.steel.isTyped()) {
        t.ry = numberText(m.steel.typedRy(), separator);
    } else {
        t.steel = QString::fromUtf8(m.steel.name().data(), qsizetype(m.steel.name().size()));
    }
    t.gammaC = numberText(m.gammaC, separator);
    t.lambdaU = optionalText(m.lambdaU, separator);
    t.N = givenText(m.N, separator);
    t.lx = givenText(m.lx, separator);
    t.ly = givenText(m.ly, separator);
    t.typeX = m.typeX;
    t.typeY = m.typeY;
    t.M = givenText(m.M, separator);
    t.Q = optionalText(m.Q, separator);
    t.lb = optionalText(m.lb, separator);
    t.span = optionalText(m.span, separator);
    t.qn = optionalText(m.qn, separator);
    t.pn = optionalText(m.pn, separator);
    t.deflectionLimit = numberText(m.deflectionLimit, separator);
    t.load = m.load;
    t.flange = m.flange;
    return t;
}

} // namespace checkinput
