// The conventions a standard may publish It and Sy by, and the one line that says which
// formula a profile's value follows.

#include "family.h"
#include "kinds.h"

#include <stdexcept>
#include <string>

namespace sections {

namespace {

// Pairs a spelling with the rule's integer value, so one lookup template serves both TorsionRule
// and SyRule.
struct RuleName {
    std::string_view name;
    int rule;
};

// The empty name stands for the family's own rule, so an empty setting reads as Family; any other
// text must match a listed spelling exactly.
constexpr RuleName torsionNames[] = {{"", int(TorsionRule::Family)}, {"root_fillets", int(TorsionRule::RootFillets)}};
constexpr RuleName syNames[] = {{"", int(SyRule::Family)}, {"half_section", int(SyRule::HalfSection)}};

// Scans the table in order and returns the first exact match; an unknown name throws
// std::invalid_argument naming what and the text, e.g. "unknown rule of Sy: half".
template <std::size_t N> int ruleFromName(const RuleName (&names)[N], std::string_view name, const char *what)
{
    for (const RuleName &n : names)
        if (n.name == name)
            return n.rule;
    throw std::invalid_argument("unknown rule of " + std::string(what) + ": " + std::string(name));
}

bool isIBeam(Kind kind)
{
    return kind == Kind::IBeamParallel || kind == Kind::IBeamSloped;
}

// The family's rule of each kind, as docs/values.md states it.
struct FamilyFormulas {
    Kind kind;
    // Either text may be empty, as Sy is for Tee and ZSection; formulaText then gives no formula
    // for that field.
    std::string_view it, sy;
};

// Kinds that share a formula share these strings, so the paired rows of familyFormulas cannot
// drift apart.
constexpr std::string_view rolledChannelIt = "It = 1,12·(2·b·t³ + (h − 2t)·s³)/3, без закруглений";
constexpr std::string_view rolledChannelSy = "Sy = h·s·(x0 − s/2) + t·(x0 − s)²: со стороны стенки";
constexpr std::string_view ibeamIt = "It = 1,3·(2·b·t³ + (h − 2t)·s³)/3, без закруглений";
constexpr std::string_view ibeamSy = "Sy = t·b²/4: только полки";
constexpr std::string_view bentSy = "Sy = h·t·(x0 − t/2) + t·(x0 − t)² по контуру без закруглений";
constexpr std::string_view tubeIt = "It = 2·Ix";
constexpr std::string_view tubeSy = "Sy = (D³ − d³)/12: половина кольца";

// Searched linearly by formulaText; a kind with no row here gets an empty text for both fields.
constexpr FamilyFormulas familyFormulas[] = {
    {Kind::EqualAngle, "It = (2b − t)·t³/3: полки по средним линиям",
     "Sy = t·(b − x0)²/2: часть полки за осью, без закругления"},
    {Kind::UnequalAngle, "It = (h + b − t)·t³/3: полки по средним линиям",
     "Sy = t·(b − x0)²/2: часть полки за осью, без закругления"},
    {Kind::ChannelSloped, rolledChannelIt, rolledChannelSy},
    {Kind::ChannelParallel, rolledChannelIt, rolledChannelSy},
    {Kind::BentChannel, "It = 1,12·Σ l·t³/3 по средним линиям стенки и полок", bentSy},
    {Kind::IBeamSloped, ibeamIt, ibeamSy},
    {Kind::IBeamParallel, ibeamIt, ibeamSy},
    {Kind::Tee, "It = 1,3·(b·t³ + (h − t)·s³)/3, без закруглений", ""},
    {Kind::CSection, "It = 1,12·Σ l·t³/3 по средним линиям стенки, полок и отгибов", bentSy},
    {Kind::ZSection, "It = Σ l·t³/3 по средним линиям стенки и полок", ""},
    {Kind::WeldedRoundTube, tubeIt, tubeSy},
    {Kind::SeamlessRoundTube, tubeIt, tubeSy},
    {Kind::HollowSection, "It замкнутого сечения по EN 10219-2, с закруглениями углов",
     "Sy = h·t·(b − t)/2 + t·(b/2 − t)² по контуру без закруглений"},
};

} // namespace

ValueRules valueRulesFromNames(std::string_view it, std::string_view sy)
{
    // The It name is read first; an unknown name of either throws, so no ValueRules with only one
    // rule decided is returned.
    return {TorsionRule(ruleFromName(torsionNames, it, "It")), SyRule(ruleFromName(syNames, sy, "Sy"))};
}

bool rulesApply(Kind kind, ValueRules rules)
{
    // A Family rule applies to every kind; RootFillets only to IBeamParallel, HalfSection to
    // either I-beam. E.g. IBeamSloped with RootFillets and Family Sy gives false.
    return (rules.it == TorsionRule::Family || kind == Kind::IBeamParallel)
           && (rules.sy == SyRule::Family || isIBeam(kind));
}

std::string_view formulaText(Kind kind, ValueRules rules, std::string_view field)
{
    const Kind known = detail::kindEntry(kind).kind; // throws outside the enumeration
    // A chosen non-family rule replaces the text of its own field only; the other field still
    // falls through to the table below.
    if (field == "It" && rules.it == TorsionRule::RootFillets)
        return "It с закруглениями между стенкой и полками, по формуле таблиц производителей (EN 10365)";
    if (field == "Sy" && rules.sy == SyRule::HalfSection)
        return "Sy — статический момент половины сечения: полки, стенка и закругления (как в ГОСТ Р 57837)";
    for (const FamilyFormulas &f : familyFormulas)
        if (f.kind == known)
            return field == "It" ? f.it : field == "Sy" ? f.sy : std::string_view();
    return {};
}

} // namespace sections
