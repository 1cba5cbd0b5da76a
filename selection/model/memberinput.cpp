/*
 * Turns the selection window's box texts into checkinput's member texts, reads them by
 * checkinput's rules and hands each problem back to the box it concerns. boxOf maps checkinput's
 * input names to boxes, and problems whose input has no box are dropped. boxUsed says which boxes
 * a member kind reads.
 */
#include "memberinput.h"

#include <string_view>

namespace selection {
namespace {

using design::MemberKind;

// The box of a checkinput::InputProblem's input.
std::optional<MemberBox> boxOf(const QString &input)
{
    // "steel" is the Ry box's input, and both "qn" and "pn" map to the one normative load box.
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
        if (input == QLatin1String(name.data(), qsizetype(name.size())))
            return box;
    return std::nullopt;
}

} // namespace

bool boxUsed(MemberBox box, MemberKind kind)
{
    // Ry and γc are read for every kind, the compression boxes for any kind but Bending, the beam
    // boxes only for Bending.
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
    // Reached only for a value outside the enumerators.
    return false;
}

MemberReading readMember(const MemberTexts &texts)
{
    checkinput::MemberTexts t;
    t.kind = texts.kind;
    t.steel = texts.grade;
    t.ry = texts[MemberBox::Ry];
    t.gammaC = texts[MemberBox::GammaC];
    t.lambdaU = texts[MemberBox::LambdaU];
    t.N = texts[MemberBox::N];
    t.lx = texts[MemberBox::Lx];
    t.ly = texts[MemberBox::Ly];
    t.typeX = texts.typeX;
    t.typeY = texts.typeY;
    t.M = texts[MemberBox::M];
    t.Q = texts[MemberBox::Q];
    t.lb = texts[MemberBox::Lb];
    t.span = texts[MemberBox::Span];
    (texts.load == design::LoadKind::Uniform ? t.qn : t.pn) = texts[MemberBox::NormativeLoad];
    t.deflectionLimit = texts[MemberBox::DeflectionLimit];
    t.load = texts.load;
    t.flange = texts.flange;

    const checkinput::MemberReading read = checkinput::readMember(t);
    MemberReading out;
    out.member = read.member;
    // The member is copied as read; the problems kept stay in checkinput's order.
    for (const checkinput::InputProblem &p : read.problems)
        if (const std::optional<MemberBox> box = boxOf(p.input))
            out.problems.push_back({*box, p.reason});
    return out;
}

} // namespace selection
