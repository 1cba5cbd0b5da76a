/*
 * Reads the catalogue's CSV sources and builds the catalogue block from them. readCsv splits a
 * file into numbered rows. readContents walks sections.csv, checks each section's number, text,
 * kind and value rules, and loads its table file through readTable into per-row dimensions and
 * published texts; readCategories reads categories.csv. buildBlock then computes each row's stored
 * texts with sections::computeRow, checks them against the widths in catalogue::profileFields, and
 * passes them to catalogue::writeCatalogue. Every failure is a ContentsError whose message starts
 * with the file, and a line where one applies.
 */
#include "contents.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>

#include "catalogue/cp1251.h"
#include "catalogue/packet.h"
#include "catalogue/record.h"

namespace contents {
namespace {

// A row is Num, Type, Marka, then the geometry's values: both lists must agree on those
// fields and their order, or the values would land under the wrong names (or past the end).
constexpr bool valueFieldsFollowMarka()
{
    // The 3 counts Num, Type and Marka, which come before the geometry's values in the record.
    if (sections::valueFields.size() + 3 != catalogue::profileFields.size())
        return false;
    for (std::size_t i = 0; i < sections::valueFields.size(); ++i) {
        if (sections::valueFields[i] != catalogue::profileFields[i + 3].name)
            return false;
    }
    return true;
}
static_assert(valueFieldsFollowMarka(), "sections::valueFields must be the record's fields after Marka");

// The "file:line: " prefix for every message raised through fail.
std::string where(const std::filesystem::path &file, std::size_t line)
{
    return file.string() + ":" + std::to_string(line) + ": ";
}

[[noreturn]] void fail(const std::filesystem::path &file, std::size_t line, const std::string &what)
{
    throw ContentsError(where(file, line) + what);
}

// Splits one line on commas. A quote opens a quoted field only at a field's start; inside it "" is
// one quote, and after the closing quote only a comma or the line's end may follow. A quote in the
// middle of an unquoted field is kept as text. For example a,"b,""c""",d gives a, then b,"c", then
// d. A quoted field cannot span lines, because each line is split alone.
std::vector<std::string> splitLine(const std::string &line, const std::filesystem::path &file, std::size_t number)
{
    // Starting with one empty field means a trailing comma leaves an empty last field, and a lone
    // quoted field still has a slot.
    std::vector<std::string> fields(1);
    std::size_t i = 0;
    bool fieldStart = true;
    while (i < line.size()) {
        const char c = line[i];
        if (fieldStart && c == '"') {
            ++i;
            for (;;) {
                if (i == line.size())
                    fail(file, number, "a quoted field has no closing quote");
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        fields.back() += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                fields.back() += line[i++];
            }
            if (i < line.size() && line[i] != ',')
                fail(file, number, "text follows a closing quote");
            // The loop goes on at the comma after the quote, which then opens the next field.
            fieldStart = false;
            continue;
        }
        if (c == ',') {
            fields.emplace_back();
            fieldStart = true;
        } else {
            fields.back() += c;
            fieldStart = false;
        }
        ++i;
    }
    return fields;
}

// The sources' texts must convert to Windows-1251 exactly.
std::string toCp1251(const std::string &utf8, const std::filesystem::path &file, std::size_t line, const char *what)
{
    // firstUnconvertible gives the offset of the first byte that cannot convert, or npos; the text
    // is converted only once it reports npos.
    const std::size_t bad = catalogue::firstUnconvertible(utf8);
    if (bad != std::string_view::npos)
        fail(file, line,
             std::string(what) + " \"" + utf8
                 + "\" has a character that Windows-1251 lacks, or malformed UTF-8, at byte " + std::to_string(bad));
    return catalogue::utf8ToCp1251(utf8);
}

// Accepts only a whole, finite, non-negative double: trailing text, inf and nan fail. from_chars
// takes neither leading spaces nor a plus sign, so " 1.5" and "+1.5" fail too.
double toNumber(const std::string &text, const std::filesystem::path &file, std::size_t line, const std::string &column)
{
    double value = 0;
    const char *const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The empty check comes before the general error test, so an empty column gets its own message
    // instead of "not a number".
    if (text.empty())
        fail(file, line, "column " + column + " is empty");
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        fail(file, line, "column " + column + " holds \"" + text + "\", which is not a number");
    if (value < 0)
        fail(file, line, "column " + column + " holds the negative dimension " + text);
    return value;
}

// The index of a column that must exist; a missing one fails at the header's line. If a name
// repeats, the first occurrence wins.
std::size_t column(const CsvRow &header, const std::string &name, const std::filesystem::path &file)
{
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        if (header.fields[i] == name)
            return i;
    }
    fail(file, header.line, "there is no column " + name);
}

// The index of an optional column, or npos.
std::size_t optionalColumn(const CsvRow &header, const std::string &name)
{
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        if (header.fields[i] == name)
            return i;
    }
    return std::string::npos;
}

// Accepts only a whole non-negative int. Text out of int's range fails through from_chars's error
// code.
int toCount(const std::string &text, const std::filesystem::path &file, std::size_t line, const std::string &column)
{
    int value = 0;
    const char *const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < 0)
        fail(file, line, "column " + column + " holds \"" + text + "\", which is not a count");
    return value;
}

// All facts are optional columns of sections.csv, and absent columns leave SectionFacts' defaults.
// When present, tree_position must hold a count, while an empty listed_sizes is allowed and left
// at its default.
SectionFacts readFacts(const CsvRow &header, const CsvRow &in, const std::filesystem::path &file)
{
    SectionFacts facts;
    const auto text = [&](const char *name, std::string &to) {
        const std::size_t c = optionalColumn(header, name);
        if (c != std::string::npos)
            to = in.fields[c];
    };
    const auto count = [&](const char *name, int &to, bool mayBeEmpty) {
        const std::size_t c = optionalColumn(header, name);
        if (c != std::string::npos && !(mayBeEmpty && in.fields[c].empty()))
            to = toCount(in.fields[c], file, in.line, name);
    };
    text("category", facts.category);
    count("tree_position", facts.treePosition, false);
    text("family", facts.family);
    text("short_name", facts.shortName);
    text("standard", facts.standard);
    text("title", facts.title);
    text("edition", facts.edition);
    text("status", facts.status);
    text("source", facts.source);
    text("inferred", facts.inferred);
    count("listed_sizes", facts.listedSizes, true);
    return facts;
}

// readTable reads designation by itself and skips note and parent, so none of them are parsed as
// numbers.
bool isTextColumn(const std::string &name)
{
    return name == "designation" || name == "note" || name == "parent";
}

// A published value kept beside the dimensions to check the geometry against ("A_published_cm2").
bool isPublishedColumn(const std::string &name)
{
    return name.find("_published_") != std::string::npos;
}

// Reads one section's table. Every column that is neither text nor published becomes a dimension
// name, appended to dimensionNames in header order, and each row's value in it must parse as a
// number. Published values are checked as numbers but kept as their original text. Designations
// must be nonempty, convertible to CP1251 and distinct within the file.
std::vector<SourceRow> readTable(const std::filesystem::path &file, std::vector<std::string> &dimensionNames)
{
    const std::vector<CsvRow> csv = readCsv(file);
    if (csv.empty())
        fail(file, 1, "the table has no header");
    const CsvRow &header = csv.front();
    const std::size_t designation = column(header, "designation", file);
    std::set<std::string> names;
    for (const std::string &name : header.fields) {
        // Empty or repeated names fail before any row is read, since each row stores its values
        // under the column's name.
        if (name.empty() || !names.insert(name).second)
            fail(file, header.line, "column names must be present and distinct");
        if (!isTextColumn(name) && !isPublishedColumn(name))
            dimensionNames.push_back(name);
    }

    std::vector<SourceRow> rows;
    std::set<std::string> seen;
    for (std::size_t r = 1; r < csv.size(); ++r) {
        const CsvRow &in = csv[r];
        SourceRow row;
        row.line = in.line;
        row.designation = in.fields[designation];
        if (row.designation.empty())
            fail(file, in.line, "the designation is empty");
        // Only checks that the designation converts; computeTexts makes the converted text later.
        toCp1251(row.designation, file, in.line, "the designation");
        if (!seen.insert(row.designation).second)
            fail(file, in.line, "the designation " + row.designation + " occurs twice");
        for (std::size_t c = 0; c < header.fields.size(); ++c) {
            const std::string &name = header.fields[c];
            if (isPublishedColumn(name)) {
                toNumber(in.fields[c], file, in.line, name);
                row.published.emplace(name, in.fields[c]);
            } else if (!isTextColumn(name)) {
                row.dimensions.emplace(name, toNumber(in.fields[c], file, in.line, name));
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

// A trailing \r is stripped so CRLF files read like LF ones. Blank or whitespace-only lines are
// skipped but still counted, so the reported line numbers match the file. Every row must have as
// many fields as the first row, the header. Binary mode keeps the \r for getline to return, so it
// can be removed here.
std::vector<CsvRow> readCsv(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ContentsError(file.string() + ": cannot be opened");
    std::vector<CsvRow> rows;
    std::string line;
    std::size_t number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        CsvRow row{number, splitLine(line, file, number)};
        if (!rows.empty() && row.fields.size() != rows.front().fields.size())
            fail(file, number,
                 "the line has " + std::to_string(row.fields.size()) + " fields, the header "
                     + std::to_string(rows.front().fields.size()));
        rows.push_back(std::move(row));
    }
    // bad() tells a read failure from the normal end of the file, which sets only eof and fail.
    if (in.bad())
        throw ContentsError(file.string() + ": cannot be read");
    return rows;
}

// Section numbers must run 1, 2, 3 … in row order, and texts must be nonempty, unique and
// convertible to CP1251. The kind name and the It and Sy rule names must be known, and the rules
// must apply to the kind. A row with an empty file column gets no table and no rows.
std::vector<SourceSection> readContents(const std::filesystem::path &dir)
{
    const std::filesystem::path list = dir / "sections.csv";
    const std::vector<CsvRow> csv = readCsv(list);
    if (csv.empty())
        fail(list, 1, "the list has no header");
    const CsvRow &header = csv.front();
    const std::size_t no = column(header, "no", list);
    const std::size_t text = column(header, "section_text", list);
    const std::size_t kind = column(header, "kind", list);
    const std::size_t file = column(header, "file", list);

    std::vector<SourceSection> sections;
    std::set<std::string> texts;
    for (std::size_t r = 1; r < csv.size(); ++r) {
        const CsvRow &in = csv[r];
        SourceSection s;
        s.line = in.line;
        // The no column must spell exactly the row index, so "01" on the first row fails.
        s.number = static_cast<int>(r);
        if (in.fields[no] != std::to_string(r))
            fail(list, in.line, "section " + std::to_string(r) + " expected, found \"" + in.fields[no] + "\"");
        s.text = in.fields[text];
        if (s.text.empty())
            fail(list, in.line, "the section text is empty");
        toCp1251(s.text, list, in.line, "the section text");
        if (!texts.insert(s.text).second)
            fail(list, in.line, "the section text occurs twice");
        s.kindName = in.fields[kind];
        // Errors from kindFromName and valueRulesFromNames are raised again as ContentsError
        // carrying the list's line.
        try {
            s.kind = sections::kindFromName(s.kindName);
        } catch (const std::invalid_argument &e) {
            fail(list, in.line, e.what());
        }
        // it_rule and sy_rule are optional columns; when absent they give empty rule names.
        const std::size_t itRule = optionalColumn(header, "it_rule"), syRule = optionalColumn(header, "sy_rule");
        s.itRule = itRule == std::string::npos ? std::string() : in.fields[itRule];
        s.syRule = syRule == std::string::npos ? std::string() : in.fields[syRule];
        try {
            s.rules = sections::valueRulesFromNames(s.itRule, s.syRule);
        } catch (const std::invalid_argument &e) {
            fail(list, in.line, e.what());
        }
        if (!sections::rulesApply(s.kind, s.rules))
            fail(list, in.line, "the rules of It and Sy do not apply to " + s.kindName);
        s.facts = readFacts(header, in, list);
        if (!in.fields[file].empty()) {
            // Table paths are relative to the directory that holds sections.csv.
            s.file = dir / in.fields[file];
            s.rows = readTable(s.file, s.dimensionNames);
        }
        sections.push_back(std::move(s));
    }
    return sections;
}

std::vector<SourceCategory> readCategories(const std::filesystem::path &dir)
{
    const std::filesystem::path list = dir / "categories.csv";
    const std::vector<CsvRow> csv = readCsv(list);
    if (csv.empty())
        fail(list, 1, "the list has no header");
    // Each category must be nonempty and distinct, and its icon must be a non-negative count.
    const std::size_t text = column(csv.front(), "category", list);
    const std::size_t icon = column(csv.front(), "icon", list);
    std::vector<SourceCategory> categories;
    std::set<std::string> texts;
    for (std::size_t r = 1; r < csv.size(); ++r) {
        const CsvRow &in = csv[r];
        if (in.fields[text].empty() || !texts.insert(in.fields[text]).second)
            fail(list, in.line, "the category must be present and distinct");
        categories.push_back({in.fields[text], toCount(in.fields[icon], list, in.line, "icon"), in.line});
    }
    return categories;
}

// Builds one record's texts from Type onwards: the section text and designation in CP1251, then
// the values computeRow returns. Text i is checked against profileFields[i + 1], because field 0
// is Num and is not filled here. An empty text, or one longer than its field's width, fails with
// the row's line.
std::vector<std::string> computeTexts(const SourceSection &section, const SourceRow &row)
{
    sections::RowTexts values;
    try {
        values = sections::computeRow(section.kind, row.dimensions, section.rules);
    } catch (const std::exception &e) {
        fail(section.file, row.line, row.designation + ": " + e.what());
    }
    std::vector<std::string> texts;
    texts.reserve(2 + values.size());
    texts.push_back(toCp1251(section.text, section.file, row.line, "the section text"));
    texts.push_back(toCp1251(row.designation, section.file, row.line, "the designation"));
    for (std::string &v : values)
        texts.push_back(std::move(v));

    // Type onwards, against the stored field list and its widths.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const catalogue::RecordField &field = catalogue::profileFields[i + 1];
        if (texts[i].empty())
            fail(section.file, row.line, row.designation + ": the value of " + std::string(field.name) + " is empty");
        if (texts[i].size() > field.width)
            fail(section.file, row.line,
                 row.designation + ": the value of " + std::string(field.name) + ", \"" + texts[i]
                     + "\", is longer than " + std::to_string(field.width) + " characters");
    }
    return texts;
}

// Rows are collected section by section in list order. texts[0] and texts[1] become the row's type
// and designation, and the rest are moved into its values. A CatalogueError from writeCatalogue
// becomes a ContentsError, so callers catch a single type.
std::vector<std::byte> buildBlock(const std::vector<SourceSection> &sections)
{
    std::vector<catalogue::ProfileRow> rows;
    for (const SourceSection &section : sections) {
        for (const SourceRow &row : section.rows) {
            std::vector<std::string> texts = computeTexts(section, row);
            catalogue::ProfileRow out{std::move(texts[0]), std::move(texts[1]), {}};
            std::move(texts.begin() + 2, texts.end(), out.values.begin());
            rows.push_back(std::move(out));
        }
    }
    try {
        return catalogue::writeCatalogue(rows);
    } catch (const catalogue::CatalogueError &e) {
        throw ContentsError(e.what());
    }
}

} // namespace contents
