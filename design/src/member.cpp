/*
 * Maps a member's numeric inputs to and from its fields by input row, and finds member kinds and
 * inputs by key. It also decides from the kind which inputs a member reads, and runs every input
 * rule in one pass (detail::inspect). memberAccepted and memberProblems share that pass and differ
 * only in their callback. The first stops at a flag. The second builds one message per broken
 * rule, adding the input's maximum and unit when the value is above its limit.
 */
#include "design/member.h"

#include <cmath>

#include "sections/format.h"

namespace design {
namespace {

// Finite and strictly above zero, so 0, negatives, NaN and infinities all fail.
bool positive(double v)
{
    return std::isfinite(v) && v > 0.0;
}

} // namespace

// Reads the field the row's input names. Ry has a value only while the steel is typed; a member
// given by grade yields nullopt. The non-numeric inputs also yield nullopt.
std::optional<double> InputRow::get(const Member &m) const
{
    switch (input) {
    case Input::Ry:
        // std::optional(x) deduces optional<double>, so both branches share one type for the
        // conditional.
        return m.steel.isTyped() ? std::optional(m.steel.typedRy()) : std::nullopt;
    case Input::GammaC:
        return m.gammaC;
    case Input::LambdaU:
        return m.lambdaU;
    case Input::N:
        return m.N;
    case Input::Lx:
        return m.lx;
    case Input::Ly:
        return m.ly;
    case Input::M:
        return m.M;
    case Input::MxOut:
        return m.MxOut;
    case Input::Q:
        return m.Q;
    case Input::Lb:
        return m.lb;
    case Input::Span:
        return m.span;
    case Input::Qn:
        return m.qn;
    case Input::Pn:
        return m.pn;
    case Input::DeflectionLimit:
        return m.deflectionLimit;
    case Input::Purpose:
    case Input::TypeX:
    case Input::TypeY:
    case Input::Load:
    case Input::Flange:
        break;
    }
    return std::nullopt;
}

// Writes v into the row's field. Fields held as plain doubles take given; optional fields keep
// nullopt so that a left-out value stays absent.
void InputRow::set(Member &m, std::optional<double> v) const
{
    // A plain number left out is 0, which the rules refuse; one with a default takes it.
    const double given = v.value_or(hasDefault() ? defaultValue : 0.0);
    switch (input) {
    case Input::Ry:
        // Typing Ry replaces the whole steel with a typed one, dropping any grade it held.
        m.steel = Steel::typed(given);
        break;
    case Input::GammaC:
        // γc ignores the row's default: left out, it becomes 0.
        m.gammaC = v.value_or(0.0);
        break;
    case Input::LambdaU:
        m.lambdaU = v;
        break;
    case Input::N:
        m.N = given;
        break;
    case Input::Lx:
        m.lx = given;
        break;
    case Input::Ly:
        m.ly = given;
        break;
    case Input::M:
        m.M = given;
        break;
    case Input::MxOut:
        m.MxOut = v;
        break;
    case Input::Q:
        m.Q = v;
        break;
    case Input::Lb:
        m.lb = v;
        break;
    case Input::Span:
        m.span = v;
        break;
    case Input::Qn:
        m.qn = v;
        break;
    case Input::Pn:
        m.pn = v;
        break;
    case Input::DeflectionLimit:
        m.deflectionLimit = given;
        break;
    case Input::Purpose:
    case Input::TypeX:
    case Input::TypeY:
    case Input::Load:
    case Input::Flange:
        break;
    }
}

// Empty for compression and tension, whose two-profile sections are checked. Bending and
// beam-column get a message saying such sections are not checked for that kind.
std::string_view pairNotTaken(MemberKind kind)
{
    switch (kind) {
    case MemberKind::Compression:
    case MemberKind::Tension:
        return {};
    case MemberKind::Bending:
        return "изгиб составных сечений из двух профилей не проверяется";
    case MemberKind::BeamColumn:
        return "сжатие с изгибом составных сечений из двух профилей не проверяется";
    }
    return {};
}

// Linear search of memberKindTable; on duplicate keys the first row wins, and an unknown key gives
// nullopt.
std::optional<MemberKind> kindOfKey(std::string_view key)
{
    for (const MemberKindRow &row : memberKindTable)
        if (row.key == key)
            return row.kind;
    return std::nullopt;
}

// Returns a pointer into the static inputTable, or nullptr when no row has the key.
const InputRow *inputOfKey(std::string_view key)
{
    for (const InputRow &row : inputTable)
        if (row.key == key)
            return &row;
    return nullptr;
}

// ForLimit inputs count only when a slenderness limit is asked for, by a typed λu or by a purpose.
bool reads(const Member &member, Input input)
{
    switch (inputRow(input).need(member.kind)) {
    case Need::Unused:
        return false;
    case Need::Optional:
    case Need::Needed:
        return true;
    case Need::ForLimit:
        return member.lambdaU.has_value() || member.purpose.has_value();
    }
    return false;
}

namespace detail {

// Every rule on a member's inputs, once: report(key, symbol, text, maximum) for each broken
// one, in the order memberProblems lists them; maximum is NaN but for a value above its
// input's limit. A template so that check() pays for no strings.
template <typename Report> void inspect(const Member &m, Report &&report)
{
    constexpr std::string_view mustBePositive = "должно быть больше нуля";
    for (const InputRow &row : inputTable) {
        // MxOut is skipped here because its own rule under BeamColumn lets it be 0.
        if (!row.number || !reads(m, row.input) || row.input == Input::MxOut)
            continue;
        const std::optional<double> v = row.get(m);
        if (!v)
            continue; // left out: an optional input, or Ry beside a grade
        // A value that is not positive is reported with the row's maximum when that is finite, so
        // the message gives the whole allowed range; a value above the maximum gets the same text
        // plus the maximum.
        if (!positive(*v))
            report(row.key, row.symbol, mustBePositive, std::isfinite(row.maximum) ? row.maximum : noValue);
        else if (*v > row.maximum)
            report(row.key, row.symbol, mustBePositive, row.maximum);
    }
    // λu typed or by purpose, of the kind's table.
    if (m.purpose && reads(m, Input::Purpose)) {
        // Tension members must use a tension-table purpose row, and every other kind a compression
        // row.
        const bool compressed = m.kind != MemberKind::Tension;
        if (m.lambdaU)
            report("purpose", "λu", "задайте λu или назначение элемента, не оба", noValue);
        else if (static_cast<std::size_t>(*m.purpose) >= purposeRows().size())
            report("purpose", "назначение", "неизвестное назначение элемента", noValue);
        else if (purposeRow(*m.purpose).compressed != compressed)
            report("purpose", "назначение",
                   compressed ? "строка табл. 33 — для растянутых элементов" : "строка табл. 32 — для сжатых элементов",
                   noValue);
    }
    switch (m.kind) {
    case MemberKind::Compression:
    case MemberKind::Tension:
        break;
    case MemberKind::Bending:
        // Deflection needs a span plus exactly one of qn and Pn. Only the first broken case is
        // reported.
        if (m.qn && m.pn)
            report("pn", "нормативная нагрузка", "задайте qn или Pn, не обе", noValue);
        else if (m.span && !m.qn && !m.pn)
            report("qn", "прогиб", "к пролёту нужна нормативная нагрузка qn или Pn", noValue);
        else if (!m.span && (m.qn || m.pn))
            report("span", "прогиб", "к нормативной нагрузке нужен пролёт", noValue);
        break;
    case MemberKind::BeamColumn:
        // Mx′ may be 0 (then Mx/2 is taken), never above Mx.
        if (m.MxOut && !(std::isfinite(*m.MxOut) && *m.MxOut >= 0.0))
            report("MxOut", "Mx′", "должно быть не меньше нуля", noValue);
        else if (m.MxOut && positive(m.M) && *m.MxOut > m.M)
            report("MxOut", "Mx′", "не может быть больше M", noValue);
        break;
    }
}

} // namespace detail

bool memberAccepted(const Member &m)
{
    bool ok = true;
    // Any report clears the flag, and no message text is built.
    detail::inspect(m, [&](std::string_view, std::string_view, std::string_view, double) { ok = false; });
    return ok;
}

std::vector<MemberProblem> memberProblems(const Member &m)
{
    std::vector<MemberProblem> out;
    detail::inspect(m, [&](std::string_view input, std::string_view symbol, std::string_view text, double maximum) {
        std::string reason = std::string(symbol) + ": " + std::string(text);
        // Compares false only for NaN, that is when no maximum was passed.
        if (maximum == maximum) {
            const InputRow *row = inputOfKey(input);
            reason += " и не больше " + sections::formatShortest(maximum);
            // The unit is added only when the key names an input row that has a unit.
            if (row && !row->unit.empty())
                reason += " " + std::string(row->unit);
        }
        out.push_back({input, std::move(reason)});
    });
    return out;
}

} // namespace design
