#pragma once

// The member check's inputs as a window's boxes hold them, and the one reader that makes a
// design::Member of them: which input is wrong and why. The boxes, their captions and which
// of them a kind reads are design's table of inputs (design/member.h); the card's check tab
// and «Подбор сечения» both read their boxes here. Qt Core only.

#include <array>
#include <optional>
#include <vector>

#include <QString>

#include "design/check.h"

namespace checkinput {

struct Reading {
    std::optional<double> value;
    QString error; // empty when the text is empty or a number
};

// A typed number: a decimal point or comma, spaces around allowed; empty is no value;
// negative numbers are refused.
Reading readNumber(const QString &typed);

// What the boxes hold. A number may use a point or a comma; an empty optional box is no
// value. steel is a grade of the steel table, or empty for the typed Ry.
struct MemberTexts {
    design::MemberKind kind = design::MemberKind::Compression;
    QString steel;
    std::array<QString, design::inputCount> numbers; // by design::Input; a choice's stays empty
    std::optional<design::SectionType> typeX, typeY; // none: by the profile's shape
    std::optional<design::Purpose> purpose;          // λu by purpose; none: the λu box (empty: not checked)
    design::LoadKind load = design::LoadKind::Uniform;
    design::Flange flange = design::Flange::Top;

    QString &operator[](design::Input input) { return numbers[std::size_t(input)]; }
    const QString &operator[](design::Input input) const { return numbers[std::size_t(input)]; }
};

// One input that keeps the member from being checked, and why: one line that names the
// box, "N: не задано", "γc: должно быть …". The typed Ry's input also holds a grade's problem.
struct InputProblem {
    design::Input input;
    QString reason;
};

struct MemberReading {
    std::optional<design::Member> member; // set when problems is empty
    std::vector<InputProblem> problems;   // in the table's order, one per input at most
};

// Reads the inputs the kind reads (design::reads): the lengths of a tension member only with
// its λu. A text that is no number or a negative one says so; an empty input the check needs
// reads "не задано" (the span and its normative load keep the core's reason, which names the
// one that completes the pair); an empty input with a default takes it (L/200); what
// design::memberProblems refuses keeps its reason.
MemberReading readMember(const MemberTexts &texts);

// The texts that read back as member, numbers with the given decimal separator; an input
// the member leaves out (or at 0) has an empty box.
MemberTexts memberTexts(const design::Member &member, QChar decimalSeparator = QLatin1Char(','));

// One entry of the windows' «Назначение элемента (λu)» list: a row of table 32 or 33, «задать
// λu» (typed: the λu box is read) or «не проверять».
struct PurposeChoice {
    std::optional<design::Purpose> purpose;
    bool typed = false;
    QString caption;
};

// The entries for a kind: the rows of its table (32 for compressed members and
// beam-columns, 33 for tension), «задать λu», «не проверять»; empty for a kind without λu.
std::vector<PurposeChoice> purposeChoices(design::MemberKind kind);
// The entry a kind starts with: «Основные колонны» where table 32 applies, else «не проверять».
int defaultPurposeChoice(design::MemberKind kind);
// The entry that shows texts: its purpose, else «задать λu» for a typed λu, else «не
// проверять».
int purposeChoiceOf(design::MemberKind kind, const MemberTexts &texts);

// The table's texts as a window shows them.
QString caption(design::Input input);
QString kindCaption(design::MemberKind kind);

} // namespace checkinput
