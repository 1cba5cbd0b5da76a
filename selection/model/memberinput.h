#pragma once

// The member check's inputs as the selection window's boxes hold them, read by the rules of
// checkinput (checkinputs.h) with each problem given to its box. Qt Core only.

#include <array>
#include <optional>
#include <vector>

#include <QString>

#include "checkinputs.h"
#include "design/check.h"

namespace selection {

// A typed number as every box of the program reads it.
using checkinput::Reading;
using checkinput::readNumber;

// The boxes of the check, each a number.
enum class MemberBox {
    Ry,              // MPa, read only when no grade is chosen
    GammaC,          // γc
    LambdaU,         // λu, optional
    N,               // kN
    Lx,              // m
    Ly,              // m
    M,               // kN·m
    Q,               // kN, optional
    Lb,              // m, optional: none is a braced flange
    Span,            // m, optional: with the normative load, deflection is checked
    NormativeLoad,   // qn kN/m for a uniform load, Pn kN for a point load
    DeflectionLimit, // n of L/n; empty is 200
};
inline constexpr std::size_t memberBoxCount = 12;

// The boxes a member kind reads (besides Ry, which the steel decides).
bool boxUsed(MemberBox box, design::MemberKind kind);

struct MemberTexts {
    design::MemberKind kind = design::MemberKind::Compression;
    QString grade; // a grade of the steel table; empty: Ry typed
    std::array<QString, memberBoxCount> boxes;
    design::LoadKind load = design::LoadKind::Uniform;
    design::Flange flange = design::Flange::Top;
    std::optional<design::SectionType> typeX, typeY; // none: by the profile's shape

    QString &operator[](MemberBox box) { return boxes[std::size_t(box)]; }
    const QString &operator[](MemberBox box) const { return boxes[std::size_t(box)]; }
};

struct BoxProblem {
    MemberBox box;
    QString reason; // one line, names its input: "N: не задано", "γc: должно быть …"
};

struct MemberReading {
    std::optional<design::Member> member; // set when there is no problem
    std::vector<BoxProblem> problems;     // in box order, one per box at most
};

// Reads the boxes the kind uses, as checkinput::readMember reads its inputs: the normative
// load box is qn for a uniform load, Pn for a point load.
MemberReading readMember(const MemberTexts &texts);

} // namespace selection
