#pragma once

// The member check's inputs as a window's boxes hold them, and the rules that read them into
// a design::Member: which input is wrong and why. The card's check tab and the selection
// window both read their boxes here. Qt Core only.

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
    QString steel, ry, gammaC, lambdaU;
    QString N, lx, ly;
    std::optional<design::SectionType> typeX, typeY; // none: by the profile's shape
    QString M, Q, lb, span, qn, pn, deflectionLimit;
    design::LoadKind load = design::LoadKind::Uniform;
    design::Flange flange = design::Flange::Top;
};

// One input that keeps the member from being checked: the Member field it fills (as
// design::MemberProblem names them: "N", "lx", "steel" for the grade or the typed Ry,
// "gammaC", …) and why, one line that names the box: "N: не задано", "γc: должно быть …".
struct InputProblem {
    QString input;
    QString reason;
};

struct MemberReading {
    std::optional<design::Member> member; // set when problems is empty
    std::vector<InputProblem> problems;   // in the order of MemberTexts, one per input at most
};

// Reads the inputs the kind uses: the lengths of a tension member only with its λu. A text
// that is no number or a negative one says so; an empty input the check needs reads
// "не задано" (the span and its normative load keep the core's reason, which names the one
// that completes the pair); an empty deflection limit is L/200; what
// design::memberProblems refuses keeps its reason.
MemberReading readMember(const MemberTexts &texts);

// The texts that read back as member, numbers with the given decimal separator.
MemberTexts memberTexts(const design::Member &member, QChar decimalSeparator = QLatin1Char(','));

} // namespace checkinput
