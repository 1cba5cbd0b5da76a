// balkosbor-table --check: the member checks' options, CSV rows and calculation sheet,
// declared in table.h.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "design/beamcolumn.h"
#include "design/sheet.h"
#include "sections/format.h"
#include "table.h"

namespace table {

// Parses the whole value as a double with std::from_chars, so a partial parse is an error. "12.5"
// gives 12.5, but "12,5" stops at the comma and is rejected. Leading spaces and a leading '+' are
// also rejected, because from_chars does not accept them.
double optionNumber(std::string_view name, std::string_view value)
{
    double v = 0.0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), v);
    // The end check catches trailing text. The isfinite check catches "inf" and "nan", which
    // from_chars would otherwise accept.
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || !std::isfinite(v))
        throw UsageError(std::string(name) + ": \"" + std::string(value) + "\" is not a number (a dot for decimals)");
    return v;
}

namespace {

using design::MemberKind;

// One of the words choices; throws UsageError naming them.
std::size_t choice(std::string_view name, std::string_view value, std::initializer_list<std::string_view> choices)
{
    // Returns the index of value in choices, in list order, so callers can map that index onto a
    // parallel array or a two-way choice. "all" collects the names joined by '|' for the error
    // message; the i++ test leaves the separator off the first name. For {"a","b","c"} and "d",
    // the message ends "a|b|c".
    std::size_t i = 0;
    std::string all;
    for (const std::string_view c : choices) {
        if (c == value)
            return i;
        all += (i++ ? "|" : "") + std::string(c);
    }
    throw UsageError(std::string(name) + ": \"" + std::string(value) + "\" is not one of " + all);
}

design::SectionType sectionType(std::string_view name, std::string_view value)
{
    // Must stay in the same order as the words passed to choice: "b" returns index 1, which
    // selects SectionType::B.
    constexpr design::SectionType types[] = {design::SectionType::A, design::SectionType::B, design::SectionType::C};
    return types[choice(name, value, {"a", "b", "c"})];
}

// An option that is no input of the member: the kind, the grade, the output. name is its
// own name, for messages.
struct CheckOption {
    // The option's own name, such as "--check", used both to match the command line and in error
    // messages.
    std::string_view name;
    // The placeholder shown in the usage text for the option's value; it is empty for flags that
    // take none.
    std::string_view value;
    std::string_view help;
    // Stores the parsed value into Options, or throws UsageError naming the option by name.
    void (*set)(Options &o, std::string_view name, std::string_view value);
};

design::Member &member(Options &o)
{
    return o.check.member;
}

std::string kindKeys()
{
    std::string all;
    for (const design::MemberKindRow &k : design::memberKindTable)
        all += (all.empty() ? "" : "|") + std::string(k.key);
    return all;
}

// Sets the kind in two places, CheckOptions::kind and the member's own kind, and the two must
// agree. finishCheckOptions tests the first, and design::check reads the member.
constexpr CheckOption kindOption = {
    "--check", "KIND",
    "check every selected profile as a member: compression, tension, beam (bending about x) or beam-column",
    [](Options &o, std::string_view name, std::string_view value) {
        const std::optional<MemberKind> kind = design::kindOfKey(value);
        if (!kind)
            throw UsageError(std::string(name) + ": \"" + std::string(value) + "\" is not one of " + kindKeys());
        o.check.kind = *kind;
        member(o).kind = *kind;
    }};

constexpr CheckOption steelOption = {
    "--steel", "GRADE", "steel grade of the steel table, e.g. С345 (Cyrillic or Latin C)",
    [](Options &o, std::string_view name, std::string_view value) {
        const std::optional<design::Steel> steel = design::Steel::grade(value);
        if (!steel)
            throw UsageError(std::string(name) + ": \"" + std::string(value) + "\" is not a grade of the steel table");
        member(o).steel = *steel;
        // Only marks that the steel was given. finishCheckOptions later rejects a line that also
        // gives --ry, which sets steelGiven too.
        o.check.steelGiven = true;
    }};

constexpr CheckOption outputOptions[] = {
    {"--passing", "", "with --check: only the profiles that pass",
     [](Options &o, std::string_view, std::string_view) { o.check.passing = true; }},
    {"--sheet", "",
     "with --check: the calculation sheet of one profile (with --pair, of its pair) as text, instead of the CSV",
     [](Options &o, std::string_view, std::string_view) { o.check.sheet = true; }},
    {"--designation", "D", "with --sheet: the profile's designation in --section, e.g. 30К1",
     [](Options &o, std::string_view name, std::string_view value) {
         // npos covers both the empty string and an all-space value. A designation is stored as
         // given, and its leading spaces are stripped later by sheetRow.
         if (value.find_first_not_of(' ') == std::string_view::npos)
             throw UsageError(std::string(name) + " needs a designation");
         o.check.designation = value;
     }},
};

// A choice input of the member's table, from its words.
void setChoice(design::Input input, Options &o, std::string_view name, std::string_view value)
{
    using design::Input;
    // Called only for inputs whose table row is not a number. Number inputs fall to the default
    // case and are left untouched.
    switch (input) {
    case Input::TypeX:
        member(o).typeX = sectionType(name, value);
        break;
    case Input::TypeY:
        member(o).typeY = sectionType(name, value);
        break;
    case Input::Load:
        // Index 0 is "uniform" and 1 is "point", so any nonzero index means a point load.
        member(o).load =
            choice(name, value, {"uniform", "point"}) ? design::LoadKind::Point : design::LoadKind::Uniform;
        break;
    case Input::Flange:
        // "top" gives index 0 and so Flange::Top; "bottom" gives 1 and so Flange::Bottom.
        member(o).flange = choice(name, value, {"top", "bottom"}) ? design::Flange::Bottom : design::Flange::Top;
        break;
    case Input::Purpose: {
        // A single lookup accepts keys of both kinds. The error lists the compressed keys and the
        // tension keys separately.
        const design::PurposeRow *row = design::purposeByKey(value);
        if (!row)
            throw UsageError(std::string(name) + ": \"" + std::string(value) + "\" is not one of "
                             + design::purposeKeys(true) + " (compressed) or " + design::purposeKeys(false)
                             + " (tension)");
        member(o).purpose = row->purpose;
        break;
    }
    default:
        break;
    }
}

// Each option also records that it was given, for the checks after the whole line is read.
template <const CheckOption &Option> void applyCheckOption(Options &options, std::string_view value)
{
    // The name is recorded only after set returns, so an option that throws never reaches the
    // given list. The template takes the option by reference so that each option gets its own
    // plain function pointer for OptionSpec.
    Option.set(options, Option.name, value);
    options.check.given.push_back(Option.name);
}

template <std::size_t I> void applyOutputOption(Options &options, std::string_view value)
{
    outputOptions[I].set(options, outputOptions[I].name, value);
    options.check.given.push_back(outputOptions[I].name);
}

// An input of the member's table: a number read as its row sets it, or a choice.
template <std::size_t I> void applyInputOption(Options &options, std::string_view value)
{
    const design::InputRow &row = design::inputTable[I];
    if (row.number)
        row.set(member(options), optionNumber(row.option, value));
    else
        setChoice(row.input, options, row.option, value);
    // --ry gives the design resistance directly, so it satisfies the steel requirement in place of
    // --steel.
    if (row.input == design::Input::Ry)
        options.check.steelGiven = true;
    options.check.given.push_back(row.option);
}

template <std::size_t... I, std::size_t... O>
constexpr auto makeSpecs(std::index_sequence<I...>, std::index_sequence<O...>)
{
    using design::inputTable;
    // One spec for --check and one for --steel, then one per inputTable entry and one per
    // outputOptions entry, expanded from the two index sequences. The order of the array is the
    // order of the usage listing.
    return std::array<OptionSpec, 2 + sizeof...(I) + sizeof...(O)>{
        {{kindOption.name, kindOption.value, kindOption.help, &applyCheckOption<kindOption>},
         {steelOption.name, steelOption.value, steelOption.help, &applyCheckOption<steelOption>},
         {inputTable[I].option, inputTable[I].value, inputTable[I].help, &applyInputOption<I>}...,
         {outputOptions[O].name, outputOptions[O].value, outputOptions[O].help, &applyOutputOption<O>}...}};
}

// --check, --steel, the inputs in the table's order, then the output's options.
constexpr auto specs =
    makeSpecs(std::make_index_sequence<design::inputCount>(), std::make_index_sequence<std::size(outputOptions)>());

// The option of each Member input, for the messages of design::memberProblems.
std::string_view optionOf(std::string_view input)
{
    // An input key that has no option in the table is reported under --check, so every member
    // problem still names some option.
    const design::InputRow *row = design::inputOfKey(input);
    return row ? row->option : "--check";
}

// Whether the kind reads the option; the kind, the steel and the output's options apply to
// every kind.
bool kindReads(MemberKind kind, std::string_view option)
{
    // Only options found in the input table can be unused by a kind. Any other option (--check,
    // --steel, the output flags) falls through to true.
    for (const design::InputRow &row : design::inputTable)
        if (row.option == option)
            return row.need(kind) != design::Need::Unused;
    return true;
}

// The first option the kind needs that is not given: an input needed with no default (the
// steel is asked for on its own); empty when all are.
std::string_view missingOption(MemberKind kind, const std::vector<std::string_view> &given)
{
    // Walks the table in order and reports the first gap. The row for Ry is skipped because
    // finishCheckOptions asks for the steel separately with its own message, "--steel GRADE or
    // --ry MPA".
    for (const design::InputRow &row : design::inputTable)
        if (row.need(kind) == design::Need::Needed && !row.hasDefault() && row.input != design::Input::Ry
            && std::find(given.begin(), given.end(), row.option) == given.end())
            return row.option;
    return {};
}

template <typename List> bool contains(const List &list, std::string_view name)
{
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// Fixed decimals; a value too large for them (absurd loads give utilisations past 10^12) in
// the shortest scientific form that a spreadsheet reads back, never an error.
std::string fixed(double v, int decimals)
{
    // Non-finite values become an empty CSV cell rather than the text "inf" or "nan".
    if (!std::isfinite(v))
        return std::string();
    // Fixed notation is kept while the scaled value stays under 1e14. For example, 1.234 at 3
    // decimals scales to 1234 and prints as "1.234". 2e12 at 3 decimals scales to 2e15 and goes to
    // the scientific branch instead, printing "2.000e+12".
    if (std::abs(v) * std::pow(10.0, decimals) < 1e14)
        return sections::formatFixed(v, decimals);
    char buffer[32];
    // Precision 3 gives three digits after the point in the mantissa. 32 bytes holds any double in
    // that form.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 3);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string utilisation(const design::Result &r, std::initializer_list<design::CheckId> ids)
{
    // Takes the first id in the list that the result actually checked. This lets one column show
    // whichever alternative was made, such as compression or tension strength; an empty cell means
    // none was.
    for (const design::CheckId id : ids)
        if (const design::CheckOutcome *c = r.find(id))
            return fixed(c->utilisation, 3);
    return {};
}

// The columns after section,type,designation,P for one kind: header, then the value of a
// checked row (a row that was not checked leaves them empty).
struct CheckColumn {
    // Column header, written after the common columns.
    std::string_view header;
    // Formats this column's cell from a checked result.
    std::string (*value)(const design::Result &r);
};

using design::CheckId;

const design::Buckling *axis(const design::Result &r, char name)
{
    // Linear search over the axisCount buckling axes for the axis letter 'x', 'y' or 'v'. Returns
    // null when that axis was not worked out.
    for (std::size_t a = 0; a < r.stability.axisCount; ++a)
        if (r.stability.axes[a].axis == name)
            return &r.stability.axes[a];
    return nullptr;
}

std::string typeOf(const design::Result &r, char name)
{
    const design::Buckling *b = axis(r, name);
    // The type letter appears only when the stability check was made. The slenderness, by
    // contrast, appears whenever the axis exists.
    return b && r.find(CheckId::Stability) ? std::string(1, design::sectionTypeLetter(b->type)) : std::string();
}

std::string lambdaOf(const design::Result &r, char name)
{
    const design::Buckling *b = axis(r, name);
    return b ? fixed(b->lambda, 1) : std::string();
}

// A wall's λ̄ or limit, where its check was made.
std::string webValue(const design::Result &r, double value)
{
    // lambdaBar and limit are shown when any of the three web checks (axial, beam, beam-column)
    // appears in the result.
    return r.find(CheckId::Web) || r.find(CheckId::BeamWeb) || r.find(CheckId::BeamColumnWeb) ? fixed(value, 3)
                                                                                              : std::string();
}

std::string flangeValue(const design::Result &r, double value)
{
    // The same rule for the flange outstand, including the tube side check.
    return r.find(CheckId::Flange) || r.find(CheckId::TubeSide) || r.find(CheckId::BeamFlange)
                   || r.find(CheckId::BeamColumnFlange)
               ? fixed(value, 3)
               : std::string();
}

// Column order must match the compression and tension list in checkUsageHeading, because headers
// and cells are both written from this array.
constexpr CheckColumn axialColumns[] = {
    {"type_x", [](const design::Result &r) { return typeOf(r, 'x'); }},
    {"type_y", [](const design::Result &r) { return typeOf(r, 'y'); }},
    {"lambda_x", [](const design::Result &r) { return lambdaOf(r, 'x'); }},
    {"lambda_y", [](const design::Result &r) { return lambdaOf(r, 'y'); }},
    {"lambda_v", [](const design::Result &r) { return lambdaOf(r, 'v'); }},
    {"phi",
     [](const design::Result &r) { return r.find(CheckId::Stability) ? fixed(r.stability.phi, 3) : std::string(); }},
    {"u_strength",
     [](const design::Result &r) {
         return utilisation(r, {CheckId::CompressionStrength, CheckId::TensionStrength});
     }},
    {"u_stability", [](const design::Result &r) { return utilisation(r, {CheckId::Stability}); }},
    {"u_slenderness",
     [](const design::Result &r) {
         return utilisation(r, {CheckId::Slenderness, CheckId::TensionSlenderness});
     }},
};

// The lateral-torsional values alpha, psi and phi_b are blank unless that check was made.
std::string ltb(const design::Result &r, double value, int decimals)
{
    return r.find(CheckId::LateralTorsional) ? fixed(value, decimals) : std::string();
}

// Must match the beam column list in checkUsageHeading.
constexpr CheckColumn bendingColumns[] = {
    {"u_bending", [](const design::Result &r) { return utilisation(r, {CheckId::BendingStrength}); }},
    {"u_shear", [](const design::Result &r) { return utilisation(r, {CheckId::Shear}); }},
    {"alpha", [](const design::Result &r) { return ltb(r, r.lateralTorsional.alpha, 2); }},
    {"psi", [](const design::Result &r) { return ltb(r, r.lateralTorsional.psi, 3); }},
    {"phi_b", [](const design::Result &r) { return ltb(r, r.lateralTorsional.phiB, 3); }},
    {"u_ltb", [](const design::Result &r) { return utilisation(r, {CheckId::LateralTorsional}); }},
    {"f",
     [](const design::Result &r) { return r.find(CheckId::Deflection) ? fixed(r.deflection.f, 1) : std::string(); }},
    {"u_deflection", [](const design::Result &r) { return utilisation(r, {CheckId::Deflection}); }},
};

// A beam-column's value, where it was checked (its working is kept).
std::string bc(const design::Result &r, double design::BeamColumnResult::*value, int decimals)
{
    // value is a pointer to a double member of BeamColumnResult. Every beam-column cell is blank
    // when the result carries no beam-column working.
    return r.beamColumn ? fixed((*r.beamColumn).*value, decimals) : std::string();
}

std::string bcType(const design::Result &r, const design::Buckling design::BeamColumnResult::*axis)
{
    // axis selects the x or y buckling record inside BeamColumnResult, and the type letter is read
    // from it.
    return r.beamColumn ? std::string(1, design::sectionTypeLetter(((*r.beamColumn).*axis).type)) : std::string();
}

std::string bcAxis(const design::Result &r, const design::Buckling design::BeamColumnResult::*axis,
                   double design::Buckling::*value, int decimals)
{
    // A two-level pointer to member: first the axis record, then the field of Buckling (lambda or
    // phi). One helper thus serves four columns.
    return r.beamColumn ? fixed(((*r.beamColumn).*axis).*value, decimals) : std::string();
}

using design::BeamColumnResult;

// Must match the beam-column list in checkUsageHeading.
constexpr CheckColumn beamColumnColumns[] = {
    {"type_x", [](const design::Result &r) { return bcType(r, &BeamColumnResult::x); }},
    {"type_y", [](const design::Result &r) { return bcType(r, &BeamColumnResult::y); }},
    {"lambda_x", [](const design::Result &r) { return bcAxis(r, &BeamColumnResult::x, &design::Buckling::lambda, 1); }},
    {"lambda_y", [](const design::Result &r) { return bcAxis(r, &BeamColumnResult::y, &design::Buckling::lambda, 1); }},
    {"phi_x", [](const design::Result &r) { return bcAxis(r, &BeamColumnResult::x, &design::Buckling::phi, 3); }},
    {"phi_y", [](const design::Result &r) { return bcAxis(r, &BeamColumnResult::y, &design::Buckling::phi, 3); }},
    {"m", [](const design::Result &r) { return bc(r, &BeamColumnResult::m, 3); }},
    {"eta", [](const design::Result &r) { return r.beamColumn ? fixed(r.beamColumn->eta.eta, 3) : std::string(); }},
    {"m_ef", [](const design::Result &r) { return bc(r, &BeamColumnResult::mEf, 3); }},
    {"phi_e",
     [](const design::Result &r) {
         // phi_e is blank unless the in-plane stability check was made, even when the beam-column
         // working exists.
         return r.find(CheckId::InPlaneStability) ? bc(r, &BeamColumnResult::phiEUsed, 3) : std::string();
     }},
    {"m_x", [](const design::Result &r) { return bc(r, &BeamColumnResult::mx, 3); }},
    {"c", [](const design::Result &r) { return bc(r, &BeamColumnResult::c, 3); }},
    {"u_strength", [](const design::Result &r) { return utilisation(r, {CheckId::BeamColumnStrength}); }},
    {"u_inplane", [](const design::Result &r) { return utilisation(r, {CheckId::InPlaneStability}); }},
    {"u_outplane", [](const design::Result &r) { return utilisation(r, {CheckId::OutOfPlaneStability}); }},
    {"u_slenderness", [](const design::Result &r) { return utilisation(r, {CheckId::Slenderness}); }},
};

// The columns of a kind after the common ones.
std::span<const CheckColumn> columnsOf(MemberKind kind)
{
    // Compression and tension share one column set, so their CSV layout is identical.
    switch (kind) {
    case MemberKind::Compression:
    case MemberKind::Tension:
        return axialColumns;
    case MemberKind::Bending:
        return bendingColumns;
    case MemberKind::BeamColumn:
        return beamColumnColumns;
    }
    // Reached only by a MemberKind value outside the enumerators, which gets no kind-specific
    // columns.
    return {};
}

// After each kind's own columns: the walls (empty where a wall check does not apply, and for
// tension).
constexpr CheckColumn wallColumns[] = {
    {"lambda_w", [](const design::Result &r) { return webValue(r, r.walls.web.lambdaBar); }},
    {"lambda_uw", [](const design::Result &r) { return webValue(r, r.walls.web.limit); }},
    {"u_web",
     [](const design::Result &r) {
         return utilisation(r, {CheckId::Web, CheckId::BeamWeb, CheckId::BeamColumnWeb});
     }},
    {"lambda_f", [](const design::Result &r) { return flangeValue(r, r.walls.outstand.lambdaBar); }},
    {"lambda_uf", [](const design::Result &r) { return flangeValue(r, r.walls.outstand.limit); }},
    {"u_flange",
     [](const design::Result &r) {
         return utilisation(r, {CheckId::Flange, CheckId::TubeSide, CheckId::BeamFlange, CheckId::BeamColumnFlange});
     }},
    {"u_wall", [](const design::Result &r) { return utilisation(r, {CheckId::TubeWall}); }},
};

} // namespace

std::vector<std::string_view> checkColumnHeaders(MemberKind kind)
{
    std::vector<std::string_view> headers;
    // Kind columns, then wall columns. This is the same order writeCheckRows uses, so headers and
    // cells line up.
    for (const std::span<const CheckColumn> columns : {columnsOf(kind), std::span<const CheckColumn>(wallColumns)})
        for (const CheckColumn &column : columns)
            headers.push_back(column.header);
    return headers;
}

std::span<const OptionSpec> checkOptionSpecs()
{
    return specs;
}

// The column lists in this text are written by hand and must be kept in step with the CheckColumn
// arrays above.
std::string_view checkUsageHeading()
{
    return "Member checks to SP 16.13330 (deflection: SP 20.13330). With --check the output is one row per\n"
           "profile, lightest first, with the columns\n"
           "section,type,designation,P,t_ry,Ry,utilisation,governing, then for compression and tension\n"
           "type_x,type_y,lambda_x,lambda_y,lambda_v,phi,u_strength,u_stability,u_slenderness, for a beam\n"
           "u_bending,u_shear,alpha,psi,phi_b,u_ltb,f,u_deflection, for a beam-column (I-beams)\n"
           "type_x,type_y,lambda_x,lambda_y,phi_x,phi_y,m,eta,m_ef,phi_e,m_x,c,u_strength,u_inplane,u_outplane,\n"
           "u_slenderness, then the walls' local buckling\n"
           "lambda_w,lambda_uw,u_web,lambda_f,lambda_uf,u_flange,u_wall (t_ry mm, Ry MPa, f mm; empty where a\n"
           "check does not apply). A profile that cannot be checked has no utilisation; governing says why.\n"
           "With --sheet it prints instead the calculation sheet of the one profile --section and\n"
           "--designation name: every check with its formula, numbers and clause (UTF-8 text, decimal comma).\n";
}

void finishCheckOptions(Options &options)
{
    CheckOptions &c = options.check;
    // Without --check, any check option is an error, reported against the first one given on the
    // line.
    if (!c.kind) {
        if (!c.given.empty())
            throw UsageError(std::string(c.given.front()) + " needs --check");
        return;
    }
    const std::string kind(design::kindRow(*c.kind).key);
    // Each given option is tested against the chosen kind before anything else, so an option that
    // does not apply is reported ahead of a missing one.
    for (const std::string_view name : c.given)
        if (!kindReads(*c.kind, name))
            throw UsageError(std::string(name) + " does not apply to --check " + kind);
    if (const std::string_view missing = missingOption(*c.kind, c.given); !missing.empty())
        throw UsageError("--check " + kind + " needs " + std::string(missing));
    if (!c.steelGiven)
        throw UsageError("--check needs --steel GRADE or --ry MPA");
    // The given list holds names, so count finds whether each of the two options appeared at all.
    if (std::count(c.given.begin(), c.given.end(), "--steel") && std::count(c.given.begin(), c.given.end(), "--ry"))
        throw UsageError("--steel and --ry exclude each other");
    // A sheet is for a single profile, so it needs a section number (0 means none) and a
    // designation.
    if (c.sheet && (options.section == 0 || c.designation.empty()))
        throw UsageError("--sheet needs --section N and --designation D");
    if (!c.sheet && !c.designation.empty())
        throw UsageError("--designation needs --sheet");
    if (c.sheet && c.passing)
        throw UsageError("--passing does not apply to --sheet");
    // Cross-input problems of the member are checked last, after every option rule has passed.
    // Only the first problem is reported, under its option's name.
    const std::vector<design::MemberProblem> problems = design::memberProblems(c.member);
    if (!problems.empty())
        throw UsageError(std::string(optionOf(problems.front().input)) + ": " + problems.front().reason);
}

std::size_t sheetRow(const catalogue::Catalogue &store, const Options &options, const std::vector<std::size_t> &rows)
{
    const std::string &given = options.check.designation;
    // Strips the leading spaces the user may have typed. min keeps an all-space value from
    // indexing past the end.
    const std::string wanted(given.substr(std::min(given.find_first_not_of(' '), given.size())));
    // Returns the first row in rows whose sheet designation matches exactly, so the order of rows
    // decides between duplicate designations.
    for (const std::size_t row : rows)
        if (design::rowSheetProfile(store, row).designation == wanted)
            return row;
    throw UsageError("--designation: \"" + wanted + "\" is not in section " + std::to_string(options.section));
}

void writeCheckSheet(std::ostream &out, const catalogue::Catalogue &store, const Options &options,
                     const std::vector<std::size_t> &rows)
{
    const CheckOptions &c = options.check;
    const std::size_t row = sheetRow(store, options, rows);
    // A row without profile geometry still gets a sheet, built with a default Profile; the check's
    // own result then carries why it could not be made.
    const std::optional<design::Profile> profile = design::rowProfile(store, row);
    const design::Result result = design::check(store, row, c.member);
    out << design::sheetText(
        design::makeSheet(design::rowSheetProfile(store, row), profile.value_or(design::Profile{}), c.member, result),
        ",");
}

void writeCheckCsv(std::ostream &out, const catalogue::Catalogue &store, const Options &options,
                   const std::vector<std::size_t> &rows)
{
    std::vector<Column> columns = defaultColumns(store);
    // Keeps only the first four default columns, which the trailing comment names.
    columns.resize(4); // section,type,designation,P
    // The same row writer serves single profiles here and pairs in pairs.cpp. Only the leading
    // columns and the way a row is checked differ.
    writeCheckRows(out, store, options, columns, rows,
                   [&](std::size_t row) { return design::check(store, row, options.check.member); });
}

void writeCheckRows(std::ostream &out, const catalogue::Catalogue &store, const Options &options,
                    const std::vector<Column> &leading, const std::vector<std::size_t> &rows,
                    const std::function<design::Result(std::size_t row)> &checkRow)
{
    const CheckOptions &c = options.check;
    const std::span<const CheckColumn> checkColumns = columnsOf(*c.kind);

    struct Checked {
        std::size_t row;
        design::Result result;
    };
    std::vector<Checked> checked;
    checked.reserve(rows.size());
    for (const std::size_t row : rows) {
        // Every row is checked first. With --passing, rows that fail are dropped before sorting.
        design::Result r = checkRow(row);
        if (!c.passing || r.passes())
            checked.push_back({row, std::move(r)});
    }
    const auto mass = store.column(std::size_t(store.fieldIndex("P")));
    // Sorts by the catalogue's mass column P, lightest first. stable_sort keeps the incoming order
    // among equal masses.
    std::stable_sort(checked.begin(), checked.end(),
                     [&](const Checked &a, const Checked &b) { return mass[a.row] < mass[b.row]; });

    std::string line;
    for (const Column &column : leading)
        line += csvField(column.header) + ",";
    // These four columns come after the leading ones in every row, whether or not the row was
    // checked.
    line += "t_ry,Ry,utilisation,governing";
    for (const std::span<const CheckColumn> columns : {checkColumns, std::span<const CheckColumn>(wallColumns)})
        for (const CheckColumn &column : columns)
            line += "," + std::string(column.header);
    out << line << '\n';
    for (const auto &[row, r] : checked) {
        line.clear();
        for (const Column &column : leading)
            line += csvField(column.value(store, row)) + ",";
        if (r.checked) {
            // t_ry is left blank when the steel has no grade, as when --ry gave the resistance
            // directly. Ry is always written.
            line += (r.steel.grade.empty() ? "" : sections::formatShortest(r.steel.t)) + ","
                    + sections::formatShortest(r.steel.Ry) + "," + fixed(r.utilisation, 3) + ","
                    + std::string(design::checkKey(r.governing));
            for (const std::span<const CheckColumn> columns : {checkColumns, std::span<const CheckColumn>(wallColumns)})
                for (const CheckColumn &column : columns)
                    line += "," + column.value(r);
        } else {
            // An unchecked row has empty t_ry, Ry and utilisation, with the reason under
            // governing, then one comma per remaining column. For compression that is 9 axial plus
            // 7 wall columns, giving 16 commas and 16 empty cells.
            line += ",,," + csvField(r.notChecked) + std::string(checkColumns.size() + std::size(wallColumns), ',');
        }
        out << line << '\n';
    }
}

} // namespace table
