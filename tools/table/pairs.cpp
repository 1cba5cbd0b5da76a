// balkosbor-table --pair: one row per built-up section of two selected profiles, and the
// member checks of such pairs.

#include <map>
#include <memory>
#include <string>

#include "catalogue/cp1251.h"
#include "catalogue/quantities.h"
#include "catalogue/sectiontable.h"
#include "design/check.h"
#include "design/sheet.h"
#include "sections/format.h"
#include "shapes/rowshape.h"
#include "table.h"

namespace table {
namespace {

// The arrangement names joined by '|', for the --pair error message.
std::string arrangementChoices()
{
    std::string all;
    for (const sections::Arrangement a : sections::arrangements)
        all += (all.empty() ? "" : "|") + std::string(sections::arrangementName(a));
    return all;
}

void applyPair(Options &options, std::string_view value)
{
    try {
        // arrangementFromName signals an unknown name with std::invalid_argument. It is turned
        // into a UsageError that lists the valid names.
        options.pair.arrangement = sections::arrangementFromName(value);
    } catch (const std::invalid_argument &) {
        throw UsageError("--pair: \"" + std::string(value) + "\" is not one of " + arrangementChoices());
    }
}

void applyGap(Options &options, std::string_view value)
{
    // Only parsed here. The allowed range depends on the arrangement, so finishPairOptions checks
    // it once the whole line is read.
    options.pair.gap = optionNumber("--gap", value);
}

constexpr OptionSpec specs[] = {
    {"--pair", "ARRANGEMENT",
     "built-up sections of two selected profiles: t (equal angles back to back), t-long, t-short (unequal "
     "angles, long or short legs together), cross (equal angles), channels-back (][), channels-box ([ ])",
     applyPair},
    {"--gap", "MM",
     "with --pair: the gap between the backs, 0-40 mm (default 10); for channels-box the overall width "
     "between the webs' outer faces (needed)",
     applyGap},
};

std::string textOf(const catalogue::Catalogue &store, std::size_t row, std::string_view field)
{
    // A negative index means the catalogue lacks the field. That is a catalogue error, not a usage
    // error.
    const int index = store.fieldIndex(field);
    if (index < 0)
        throw catalogue::CatalogueError("the catalogue has no field " + std::string(field));
    std::string_view text = store.text(row, static_cast<std::size_t>(index));
    // min keeps an all-space field from indexing past the end and yields an empty string.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return std::string(text);
}

// The pair a stored row's profile makes; none when the catalogue has no geometry for it.
std::optional<sections::BuiltUp> rowPair(const catalogue::Catalogue &store, std::size_t row, const Options &options)
{
    // The shape comes from the row's Type and Marka text.
    const std::optional<shapes::RowShape> shape =
        shapes::rowShape(textOf(store, row, "Type"), textOf(store, row, "Marka"));
    if (!shape)
        return std::nullopt;
    // Dereferences arrangement and gap, so finishPairOptions must already have run and set the
    // default gap.
    return sections::BuiltUp{*options.pair.arrangement, shape->kind, shape->dimensions, *options.pair.gap};
}

// "100x8 (Уголки равнополочные по ГОСТ 8509-93)", for messages.
std::string designation(const catalogue::Catalogue &store, std::size_t row)
{
    // Catalogue text is CP1251 and is converted to UTF-8 for messages.
    return catalogue::cp1251ToUtf8(textOf(store, row, "Marka")) + " ("
           + catalogue::cp1251ToUtf8(textOf(store, row, "Type")) + ")";
}

// Every selected row's pair, worked out once for all the columns.
using Pairs = std::map<std::size_t, sections::BuiltUp>;

Pairs pairsOf(const catalogue::Catalogue &store, const Options &options, const std::vector<std::size_t> &rows)
{
    Pairs pairs;
    // Rows with no geometry are left out of the map, so pairs->at(row) is only valid for rows that
    // rowPair can build.
    for (const std::size_t row : rows)
        if (const auto pair = rowPair(store, row, options))
            pairs.emplace(row, *pair);
    return pairs;
}

// section,type,designation,arrangement,gap: what names a pair.
std::vector<Column> namingColumns(const catalogue::Catalogue &store, const Options &options)
{
    std::vector<Column> columns = defaultColumns(store);
    // Keeps the first three default columns; arrangement and gap follow them.
    columns.resize(3);
    // Arrangement and gap are the same for every row, so each is formatted once and captured by
    // value.
    const std::string arrangement(sections::arrangementName(*options.pair.arrangement));
    const std::string gap = sections::formatShortest(*options.pair.gap);
    columns.push_back(
        {"arrangement", [arrangement](const catalogue::Catalogue &, std::size_t) { return arrangement; }});
    columns.push_back({"gap", [gap](const catalogue::Catalogue &, std::size_t) { return gap; }});
    return columns;
}

} // namespace

std::span<const OptionSpec> pairOptionSpecs()
{
    return specs;
}

std::string_view pairUsageHeading()
{
    return "Built-up sections. With --pair the output is one row per selected profile that fits the\n"
           "arrangement, with the columns\n"
           "section,type,designation,arrangement,gap,P,A,Ix,Wx,ix,Iy,Wy,iy,Imin,imin,It,surface (gap mm;\n"
           "designation the base profile's; Imin and imin of the cross only); with --check, the check's\n"
           "columns after section,type,designation,arrangement,gap,P (compression and tension only);\n"
           "with --check --sheet, the calculation sheet of the pair of --designation in --section.\n"
           "A profile of the chosen section, or every selected one, that does not fit is an error.\n";
}

void finishPairOptions(Options &options)
{
    PairOptions &p = options.pair;
    // --gap alone is an error. With neither option there is nothing to check.
    if (!p.arrangement) {
        if (p.gap)
            throw UsageError("--gap needs --pair");
        return;
    }
    // For channels-box the value is an overall width with no default, checked as 0 < width <=
    // largestDimension. The negated form also rejects NaN.
    if (*p.arrangement == sections::Arrangement::ChannelsBox) {
        if (!p.gap)
            throw UsageError("--pair channels-box needs --gap MM, the overall width between the webs' outer faces");
        if (!(*p.gap > 0.0 && *p.gap <= sections::largestDimension))
            throw UsageError("--gap: " + sections::formatShortest(*p.gap) + " mm is not a width from 0 to 10000 mm");
    } else {
        // For the other arrangements a missing gap takes defaultGap, and the range check includes
        // 0, so backs may touch.
        p.gap = p.gap.value_or(sections::defaultGap);
        if (!(*p.gap >= 0.0 && *p.gap <= sections::largestGap))
            throw UsageError("--gap: " + sections::formatShortest(*p.gap) + " mm is outside 0 to 40 mm");
    }
    // The allowed kinds are read from the kinds table, where the pairs flag is set, and joined
    // with " and " for the message.
    if (options.check.kind && !design::pairsTake(*options.check.kind)) {
        std::string taken;
        for (const design::MemberKindRow &k : design::memberKindTable)
            if (k.pairs)
                taken += (taken.empty() ? "" : " and ") + std::string(k.key);
        throw UsageError("--check " + std::string(design::kindRow(*options.check.kind).key)
                         + " does not apply to --pair: pairs are checked in " + taken);
    }
}

std::vector<std::size_t> pairRows(const catalogue::Catalogue &store, const Options &options,
                                  const std::vector<std::size_t> &selected)
{
    const std::string arrangement(sections::arrangementName(*options.pair.arrangement));
    std::vector<std::size_t> rows;
    std::string misfit; // why the first profile that does not fit does not
    // Each selected row falls into one of three cases. A row with no geometry, or whose profile
    // kind does not suit the arrangement, is a misfit; for the latter, the reason is the first
    // problem validateBuiltUp reports. A row that fits but fails validation throws at once, since
    // only the user's gap or width can be at fault.
    for (const std::size_t row : selected) {
        const std::optional<sections::BuiltUp> pair = rowPair(store, row, options);
        std::string why;
        if (!pair) {
            why = "the catalogue has no geometry of it";
        } else if (!sections::fitsArrangement(pair->arrangement, pair->kind)) {
            why = sections::validateBuiltUp(*pair).front().reason;
        } else if (const auto problems = sections::validateBuiltUp(*pair); !problems.empty()) {
            // The base profile is the catalogue's own: only the gap or the width can be wrong.
            throw UsageError("--gap " + sections::formatShortest(pair->gap) + ": --pair " + arrangement + " of "
                             + designation(store, row) + ": " + problems.front().dimension + " "
                             + problems.front().reason);
        }
        if (why.empty()) {
            rows.push_back(row);
            continue;
        }
        const std::string message = "--pair " + arrangement + ": " + designation(store, row) + " does not fit: " + why;
        // With a chosen section every profile counts, so the first misfit is an error.
        if (options.section)
            throw UsageError(message);
        // Without a section, misfits are skipped. Only the first one is kept, to report if no row
        // fits at all.
        if (misfit.empty())
            misfit = message;
    }
    // An empty selection returns no rows without an error; misfit stays empty only when nothing
    // was rejected.
    if (rows.empty() && !misfit.empty())
        throw UsageError(misfit);
    return rows;
}

void writePairSheet(std::ostream &out, const catalogue::Catalogue &store, const Options &options,
                    const std::vector<std::size_t> &rows)
{
    const std::size_t row = sheetRow(store, options, rows);
    const sections::BuiltUp pair = *rowPair(store, row, options); // pairRows kept only rows with geometry
    const design::Member &member = options.check.member;
    // The section number from --section goes into the built-up profile, which is checked directly
    // rather than by catalogue row.
    const design::Profile profile = design::builtUpProfile(pair, options.section);
    const design::SheetProfile about = design::builtUpSheetProfile(design::rowSheetProfile(store, row), pair);
    out << design::sheetText(design::makeSheet(about, profile, member, design::check(profile, member)), ",");
}

void writePairCsv(std::ostream &out, const catalogue::Catalogue &store, const Options &options,
                  const std::vector<std::size_t> &rows)
{
    // The map is shared by pointer, so the column functions and the check callback use one copy of
    // every pair.
    const auto pairs = std::make_shared<const Pairs>(pairsOf(store, options, rows));
    std::vector<Column> columns = namingColumns(store, options);
    if (options.check.kind) {
        // P of a pair comes from the built-up values. It replaces the catalogue's P in the leading
        // columns, though writeCheckRows still sorts by the catalogue's mass column.
        columns.push_back({"P", [pairs](const catalogue::Catalogue &, std::size_t row) {
                               return sections::formatByMagnitude(sections::builtUpValues(pairs->at(row)).P);
                           }});
        writeCheckRows(out, store, options, columns, rows, [&](std::size_t row) {
            // The section number is looked up from the row's Type text, with 0 when the type is
            // not in the section table.
            const catalogue::SectionInfo *section = catalogue::sectionByType(textOf(store, row, "Type"));
            return design::check(design::builtUpProfile(pairs->at(row), section ? section->number : 0),
                                 options.check.member);
        });
        return;
    }

    // The values of one row are worked out once, when its first value column is written.
    struct Cache {
        // The max size_t value marks an empty cache, so the first call always computes.
        std::size_t row = static_cast<std::size_t>(-1);
        sections::BuiltUpValues values;
    };
    const auto cache = std::make_shared<Cache>();
    const auto valuesOf = [pairs, cache](std::size_t row) -> const sections::BuiltUpValues & {
        // Values are recomputed whenever the row differs from the last one asked for. Results stay
        // correct in any order, but only consecutive calls for the same row reuse the work.
        if (cache->row != row) {
            cache->values = sections::builtUpValues(pairs->at(row));
            cache->row = row;
        }
        return cache->values;
    };
    using V = sections::BuiltUpValues;
    using Value = std::optional<double> (*)(const V &);
    // Stored quantities are headed by the grid's symbols, as the plain table heads them;
    // the others by their keys.
    constexpr std::pair<std::string_view, Value> values[] = {
        {catalogue::quantity("P").symbol, [](const V &v) { return std::optional(v.P); }},
        {catalogue::quantity("A").symbol, [](const V &v) { return std::optional(v.A); }},
        {catalogue::quantity("Ix").symbol, [](const V &v) { return std::optional(v.Ix); }},
        {catalogue::quantity("Wx").symbol, [](const V &v) { return std::optional(v.Wx); }},
        {catalogue::quantity("I0x").symbol, [](const V &v) { return std::optional(v.ix); }},
        {catalogue::quantity("Iy").symbol, [](const V &v) { return std::optional(v.Iy); }},
        {catalogue::quantity("Wy").symbol, [](const V &v) { return std::optional(v.Wy); }},
        {catalogue::quantity("I0y").symbol, [](const V &v) { return std::optional(v.iy); }},
        {"Imin", [](const V &v) { return v.Imin; }},
        {"imin", [](const V &v) { return v.imin; }},
        {catalogue::quantity("It").symbol, [](const V &v) { return std::optional(v.It); }},
        {"surface", [](const V &v) { return std::optional(v.surface); }},
    };
    // Each column captures valuesOf by value. The copies share one Cache through the shared
    // pointer, so the twelve value columns of a row trigger one computation.
    for (const auto &entry : values)
        columns.push_back(
            {entry.first, [valuesOf, value = entry.second](const catalogue::Catalogue &, std::size_t row) {
                 const std::optional<double> v = value(valuesOf(row));
                 // Imin and imin are optional in BuiltUpValues; when absent they give an empty
                 // cell.
                 return v ? sections::formatByMagnitude(*v) : std::string();
             }});
    writeCsv(out, store, columns, rows);
}

} // namespace table
