/*
 * Turns the texts of a member check's boxes into a design::Member and back, and builds the purpose
 * list that decides λu. readMember reads a steel grade or a typed Ry, then each input the kind
 * reads, in design::inputTable order. It keeps at most one reason per input: a parse error first,
 * else the first design::memberProblems reason for that input. A member is returned only when no
 * reason remains. A non-empty purpose list always ends with «задать λu» and «не проверять».
 */
#include "checkinput.h"

#include <cmath>
#include <string_view>

#include <QLocale>

namespace checkinput {

namespace {

using design::Input;
using design::InputRow;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString numberText(double v, QChar separator)
{
    // Ten significant digits hide binary noise: 0.1 + 0.2 prints as 0.3, not 0.30000000000000004.
    QString text = QString::number(v, 'g', 10);
    text.replace(QLatin1Char('.'), separator);
    return text;
}

// The span and its normative load: an empty one keeps the core's reason, which names the
// input that completes the pair.
bool deflectionPair(Input input)
{
    return input == Input::Span || input == Input::Qn || input == Input::Pn;
}

} // namespace

Reading readNumber(const QString &typed)
{
    QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    // A comma becomes the point the C locale parses, so "2,5" reads as 2.5, while "1,000.5"
    // becomes "1.000.5" and fails.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    // A result that is not finite is refused like text that is no number.
    if (!ok || !std::isfinite(v))
        return {std::nullopt, QStringLiteral("не число")};
    if (v < 0)
        return {std::nullopt, QStringLiteral("отрицательное значение")};
    return {v, {}};
}

MemberReading readMember(const MemberTexts &texts)
{
    std::array<QString, design::inputCount> why;
    design::Member m;
    m.kind = texts.kind;
    // Stores the value through the row's setter, or nullopt for an empty or wrong text, and
    // records any parse error under the row's input.
    const auto read = [&](const InputRow &row) {
        const Reading r = readNumber(texts[row.input]);
        if (!r.error.isEmpty())
            why[std::size_t(row.input)] = fromUtf8(row.symbol) + QStringLiteral(": ") + r.error;
        row.set(m, r.value);
    };

    const QString grade = texts.steel.trimmed();
    if (grade.isEmpty()) {
        // With no grade, the typed Ry is read through its own row; the loop below skips Ry in
        // every case.
        read(design::inputRow(Input::Ry));
    } else if (const auto known = design::Steel::grade(grade.toStdString())) {
        m.steel = *known;
    } else {
        m.steel = design::Steel::typed(1.0); // refused below
        why[std::size_t(Input::Ry)] = QStringLiteral("сталь: марки %1 нет в таблице").arg(grade);
    }
    // In the table's order, so that λu is read before the lengths that depend on it.
    for (const InputRow &row : design::inputTable) {
        // λu is not read when a purpose sets it, and inputs the kind does not read are left
        // untouched in m.
        if (row.input == Input::Ry || !design::reads(m, row.input) || (row.input == Input::LambdaU && m.purpose))
            continue;
        if (row.number) {
            read(row);
            continue;
        }
        switch (row.input) {
        case Input::TypeX:
            m.typeX = texts.typeX;
            break;
        case Input::TypeY:
            m.typeY = texts.typeY;
            break;
        case Input::Load:
            m.load = texts.load;
            break;
        case Input::Flange:
            m.flange = texts.flange;
            break;
        case Input::Purpose:
            m.purpose = texts.purpose;
            break;
        default:
            break;
        }
    }

    // The core's rules on what was read; an input that is already wrong says so only once,
    // and so does the normative load, qn or Pn, whose text is no number.
    const bool loadWrong = !why[std::size_t(Input::Qn)].isEmpty() || !why[std::size_t(Input::Pn)].isEmpty();
    for (const design::MemberProblem &p : design::memberProblems(m)) {
        // A problem whose key names no input in the table is dropped.
        const InputRow *row = design::inputOfKey(p.input);
        if (!row)
            continue;
        QString &text = why[std::size_t(row->input)];
        if (!text.isEmpty() || (loadWrong && (row->input == Input::Qn || row->input == Input::Pn)))
            continue;
        // An empty numeric box reads "symbol: не задано", so an empty N gives "N: не задано". A
        // filled box, a choice, or the span, qn and Pn pair keeps the core's reason.
        text = row->number && texts[row->input].trimmed().isEmpty() && !deflectionPair(row->input)
                   ? fromUtf8(row->symbol) + QStringLiteral(": не задано")
                   : QString::fromStdString(p.reason);
    }
    MemberReading out;
    for (const InputRow &row : design::inputTable)
        if (!why[std::size_t(row.input)].isEmpty())
            out.problems.push_back({row.input, why[std::size_t(row.input)]});
    if (out.problems.empty())
        out.member = m;
    return out;
}

MemberTexts memberTexts(const design::Member &m, QChar separator)
{
    MemberTexts t;
    t.kind = m.kind;
    if (!m.steel.isTyped())
        t.steel = fromUtf8(m.steel.name());
    // An input that is absent or exactly 0 leaves its box empty.
    for (const InputRow &row : design::inputTable)
        if (row.number)
            if (const std::optional<double> v = row.get(m); v && *v != 0.0)
                t[row.input] = numberText(*v, separator);
    t.typeX = m.typeX;
    t.typeY = m.typeY;
    t.load = m.load;
    t.flange = m.flange;
    t.purpose = m.purpose;
    return t;
}

std::vector<PurposeChoice> purposeChoices(design::MemberKind kind)
{
    std::vector<PurposeChoice> out;
    // A kind whose purpose input is Unused gets an empty list, with neither extra entry.
    if (design::inputRow(Input::Purpose).need(kind) == design::Need::Unused)
        return out;
    const bool compressed = kind != design::MemberKind::Tension;
    for (const design::PurposeRow &row : design::purposeRows())
        if (row.compressed == compressed)
            out.push_back(
                {row.purpose, false, QStringLiteral("%1 (%2)").arg(fromUtf8(row.caption), fromUtf8(row.formula))});
    out.push_back({std::nullopt, true, QStringLiteral("задать λu")});
    out.push_back({std::nullopt, false, QStringLiteral("не проверять")});
    return out;
}

int defaultPurposeChoice(design::MemberKind kind)
{
    const std::vector<PurposeChoice> choices = purposeChoices(kind);
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].purpose == design::Purpose::Column)
            return int(i);
    // With no Column row, the last entry, «не проверять», is chosen; an empty list gives -1.
    return int(choices.size()) - 1;
}

int purposeChoiceOf(design::MemberKind kind, const MemberTexts &texts)
{
    const std::vector<PurposeChoice> choices = purposeChoices(kind);
    // A set purpose matches its own row. Without one, a non-blank λu text selects «задать λu»;
    // otherwise the loop falls through to the last entry.
    for (std::size_t i = 0; i < choices.size(); ++i)
        if ((texts.purpose && choices[i].purpose == texts.purpose)
            || (!texts.purpose && choices[i].typed && !texts[Input::LambdaU].trimmed().isEmpty()))
            return int(i);
    return int(choices.size()) - 1;
}

QString caption(design::Input input)
{
    return fromUtf8(design::inputRow(input).caption);
}

QString kindCaption(design::MemberKind kind)
{
    return fromUtf8(design::kindRow(kind).caption);
}

} // namespace checkinput
