#pragma once

// The check tab's input rules: the texts of its boxes into a design::Member, and a Member
// back into texts. Qt Core only.

#include <optional>
#include <vector>

#include <QString>

#include "design/check.h"

namespace card {

// What the boxes hold. A number may use a point or a comma; an empty optional box is no
// value. steel is a grade of the steel table, or empty for the typed Ry.
struct MemberTexts {
    design::MemberKind kind = design::MemberKind::Compression;
    QString steel, ry, gammaC, lambdaU;
    QString N, lx, ly;
    std::optional<design::SectionType> typeX, typeY;
    QString M, Q, lb, span, qn, pn, deflectionLimit;
    design::LoadKind load = design::LoadKind::Uniform;
    design::Flange flange = design::Flange::Top;
};

// One box that keeps the member from being checked: the Member field it fills (as
// design::MemberProblem names them: "N", "lx", "steel", "gammaC", …) and why, in Russian.
struct InputProblem {
    QString input;
    QString reason;
};

struct MemberReading {
    std::optional<design::Member> member; // set when problems is empty
    std::vector<InputProblem> problems;
};

// The member the texts describe, or every problem with them: a text that is no number, a
// box its kind needs left empty, and what design::memberProblems finds. Boxes the kind
// does not use are not read.
MemberReading readMember(const MemberTexts &texts);

// The texts that read back as member, numbers with the given decimal separator.
MemberTexts memberTexts(const design::Member &member, QChar decimalSeparator = QLatin1Char(','));

} // namespace card
