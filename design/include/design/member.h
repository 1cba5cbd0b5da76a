#pragma once

// A member to check and the one table of member kinds and inputs, built like the table of
// quantities: each kind's key, caption and sheet text, each input's key, symbol, unit,
// caption, the table tool's option, default and what each kind makes of it. The check's
// rules on its inputs, the windows' boxes and captions, the table tool's options and the
// sheet's input lines all read it. A kind is handled by switch wherever it differs, so that
// the compiler lists every place a new kind must reach. Standard C++ only.
//
// Units: forces kN, moments kN·m, lengths of the member m, stresses MPa.

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/purpose.h"
#include "design/steel.h"

namespace design {

// Buckling curve of a section about an axis (table 7 of the code).
enum class SectionType : unsigned char { A, B, C };

enum class MemberKind { Compression, Tension, Bending, BeamColumn };
enum class LoadKind { Uniform, Point }; // uniform along the span, or one load at mid-span
enum class Flange { Top, Bottom };      // where the load acts

struct Member {
    MemberKind kind = MemberKind::Compression;
    Steel steel = Steel::typed(0.0); // must be set: a grade, or a typed Ry
    double gammaC = 1.0;             // γc, 0 < γc ≤ 1.2
    std::optional<double> lambdaU;   // limiting slenderness typed; none: by purpose, or not checked
    std::optional<Purpose> purpose;  // λu of table 32 or 33 by the element's purpose; not with lambdaU

    // Compression and tension. Tension needs the lengths only with lambdaU.
    double N = 0.0;                          // kN, > 0
    double lx = 0.0, ly = 0.0;               // effective lengths, m
    std::optional<SectionType> typeX, typeY; // none: by the profile's shape

    // Bending about x; a beam-column's Mx, the largest along the member.
    double M = 0.0;              // kN·m, > 0
    std::optional<double> MxOut; // kN·m, a beam-column's Mx′ (the middle third); none: Mx
    std::optional<double> Q;     // kN; none: shear not checked
    std::optional<double> lb;    // unbraced length of the compression flange, m; none: braced
    LoadKind load = LoadKind::Uniform;
    Flange flange = Flange::Top;
    std::optional<double> span;     // m; with qn or pn: deflection checked
    std::optional<double> qn;       // normative uniform load, kN/m
    std::optional<double> pn;       // normative point load at mid-span, kN
    double deflectionLimit = 200.0; // n of the limit L/n
};

// ---- Kinds ----

inline constexpr std::size_t memberKindCount = 4;

struct MemberKindRow {
    MemberKind kind;
    std::string_view key;     // the table tool's --check value: "compression"
    std::string_view caption; // the windows' «Элемент» entry: "Центрально сжатый"
    std::string_view element; // the sheet's «Элемент» line: "центрально сжатый"
    bool pairs;               // built-up sections of two profiles are checked as this kind
};

// In the order of MemberKind, which the windows' «Элемент» lists keep.
// clang-format off
inline constexpr std::array<MemberKindRow, memberKindCount> memberKindTable = {{
    {MemberKind::Compression, "compression", "Центрально сжатый", "центрально сжатый", true},
    {MemberKind::Tension, "tension", "Центрально растянутый", "центрально растянутый", true},
    {MemberKind::Bending, "beam", "Изгибаемый (ось x)", "изгибаемый относительно оси x", false},
    {MemberKind::BeamColumn, "beam-column", "Внецентренное сжатие (N и Mx)",
     "сжатый с изгибом относительно оси x", false},
}};
// clang-format on

constexpr const MemberKindRow &kindRow(MemberKind kind)
{
    return memberKindTable[static_cast<std::size_t>(kind)];
}

// Whether a built-up section of two profiles is checked as this kind.
constexpr bool pairsTake(MemberKind kind)
{
    return kindRow(kind).pairs;
}

// Why a pair is not checked as this kind; empty where it is.
std::string_view pairNotTaken(MemberKind kind);

// The kind of a --check key; none for another text.
std::optional<MemberKind> kindOfKey(std::string_view key);

// ---- Inputs ----

enum class Input {
    Ry, // read only when no grade is chosen: its problems are the steel's
    GammaC,
    Purpose,
    LambdaU,
    N,
    Lx,
    Ly,
    TypeX,
    TypeY,
    M,
    MxOut,
    Q,
    Lb,
    Load,
    Flange,
    Span,
    Qn,
    Pn,
    DeflectionLimit,
};
inline constexpr std::size_t inputCount = 19;

// What a kind makes of an input.
enum class Need : unsigned char {
    Unused,   // ignored: its box is hidden, its option refused
    Optional, // may be left out: its check is not made, or its default taken
    Needed,   // must be given (or has a default)
    ForLimit, // needed with λu or a purpose, else unused: a tie's lengths serve only its slenderness
};

struct InputRow {
    Input input;
    std::string_view key;     // the Member field, as MemberProblem names it: "N", "gammaC"; "steel" for Ry
    std::string_view symbol;  // as problems and the sheet write it: "N", "γc"; empty for a choice
    std::string_view unit;    // "кН", "м"; empty for none
    std::string_view caption; // the windows' label: "Продольная сила N, кН"
    std::string_view option;  // the table tool's option: "--n"
    std::string_view value;   // its value's name in the usage: "KN"
    std::string_view help;    // the usage's line
    bool number;              // a number; else a choice of words
    double defaultValue;      // taken when left out; NaN: none
    double maximum;           // the largest accepted; infinity: no limit
    std::array<Need, memberKindCount> needs;

    constexpr Need need(MemberKind kind) const { return needs[static_cast<std::size_t>(kind)]; }
    constexpr bool hasDefault() const { return defaultValue == defaultValue; }
    // The number as the Member holds it; none when left out. For numbers only.
    std::optional<double> get(const Member &m) const;
    // Sets the number; none leaves the input out. For numbers only.
    void set(Member &m, std::optional<double> value) const;
};

inline constexpr double noValue = std::numeric_limits<double>::quiet_NaN();
inline constexpr double noLimit = std::numeric_limits<double>::infinity();

namespace need {
inline constexpr Need U = Need::Unused, O = Need::Optional, N = Need::Needed, L = Need::ForLimit;
}

// In the order problems are listed and windows lay their boxes out. Columns: compression,
// tension, bending, beam-column.
// clang-format off
inline constexpr std::array<InputRow, inputCount> inputTable = {{
    {Input::Ry, "steel", "Ry", "МПа", "Расчётное сопротивление Ry, МПа", "--ry", "MPA",
     "design resistance Ry instead of a grade, MPa, for every profile", true, noValue, 1000.0,
     {need::N, need::N, need::N, need::N}},
    {Input::GammaC, "gammaC", "γc", "", "Коэффициент условий работы γc", "--gamma-c", "X",
     "γc (default 1)", true, 1.0, 1.2, {need::N, need::N, need::N, need::N}},
    {Input::Purpose, "purpose", "", "", "Назначение элемента (λu)", "--member", "KEY",
     "the element's purpose for λu of table 32 (compressed) or 33 (tension), instead of --lambda-u", false, noValue,
     noLimit, {need::O, need::O, need::U, need::O}},
    {Input::LambdaU, "lambdaU", "λu", "", "Предельная гибкость λu", "--lambda-u", "X",
     "limiting slenderness λu (none: not checked)", true, noValue, noLimit, {need::O, need::O, need::U, need::O}},
    {Input::N, "N", "N", "кН", "Продольная сила N, кН", "--n", "KN",
     "axial force N, kN", true, noValue, noLimit, {need::N, need::N, need::U, need::N}},
    {Input::Lx, "lx", "lx", "м", "Расчётная длина lx, м", "--lx", "M",
     "effective length about x, m", true, noValue, noLimit, {need::N, need::L, need::U, need::N}},
    {Input::Ly, "ly", "ly", "м", "Расчётная длина ly, м", "--ly", "M",
     "effective length about y, m", true, noValue, noLimit, {need::N, need::L, need::U, need::N}},
    {Input::TypeX, "typeX", "", "", "Тип сечения по x", "--type-x", "a|b|c",
     "section type about x instead of the profile's", false, noValue, noLimit, {need::O, need::U, need::U, need::O}},
    {Input::TypeY, "typeY", "", "", "Тип сечения по y", "--type-y", "a|b|c",
     "section type about y instead of the profile's", false, noValue, noLimit, {need::O, need::U, need::U, need::O}},
    {Input::M, "M", "M", "кН·м", "Изгибающий момент M, кН·м", "--m", "KNM",
     "bending moment M about x, kN·m (a beam-column's Mx, the largest along it)", true, noValue, noLimit,
     {need::U, need::U, need::N, need::N}},
    {Input::MxOut, "MxOut", "Mx′", "кН·м", "Момент в средней трети Mx′, кН·м", "--m-out", "KNM",
     "a beam-column's moment in the middle third of its length, kN·m (default M)", true, noValue, noLimit,
     {need::U, need::U, need::U, need::O}},
    {Input::Q, "Q", "Q", "кН", "Поперечная сила Q, кН", "--q", "KN",
     "shear force Q, kN (none: shear not checked)", true, noValue, noLimit, {need::U, need::U, need::O, need::U}},
    {Input::Lb, "lb", "lb", "м", "Свободная длина сжатого пояса lb, м", "--lb", "M",
     "unbraced length of the compression flange, m (none: braced along its length)", true, noValue, noLimit,
     {need::U, need::U, need::O, need::U}},
    {Input::Load, "load", "", "", "Нагрузка", "--load", "KIND",
     "the load for lateral-torsional buckling: uniform (default) or point (at mid-span)", false, noValue, noLimit,
     {need::U, need::U, need::O, need::U}},
    {Input::Flange, "flange", "", "", "Приложена", "--flange", "WHERE",
     "where the load acts: top (default) or bottom", false, noValue, noLimit, {need::U, need::U, need::O, need::U}},
    {Input::Span, "span", "L", "м", "Пролёт L, м", "--span", "M",
     "span for the deflection, m", true, noValue, noLimit, {need::U, need::U, need::O, need::U}},
    {Input::Qn, "qn", "qn", "кН/м", "Нормативная нагрузка qn, кН/м", "--qn", "KN_PER_M",
     "normative uniform load for the deflection, kN/m", true, noValue, noLimit, {need::U, need::U, need::O, need::U}},
    {Input::Pn, "pn", "Pn", "кН", "Нормативная нагрузка Pn, кН", "--pn", "KN",
     "normative point load at mid-span for the deflection, kN", true, noValue, noLimit,
     {need::U, need::U, need::O, need::U}},
    {Input::DeflectionLimit, "deflectionLimit", "n", "", "Предельный прогиб L/n, n", "--deflection", "N",
     "deflection limit span/N (default 200)", true, 200.0, noLimit, {need::U, need::U, need::O, need::U}},
}};
// clang-format on

constexpr const InputRow &inputRow(Input input)
{
    return inputTable[static_cast<std::size_t>(input)];
}

// The row of a key; nullptr for another text.
const InputRow *inputOfKey(std::string_view key);

// Whether the kind reads the input for this member: ForLimit inputs only with λu or a purpose.
bool reads(const Member &member, Input input);

// One input the member lacks or holds wrongly.
struct MemberProblem {
    std::string_view input; // the input's key: "N", "lx", "gammaC", "steel", "span", …
    std::string reason;     // Russian, one line: "N: должно быть больше нуля"
};

// Everything wrong with the member for its kind, in the table's order; empty when check()
// accepts it. Inputs the kind does not read are ignored.
std::vector<MemberProblem> memberProblems(const Member &member);
// memberProblems(member).empty(), without making its texts.
bool memberAccepted(const Member &member);

} // namespace design
