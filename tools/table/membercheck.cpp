// balkosbor-table --check: the member checks' options, CSV rows and calculation sheet,
// declared in table.h.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "design/sheet.h"
#include "sections/format.h"
#include "table.h"

namespace table {

double optionNumber(std::string_view name, std::string_view value)
{
    double v = 0.0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), v);
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || !std::isfinite(v))
        throw UsageError(std::string(name) + ": \"" + std::string(value) + "\" is not a number (a dot for decimals)");
    return v;
}

namespace {

using design::MemberKind;

// One of the words choices; throws UsageError naming them.
std::size_t choice(std::string_view name, std::string_view value, std::initializer_list<std::string_view> choices)
{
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
    constexpr design::SectionType types[] = {design::SectionType::A, design::SectionType::B, design::SectionType::C};
    return types[choice(name, value, {"a", "b", "c"})];
}

// A check option: what it sets; name is its own name, for messages.
struct CheckOption {
    std::string_view name;
    std::string_view value;
    std::string_view help;
    void (*set)(Options &o, std::string_view name, std::string_view value);
};

design::Member &member(Options &o)
{
    return o.check.member;
}

constexpr CheckOption checkOptions[] = {
    {"--check", "KIND", "check every selected profile as a member: compression, tension or beam (bending about x)",
     [](Options &o, std::string_view name, std::string_view value) {
         constexpr MemberKind kinds[] = {MemberKind::Compression, MemberKind::Tension, MemberKind::Bending};
         o.check.kind = kinds[choice(name, value, {"compression", "tension", "beam"})];
         member(o).kind = *o.check.kind;
     }},
    {"--n", "KN", "axial force N, kN",
     [](Options &o, std::string_view name, std::string_view value) { member(o).N = optionNumber(name, value); }},
    {"--lx", "M", "effective length about x, m",
     [](Options &o, std::string_view name, std::string_view value) { member(o).lx = optionNumber(name, value); }},
    {"--ly", "M", "effective length about y, m",
     [](Options &o, std::string_view name, std::string_view value) { member(o).ly = optionNumber(name, value); }},
    {"--m", "KNM", "bending moment M about x, kN·m",
     [](Options &o, std::string_view name, std::string_view value) { member(o).M = optionNumber(name, value); }},
    {"--q", "KN", "shear force Q, kN (none: shear not checked)",
     [](Options &o, std::string_view name, std::string_view value) { member(o).Q = optionNumber(name, value); }},
    {"--lb", "M", "unbraced length of the compression flange, m (none: braced along its length)",
     [](Options &o, std::string_view name, std::string_view value) { member(o).lb = optionNumber(name, value); }},
    {"--load", "KIND", "the load for lateral-torsional buckling: uniform (default) or point (at mid-span)",
     [](Options &o, std::string_view name, std::string_view value) {
         member(o).load =
             choice(name, value, {"uniform", "point"}) ? design::LoadKind::Point : design::LoadKind::Uniform;
     }},
    {"--flange", "WHERE", "where the load acts: top (default) or bottom",
     [](Options &o, std::string_view name, std::string_view value) {
         member(o).flange = choice(name, value, {"top", "bottom"}) ? design::Flange::Bottom : design::Flange::Top;
     }},
    {"--span", "M", "span for the deflection, m",
     [](Options &o, std::string_view name, std::string_view value) { member(o).span = optionNumber(name, value); }},
    {"--qn", "KN_PER_M", "normative uniform load for the deflection, kN/m",
     [](Options &o, std::string_view name, std::string_view value) { member(o).qn = optionNumber(name, value); }},
    {"--pn", "KN", "normative point load at mid-span for the deflection, kN",
     [](Options &o, std::string_view name, std::string_view value) { member(o).pn = optionNumber(name, value); }},
    {"--deflection", "N", "deflection limit span/N (default 200)",
     [](Options &o, std::string_view name, std::string_view value) {
         member(o).deflectionLimit = optionNumber(name, value);
     }},
    {"--steel", "GRADE", "steel grade of the steel table, e.g. С345 (Cyrillic or Latin C)",
     [](Options &o, std::string_view name, std::string_view value) {
         const std::optional<design::Steel> steel = design::Steel::grade(value);
         if (!steel)
             throw UsageError(std::string(name) + ": \"" + std::string(value) + "\" is not a grade of the steel table");
         member(o).steel = *steel;
         o.check.steelGiven = true;
     }},
    {"--ry", "MPA", "design resistance Ry instead of a grade, MPa, for every profile",
     [](Options &o, std::string_view name, std::string_view value) {
         member(o).steel = design::Steel::typed(optionNumber(name, value));
         o.check.steelGiven = true;
     }},
    {"--gamma-c", "X", "γc (default 1)",
     [](Options &o, std::string_view name, std::string_view value) { member(o).gammaC = optionNumber(name, value); }},
    {"--lambda-u", "X", "limiting slenderness λu (none: not checked)",
     [](Options &o, std::string_view name, std::string_view value) { member(o).lambdaU = optionNumber(name, value); }},
    {"--type-x", "a|b|c", "section type about x instead of the profile's",
     [](Options &o, std::string_view name, std::string_view value) { member(o).typeX = sectionType(name, value); }},
    {"--type-y", "a|b|c", "section type about y instead of the profile's",
     [](Options &o, std::string_view name, std::string_view value) { member(o).typeY = sectionType(name, value); }},
    {"--passing", "", "with --check: only the profiles that pass",
     [](Options &o, std::string_view, std::string_view) { o.check.passing = true; }},
    {"--sheet", "",
     "with --check: the calculation sheet of one profile (with --pair, of its pair) as text, instead of the CSV",
     [](Options &o, std::string_view, std::string_view) { o.check.sheet = true; }},
    {"--designation", "D", "with --sheet: the profile's designation in --section, e.g. 30К1",
     [](Options &o, std::string_view name, std::string_view value) {
         if (value.find_first_not_of(' ') == std::string_view::npos)
             throw UsageError(std::string(name) + " needs a designation");
         o.check.designation = value;
     }},
};

// Each option also records that it was given, for the checks after the whole line is read.
template <std::size_t I> void applyCheckOption(Options &options, std::string_view value)
{
    checkOptions[I].set(options, checkOptions[I].name, value);
    options.check.given.push_back(checkOptions[I].name);
}

template <std::size_t... I> constexpr std::array<OptionSpec, sizeof...(I)> makeSpecs(std::index_sequence<I...>)
{
    return {{{checkOptions[I].name, checkOptions[I].value, checkOptions[I].help, &applyCheckOption<I>}...}};
}

constexpr auto specs = makeSpecs(std::make_index_sequence<std::size(checkOptions)>());

// The option of each Member input, for the messages of design::memberProblems.
std::string_view optionOf(std::string_view input)
{
    constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"N", "--n"},
        {"lx", "--lx"},
        {"ly", "--ly"},
        {"M", "--m"},
        {"Q", "--q"},
        {"lb", "--lb"},
        {"span", "--span"},
        {"qn", "--qn"},
        {"pn", "--pn"},
        {"steel", "--ry"},
        {"gammaC", "--gamma-c"},
        {"lambdaU", "--lambda-u"},
        {"deflectionLimit", "--deflection"},
    };
    for (const auto &[in, option] : names)
        if (in == input)
            return option;
    return "--check";
}

// The options each kind reads besides the common ones (--steel, --ry, --gamma-c,
// --passing), and those it needs.
struct KindOptions {
    MemberKind kind;
    std::string_view name;
    std::vector<std::string_view> reads;
    std::vector<std::string_view> needs;
};

const KindOptions &kindOptions(MemberKind kind)
{
    static const KindOptions table[] = {
        {MemberKind::Compression,
         "compression",
         {"--n", "--lx", "--ly", "--lambda-u", "--type-x", "--type-y"},
         {"--n", "--lx", "--ly"}},
        {MemberKind::Tension, "tension", {"--n", "--lx", "--ly", "--lambda-u"}, {"--n"}},
        {MemberKind::Bending,
         "beam",
         {"--m", "--q", "--lb", "--load", "--flange", "--span", "--qn", "--pn", "--deflection"},
         {"--m"}},
    };
    for (const KindOptions &k : table)
        if (k.kind == kind)
            return k;
    return table[0];
}

template <typename List> bool contains(const List &list, std::string_view name)
{
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// Fixed decimals; a value too large for them (absurd loads give utilisations past 10^12) in
// the shortest scientific form that a spreadsheet reads back, never an error.
std::string fixed(double v, int decimals)
{
    if (!std::isfinite(v))
        return std::string();
    if (std::abs(v) * std::pow(10.0, decimals) < 1e14)
        return sections::formatFixed(v, decimals);
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 3);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string utilisation(const design::Result &r, std::initializer_list<design::CheckId> ids)
{
    for (const design::CheckId id : ids)
        if (const design::CheckOutcome *c = r.find(id))
            return fixed(c->utilisation, 3);
    return {};
}

// The columns after section,type,designation,P for one kind: header, then the value of a
// checked row (a row that was not checked leaves them empty).
struct CheckColumn {
    std::string_view header;
    std::string (*value)(const design::Result &r);
};

using design::CheckId;

const design::Buckling *axis(const design::Result &r, char name)
{
    for (std::size_t a = 0; a < r.stability.axisCount; ++a)
        if (r.stability.axes[a].axis == name)
            return &r.stability.axes[a];
    return nullptr;
}

std::string typeOf(const design::Result &r, char name)
{
    const design::Buckling *b = axis(r, name);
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
    return r.find(CheckId::Web) || r.find(CheckId::BeamWeb) ? fixed(value, 3) : std::string();
}

std::string flangeValue(const design::Result &r, double value)
{
    return r.find(CheckId::Flange) || r.find(CheckId::TubeSide) || r.find(CheckId::BeamFlange) ? fixed(value, 3)
                                                                                               : std::string();
}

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

std::string ltb(const design::Result &r, double value, int decimals)
{
    return r.find(CheckId::LateralTorsional) ? fixed(value, decimals) : std::string();
}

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

// After each kind's own columns: the walls (empty where a wall check does not apply, and for
// tension).
constexpr CheckColumn wallColumns[] = {
    {"lambda_w", [](const design::Result &r) { return webValue(r, r.walls.web.lambdaBar); }},
    {"lambda_uw", [](const design::Result &r) { return webValue(r, r.walls.web.limit); }},
    {"u_web",
     [](const design::Result &r) {
         return utilisation(r, {CheckId::Web, CheckId::BeamWeb});
     }},
    {"lambda_f", [](const design::Result &r) { return flangeValue(r, r.walls.outstand.lambdaBar); }},
    {"lambda_uf", [](const design::Result &r) { return flangeValue(r, r.walls.outstand.limit); }},
    {"u_flange",
     [](const design::Result &r) {
         return utilisation(r, {CheckId::Flange, CheckId::TubeSide, CheckId::BeamFlange});
     }},
    {"u_wall", [](const design::Result &r) { return utilisation(r, {CheckId::TubeWall}); }},
};

} // namespace

std::span<const OptionSpec> checkOptionSpecs()
{
    return specs;
}

std::string_view checkUsageHeading()
{
    return "Member checks to SP 16.13330 (deflection: SP 20.13330). With --check the output is one row per\n"
           "profile, lightest first, with the columns\n"
           "section,type,designation,P,t_ry,Ry,utilisation,governing, then for compression and tension\n"
           "type_x,type_y,lambda_x,lambda_y,lambda_v,phi,u_strength,u_stability,u_slenderness, for a beam\n"
           "u_bending,u_shear,alpha,psi,phi_b,u_ltb,f,u_deflection, then the walls' local buckling\n"
           "lambda_w,lambda_uw,u_web,lambda_f,lambda_uf,u_flange,u_wall (t_ry mm, Ry MPa, f mm; empty where a\n"
           "check does not apply). A profile that cannot be checked has no utilisation; governing says why.\n"
           "With --sheet it prints instead the calculation sheet of the one profile --section and\n"
           "--designation name: every check with its formula, numbers and clause (UTF-8 text, decimal comma).\n";
}

void finishCheckOptions(Options &options)
{
    CheckOptions &c = options.check;
    if (!c.kind) {
        if (!c.given.empty())
            throw UsageError(std::string(c.given.front()) + " needs --check");
        return;
    }
    const KindOptions &kind = kindOptions(*c.kind);
    constexpr std::string_view common[] = {"--check",   "--steel", "--ry",         "--gamma-c",
                                           "--passing", "--sheet", "--designation"};
    for (const std::string_view name : c.given)
        if (!contains(common, name) && !contains(kind.reads, name))
            throw UsageError(std::string(name) + " does not apply to --check " + std::string(kind.name));
    for (const std::string_view name : kind.needs)
        if (!contains(c.given, name))
            throw UsageError("--check " + std::string(kind.name) + " needs " + std::string(name));
    if (!c.steelGiven)
        throw UsageError("--check needs --steel GRADE or --ry MPA");
    if (std::count(c.given.begin(), c.given.end(), "--steel") && std::count(c.given.begin(), c.given.end(), "--ry"))
        throw UsageError("--steel and --ry exclude each other");
    if (c.sheet && (options.section == 0 || c.designation.empty()))
        throw UsageError("--sheet needs --section N and --designation D");
    if (!c.sheet && !c.designation.empty())
        throw UsageError("--designation needs --sheet");
    if (c.sheet && c.passing)
        throw UsageError("--passing does not apply to --sheet");
    const std::vector<design::MemberProblem> problems = design::memberProblems(c.member);
    if (!problems.empty())
        throw UsageError(std::string(optionOf(problems.front().input)) + ": " + problems.front().reason);
}

std::size_t sheetRow(const catalogue::Catalogue &store, const Options &options, const std::vector<std::size_t> &rows)
{
    const std::string &given = options.check.designation;
    const std::string wanted(given.substr(std::min(given.find_first_not_of(' '), given.size())));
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
    columns.resize(4); // section,type,designation,P
    writeCheckRows(out, store, options, columns, rows,
                   [&](std::size_t row) { return design::check(store, row, options.check.member); });
}

void writeCheckRows(std::ostream &out, const catalogue::Catalogue &store, const Options &options,
                    const std::vector<Column> &leading, const std::vector<std::size_t> &rows,
                    const std::function<design::Result(std::size_t row)> &checkRow)
{
    const CheckOptions &c = options.check;
    const std::span<const CheckColumn> checkColumns =
        *c.kind == MemberKind::Bending ? std::span<const CheckColumn>(bendingColumns) : axialColumns;

    struct Checked {
        std::size_t row;
        design::Result result;
    };
    std::vector<Checked> checked;
    checked.reserve(rows.size());
    for (const std::size_t row : rows) {
        design::Result r = checkRow(row);
        if (!c.passing || r.passes())
            checked.push_back({row, std::move(r)});
    }
    const auto mass = store.column(std::size_t(store.fieldIndex("P")));
    std::stable_sort(checked.begin(), checked.end(),
                     [&](const Checked &a, const Checked &b) { return mass[a.row] < mass[b.row]; });

    std::string line;
    for (const Column &column : leading)
        line += csvField(column.header) + ",";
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
            line += (r.steel.grade.empty() ? "" : sections::formatShortest(r.steel.t)) + ","
                    + sections::formatShortest(r.steel.Ry) + "," + fixed(r.utilisation, 3) + ","
                    + std::string(design::checkKey(r.governing));
            for (const std::span<const CheckColumn> columns : {checkColumns, std::span<const CheckColumn>(wallColumns)})
                for (const CheckColumn &column : columns)
                    line += "," + column.value(r);
        } else {
            line += ",,," + csvField(r.notChecked) + std::string(checkColumns.size() + std::size(wallColumns), ',');
        }
        out << line << '\n';
    }
}

} // namespace table
