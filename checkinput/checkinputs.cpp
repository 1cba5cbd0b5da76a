#include "checkinputs.h"

#include <cmath>

#include <QLocale>

namespace card {

namespace {

struct Reader {
    std::vector<InputProblem> &problems;

    // A number, or none for an empty text; a text that is no number is a problem.
    std::optional<double> optional(const char *input, const QString &typed)
    {
        QString text = typed.trimmed();
        if (text.isEmpty())
            return std::nullopt;
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = QLocale::c().toDouble(text, &ok);
        if (!ok || !std::isfinite(v)) {
            problems.push_back({QLatin1String(input), QStringLiteral("«%1» — не число").arg(typed.trimmed())});
            return std::nullopt;
        }
        return v;
    }

    // A number the member needs: an empty text is a problem too.
    double required(const char *input, const QString &typed)
    {
        if (typed.trimmed().isEmpty()) {
            problems.push_back({QLatin1String(input), QStringLiteral("нужно значение")});
            return 0.0;
        }
        return optional(input, typed).value_or(0.0);
    }
};

bool hasProblem(const std::vector<InputProblem> &problems, const QString &input)
{
    for (const InputProblem &p : problems)
        if (p.input == input)
            return true;
    return false;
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

MemberReading readMember(const MemberTexts &t)
{
    MemberReading reading;
    Reader read{reading.problems};
    design::Member m;
    m.kind = t.kind;
    if (t.steel.trimmed().isEmpty()) {
        m.steel = design::Steel::typed(read.required("steel", t.ry));
    } else if (const auto grade = design::Steel::grade(t.steel.trimmed().toStdString())) {
        m.steel = *grade;
    } else {
        reading.problems.push_back(
            {QStringLiteral("steel"), QStringLiteral("марки «%1» нет в таблице сталей").arg(t.steel)});
    }
    m.gammaC = read.required("gammaC", t.gammaC);
    m.lambdaU = read.optional("lambdaU", t.lambdaU);
    if (t.kind == design::MemberKind::Bending) {
        m.M = read.required("M", t.M);
        m.Q = read.optional("Q", t.Q);
        m.lb = read.optional("lb", t.lb);
        m.load = t.load;
        m.flange = t.flange;
        m.span = read.optional("span", t.span);
        m.qn = read.optional("qn", t.qn);
        m.pn = read.optional("pn", t.pn);
        m.deflectionLimit = read.required("deflectionLimit", t.deflectionLimit);
    } else {
        m.N = read.required("N", t.N);
        // A tensioned member needs its lengths only for its slenderness.
        const bool lengths = t.kind == design::MemberKind::Compression || m.lambdaU;
        if (lengths) {
            m.lx = read.required("lx", t.lx);
            m.ly = read.required("ly", t.ly);
        }
        m.typeX = t.typeX;
        m.typeY = t.typeY;
    }
    // The core's rules on what was read; a box that is already wrong says so only once.
    for (const design::MemberProblem &p : design::memberProblems(m)) {
        const QString input = QString::fromUtf8(p.input.data(), qsizetype(p.input.size()));
        if (!hasProblem(reading.problems, input))
            reading.problems.push_back({input, QString::fromStdString(p.reason)});
    }
    if (reading.problems.empty())
        reading.member = m;
    return reading;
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

} // namespace card
