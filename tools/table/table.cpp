/*
 * Parses balkosbor-table's command line through a table of option specs, builds its usage text and
 * CSV columns, selects catalogue rows and writes them as CSV. parseOptions looks each name up
 * across the general, check and pair spec lists, then lets the check and pair options run their
 * cross-checks once the whole line is read. A column is a header plus a function of store and row;
 * the extended columns share one per-row cache, which pays off because writeCsv asks for all
 * columns of a row before the next. selectRows filters by section, keeps search rank or stored
 * order, and passes the result to whereRows when --where is given.
 */
#include "table.h"

#include <charconv>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

#include "catalogue/cp1251.h"
#include "catalogue/expression.h"
#include "catalogue/quantities.h"
#include "catalogue/record.h"
#include "catalogue/sectiontable.h"
#include "catalogue/units.h"
#include "sections/extended.h"
#include "sections/format.h"
#include "shapes/rowshape.h"

namespace table {
namespace {

void applyHelp(Options &options, std::string_view)
{
    options.help = true;
}

// Accepts only a whole decimal number from 1 to the section table's size: "", "3x", "+3", "0" and
// any number past the size throw; with a table of 40 sections, "41" fails.
void applySection(Options &options, std::string_view value)
{
    const int count = static_cast<int>(catalogue::sectionTable().size());
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || number < 1 || number > count)
        throw UsageError("--section: \"" + std::string(value) + "\" is not a section number from 1 to "
                         + std::to_string(count));
    options.section = number;
}

// A value of only spaces or tabs is refused; any other value is kept as typed, blanks included.
void applyFind(Options &options, std::string_view value)
{
    if (value.find_first_not_of(" \t") == std::string_view::npos)
        throw UsageError("--find needs a text to search for");
    options.find = value;
}

// A --where expression as typed (UTF-8) read against the given fields.
std::vector<catalogue::Comparison> whereComparisons(std::string_view utf8,
                                                    const std::vector<catalogue::FieldDescriptor> &fields)
{
    // The same parse serves applyWhere's check and whereRows' selection, so both read an
    // expression with the same syntax and units.
    return catalogue::parseExpression(catalogue::plainSuperscripts(utf8), fields, catalogue::Syntax::FilterWithUnits);
}

// The expression is checked against the record's fields here, so a malformed one is a
// usage error before anything is printed.
void applyWhere(Options &options, std::string_view value)
{
    // An empty expression would list the whole catalogue: a mistake in a script, not a wish.
    if (value.find_first_not_of(" \t") == std::string_view::npos)
        throw UsageError("--where needs an expression, e.g. \"Wx>=500 AND h<=40\"");
    // The names allowed here are the profile field descriptors plus the extended columns that
    // whereFields appends.
    const std::vector<catalogue::FieldDescriptor> fields = whereFields(catalogue::profileFieldDescriptors());
    try {
        // A comparison that likelyMillimetres flags gives a warning, not an error: its number is
        // still read in cm, and the warning shows how to write it in mm.
        for (const catalogue::Comparison &c : whereComparisons(value, fields))
            if (catalogue::likelyMillimetres(c, fields)) {
                const std::string name(catalogue::fieldSymbol(fields[c.field].name));
                options.warnings.push_back("warning: --where: " + name + " is read in cm ("
                                           + sections::formatShortest(c.number) + " cm); for mm write "
                                           + sections::formatShortest(c.number) + "mm");
            }
    } catch (const catalogue::FilterError &e) {
        // A parse failure becomes a UsageError, so the caller reports it like any other bad
        // option.
        throw UsageError("--where: " + std::string(e.what()));
    }
    // Only the text is kept; whereRows parses it again against the store's own fields.
    options.where = value;
}

// usage() replaces the {last} in --section's help with the table's size; an empty value name marks
// a flag, for which parseOptions refuses a value.
constexpr OptionSpec specs[] = {
    {"--section", "N", "only the rows of section N (its number in sections.csv, 1-{last})", applySection},
    {"--find", "TEXT", "the profiles a search for TEXT finds, best first, as the program's search field ranks them",
     applyFind},
    {"--where", "EXPR",
     "only the rows for which EXPR holds, lightest first: comparisons of the CSV's columns with numbers, "
     "joined by AND (any case), e.g. \"Wx>=500 AND h<=40\"; ≥ and ≤ may stand for >= and <=; a number is in the CSV's "
     "units unless a unit "
     "follows it (h<=400mm, A>=50cm2, Wx>=500 см3, P<=30kg/m)",
     applyWhere},
    {"--help", "", "print this help and exit", applyHelp},
};

const OptionSpec *findSpec(std::string_view name)
{
    // The first match wins across the general, check and pair lists, so a name repeated in a later
    // list is never reached.
    for (const std::span<const OptionSpec> list : {optionSpecs(), checkOptionSpecs(), pairOptionSpecs()})
        for (const OptionSpec &spec : list)
            if (spec.name == name)
                return &spec;
    return nullptr;
}

std::string_view trimmedLeft(std::string_view text)
{
    // Only spaces are stripped, and only on the left; an all-space text gives an empty view.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// A column of a stored text field, as stored but without leading spaces.
Column storedColumn(const catalogue::Catalogue &store, std::string_view header, std::string_view field)
{
    // The field is looked up once, when the column is made, so a missing field fails then rather
    // than on each row.
    const int index = store.fieldIndex(field);
    if (index < 0)
        throw catalogue::CatalogueError("the catalogue has no field " + std::string(field));
    // The lambda captures only the index, so it reads correctly from any store whose field order
    // matches the one it was built from.
    return {header, [index](const catalogue::Catalogue &s, std::size_t row) {
                return catalogue::cp1251ToUtf8(trimmedLeft(s.text(row, static_cast<std::size_t>(index))));
            }};
}

// The sections whose standard publishes the value by a rule of its own ("39-42"), as runs
// of consecutive numbers.
std::string sectionsByOwnRule(std::string_view catalogue::SectionInfo::*rule)
{
    // Neighbours with the same non-empty rule text form one run: rules "a","a","","a" on sections
    // 1-4 give "1-2, 4"; neighbours with different texts start separate runs. The member pointer
    // selects which rule, itRule or syRule, is grouped.
    std::string text;
    const auto sections = catalogue::sectionTable();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if ((sections[i].*rule).empty())
            continue;
        std::size_t last = i;
        while (last + 1 < sections.size() && sections[last + 1].*rule == sections[i].*rule)
            ++last;
        text += (text.empty() ? "" : ", ") + std::to_string(sections[i].number)
                + (last > i ? "-" + std::to_string(sections[last].number) : "");
        i = last;
    }
    // "none" when no section has a rule of its own.
    return text.empty() ? "none" : text;
}

} // namespace

std::span<const OptionSpec> optionSpecs()
{
    return specs;
}

// The name is everything before the first '=', so a value may itself contain '='. Repeating
// --section, --find or --where keeps the last value, while --where warnings accumulate.
Options parseOptions(std::span<const std::string_view> args)
{
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const OptionSpec *spec = findSpec(name);
        if (!spec)
            throw UsageError("unknown option \"" + std::string(arg) + "\"");
        if (spec->value.empty()) {
            if (equals != std::string_view::npos)
                throw UsageError(std::string(name) + " takes no value");
            spec->apply(options, {});
        } else if (equals != std::string_view::npos) {
            spec->apply(options, arg.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            // The next argument is taken as the value even when it starts with --: "--find
            // --where" searches for the text "--where".
            spec->apply(options, args[++i]);
        } else {
            throw UsageError(std::string(name) + " needs a value " + std::string(spec->value));
        }
    }
    // These cross-checks run only here because the options they relate may appear in any order on
    // the line.
    finishCheckOptions(options);
    finishPairOptions(options);
    return options;
}

std::string usage()
{
    std::string text = "usage: balkosbor-table [OPTION]...\n"
                       "Prints the steel profiles of the catalogue as CSV (UTF-8, comma-separated,\n"
                       "dot decimals, the units of the program's grid) with the columns\n"
                       "section,type,designation,P,h,b,s,t,r,A,Ix,Wx,Sx,ix,Iy,Wy,Sy,iy,It,\n"
                       "x0,y0,Imax,Imin,imax,imin,tan_alpha,Wpl_x,Wpl_y,Iw,surface (cm, cm4, cm, cm3,\n"
                       "cm6, m2/m; empty where a quantity does not apply).\n"
                       "It of sections "
                       + sectionsByOwnRule(&catalogue::SectionInfo::itRule)
                       + ": with the root fillets, as the producers' tables of EN 10365; others: the family's rule.\n"
                         "Sy of sections "
                       + sectionsByOwnRule(&catalogue::SectionInfo::syRule)
                       + ": the half-section's static moment about y, web and fillets included; others: the "
                         "family's rule.\n\n";
    for (const std::span<const OptionSpec> list : {optionSpecs(), checkOptionSpecs(), pairOptionSpecs()}) {
        // Each heading is chosen by comparing span data pointers, so it is printed once, just
        // before its own list.
        if (list.data() == checkOptionSpecs().data())
            text += "\n" + std::string(checkUsageHeading());
        if (list.data() == pairOptionSpecs().data())
            text += "\n" + std::string(pairUsageHeading());
        for (const OptionSpec &spec : list) {
            std::string left =
                "  " + std::string(spec.name) + (spec.value.empty() ? "" : " " + std::string(spec.value));
            // Pads to 18 characters, or to two past the length when that is longer: a left part of
            // 10 becomes 18, one of 20 becomes 22, so the help texts line up.
            left.resize(std::max<std::size_t>(left.size() + 2, 18), ' ');
            std::string help(spec.help);
            // The section numbers run to the table's last, whatever the catalogue holds.
            if (const std::size_t at = help.find("{last}"); at != std::string::npos)
                help.replace(at, 6, std::to_string(catalogue::sectionTable().size()));
            text += left + help + "\n";
        }
    }
    return text;
}

// The section column maps the stored Type to its section number through sectionByType and is empty
// for a type the table does not know.
std::vector<Column> defaultColumns(const catalogue::Catalogue &store)
{
    const int type = store.fieldIndex("Type");
    if (type < 0)
        throw catalogue::CatalogueError("the catalogue has no field Type");
    std::vector<Column> columns;
    columns.push_back({"section", [type](const catalogue::Catalogue &s, std::size_t row) {
                           const catalogue::SectionInfo *section =
                               catalogue::sectionByType(s.text(row, std::size_t(type)));
                           return section ? std::to_string(section->number) : std::string();
                       }});
    columns.push_back(storedColumn(store, "type", "Type"));
    columns.push_back(storedColumn(store, "designation", "Marka"));
    // The grid's columns, headed by their symbols.
    for (const catalogue::Quantity &q : catalogue::gridQuantities())
        columns.push_back(storedColumn(store, q.symbol, q.field));
    return columns;
}

namespace {

// The engine's values of a stored row; none when the row's profile is not one of the
// delivered catalogue's.
std::optional<sections::ExtendedValues> extendedValuesOf(const catalogue::Catalogue &store, std::size_t row)
{
    // Values come only when both the Type and Marka fields exist and rowShape recognises the pair;
    // anything else gives nullopt, which the columns print as empty.
    const int type = store.fieldIndex("Type"), marka = store.fieldIndex("Marka");
    if (type >= 0 && marka >= 0)
        if (const auto shape =
                shapes::rowShape(store.text(row, std::size_t(type)), store.text(row, std::size_t(marka))))
            return sections::extendedValues(shape->kind, shape->dimensions);
    return std::nullopt;
}

} // namespace

// The extended fields get indices past the store's own, in sections::tableColumns order; whereRows
// relies on this, splitting comparisons by whether the field index is below the store's field
// count.
std::vector<catalogue::FieldDescriptor> whereFields(const std::vector<catalogue::FieldDescriptor> &storeFields)
{
    std::vector<catalogue::FieldDescriptor> fields = storeFields;
    for (const std::string_view key : sections::tableColumns)
        fields.push_back({std::string(key), 0, catalogue::TypeCode::Double, 0, {}});
    return fields;
}

std::vector<Column> extendedColumns()
{
    // The columns of one row are written one after the other: the row's values are worked
    // out once and kept until the next row is asked for.
    struct Cache {
        const catalogue::Catalogue *store = nullptr;
        // A row index of size_t(-1) matches no real row, so the first request always computes.
        std::size_t row = static_cast<std::size_t>(-1);
        std::optional<sections::ExtendedValues> values;
    };
    // One cache is shared by all columns this call returns, keyed by store address and row;
    // columns from separate calls keep separate caches.
    auto cache = std::make_shared<Cache>();
    const auto valuesOf = [cache](const catalogue::Catalogue &store, std::size_t row) {
        if (cache->store != &store || cache->row != row) {
            cache->store = &store;
            cache->row = row;
            cache->values = extendedValuesOf(store, row);
        }
        return cache->values;
    };
    std::vector<Column> columns;
    for (const std::string_view key : sections::tableColumns)
        columns.push_back({key, [key, valuesOf](const catalogue::Catalogue &store, std::size_t row) {
                               const auto values = valuesOf(store, row);
                               // A key the values do not carry, or a row with no values, prints as
                               // an empty field.
                               const std::optional<double> value = values ? values->value(key) : std::nullopt;
                               return value ? sections::formatByMagnitude(*value) : std::string();
                           }});
    return columns;
}

namespace {

// The rows a --where expression selects among the given ones, lightest first (P; equal
// masses in stored order). A comparison on an extended column holds where the row has the
// value and it meets the comparison.
std::vector<std::size_t> whereRows(const catalogue::Catalogue &store, std::string_view where,
                                   const std::vector<std::size_t> &among)
{
    const std::vector<catalogue::FieldDescriptor> fields = whereFields(store.fields());
    std::vector<catalogue::Comparison> stored, extended;
    for (catalogue::Comparison &c : whereComparisons(where, fields))
        (c.field < store.fields().size() ? stored : extended).push_back(std::move(c));
    std::vector<std::uint32_t> matching = catalogue::filterRows(store, stored);
    if (!extended.empty())
        std::erase_if(matching, [&](std::uint32_t row) {
            const std::optional<sections::ExtendedValues> values = extendedValuesOf(store, row);
            return !std::all_of(extended.begin(), extended.end(), [&](const catalogue::Comparison &c) {
                const std::optional<double> v = values ? values->value(fields[c.field].name) : std::nullopt;
                return v && catalogue::holds(c, *v);
            });
        });
    // A search gives its rows best first; the intersection needs them in stored order.
    std::vector<std::size_t> sorted = among;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::size_t> rows;
    // set_intersection needs both ranges ascending; a row of among that is absent from matching is
    // dropped.
    std::set_intersection(sorted.begin(), sorted.end(), matching.begin(), matching.end(), std::back_inserter(rows));
    const auto mass = store.column(std::size_t(store.fieldIndex("P")));
    // stable_sort keeps rows of equal P in stored order; with --find, the search's ranking is
    // replaced by mass here.
    std::stable_sort(rows.begin(), rows.end(), [&](std::size_t a, std::size_t b) { return mass[a] < mass[b]; });
    return rows;
}

} // namespace

// When no section info is found, every row passes; otherwise a row passes only if its stored Type
// equals the section's type exactly, and none passes when the store has no Type field.
std::vector<std::size_t> selectRows(const catalogue::Catalogue &store, const Options &options)
{
    std::vector<std::size_t> rows;
    const catalogue::SectionInfo *only = catalogue::sectionByNumber(options.section);
    const int type = store.fieldIndex("Type");
    const auto selected = [&](std::size_t row) {
        return !only || (type >= 0 && store.text(row, static_cast<std::size_t>(type)) == only->type);
    };
    // With a search, the rank order is kept and the section filter only removes rows.
    if (!options.find.empty()) {
        for (const std::size_t row : foundRows(store, options.find))
            if (selected(row))
                rows.push_back(row);
        return options.where.empty() ? rows : whereRows(store, options.where, rows);
    }
    for (std::size_t row = 0; row < store.rowCount(); ++row) {
        if (selected(row))
            rows.push_back(row);
    }
    return options.where.empty() ? rows : whereRows(store, options.where, rows);
}

// Quotes only when needed, doubling each inner quote: 12,5 becomes "12,5".
std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Each line is built whole in a reused string and then written; the columns are asked in order for
// one row at a time, which lets the extended columns' cache compute each row only once.
void writeCsv(std::ostream &out, const catalogue::Catalogue &store, const std::vector<Column> &columns,
              const std::vector<std::size_t> &rows)
{
    std::string line;
    for (std::size_t c = 0; c < columns.size(); ++c)
        line += (c ? "," : "") + csvField(columns[c].header);
    out << line << '\n';
    for (const std::size_t row : rows) {
        line.clear();
        for (std::size_t c = 0; c < columns.size(); ++c)
            line += (c ? "," : "") + csvField(columns[c].value(store, row));
        out << line << '\n';
    }
}

} // namespace table
