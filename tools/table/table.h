#pragma once

// balkosbor-table: the catalogue as CSV for spreadsheets, scripts and checks. The options
// and the columns are tables, so that an option or a column is one entry and one small
// function.

#include <cstddef>
#include <functional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "checkoptions.h"
#include "pairoptions.h"

namespace table {

// A bad command line; what() is one line naming what is wrong.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    bool help = false;
    int section = 0;   // 0: every section
    std::string find;  // empty: no search
    std::string where; // a requirement-syntax expression (catalogue/expression.h), UTF-8; empty: every row
    std::vector<std::string> warnings; // about the options, one line each, for stderr
    CheckOptions check;                // --check and the member's inputs
    PairOptions pair;                  // --pair and --gap
};

// One command-line option: its name, the name of its value (empty: it takes none), its
// help text and what it does to the options. apply throws UsageError for a bad value.
struct OptionSpec {
    std::string_view name;
    std::string_view value;
    std::string_view help;
    void (*apply)(Options &options, std::string_view value);
};

std::span<const OptionSpec> optionSpecs();

// The --check options (membercheck.cpp); parseOptions reads them too.
std::span<const OptionSpec> checkOptionSpecs();
// What usage() prints before them: the check's output and columns.
std::string_view checkUsageHeading();

// After the whole line is read: the check options need --check, apply to its kind, and
// give what it needs and what design::memberProblems accepts. Throws UsageError.
void finishCheckOptions(Options &options);

// The columns of a kind after section,type,designation,P,t_ry,Ry,utilisation,governing: each
// check the kind makes has its u_<checkKey> among them.
std::vector<std::string_view> checkColumnHeaders(design::MemberKind kind);

// With --check: the header, then one row per checked row, lightest first (with --passing
// only those that pass). See membercheck.cpp for the columns.
void writeCheckCsv(std::ostream &out, const catalogue::Catalogue &store, const Options &options,
                   const std::vector<std::size_t> &rows);

// With --check --sheet: the plain-text calculation sheet of the row of rows whose
// designation is --designation. Throws UsageError when there is none.
void writeCheckSheet(std::ostream &out, const catalogue::Catalogue &store, const Options &options,
                     const std::vector<std::size_t> &rows);

// With --sheet: the row of rows whose designation is --designation. Throws UsageError when
// there is none.
std::size_t sheetRow(const catalogue::Catalogue &store, const Options &options, const std::vector<std::size_t> &rows);

// An option's value as a finite number; UsageError naming the option otherwise.
double optionNumber(std::string_view name, std::string_view value);

// Reads the arguments after the program's name: "--name VALUE" or "--name=VALUE".
// Throws UsageError.
Options parseOptions(std::span<const std::string_view> args);

// The usage text, from optionSpecs().
std::string usage();

// One CSV column: its header and its value for a stored row, UTF-8.
struct Column {
    std::string_view header;
    std::function<std::string(const catalogue::Catalogue &store, std::size_t row)> value;
};

// section,type,designation, then the grid's values as stored, without leading spaces.
std::vector<Column> defaultColumns(const catalogue::Catalogue &store);

// x0,y0,Imax,Imin,imax,imin,tan_alpha,Wpl_x,Wpl_y,Iw,surface: the engine's values from a
// row's compiled-in dimensions, in cm, cm⁴, cm, cm³, cm⁶ and m²/m, written as the catalogue
// writes values; empty where the quantity does not apply or the row's profile is not one
// of the delivered catalogue's.
std::vector<Column> extendedColumns();

// The fields --where may name: the store's, then the extended columns by their headers
// (numbers, in the units the CSV prints them in).
std::vector<catalogue::FieldDescriptor> whereFields(const std::vector<catalogue::FieldDescriptor> &storeFields);

// The stored rows the options select: in stored order, best first with a search, or
// lightest first with --where (after the search, when both are given).
std::vector<std::size_t> selectRows(const catalogue::Catalogue &store, const Options &options);

// The profiles a search for text (UTF-8) finds, best first, ranked as the program's search
// field ranks them; standards it finds are not rows and are left out.
std::vector<std::size_t> foundRows(const catalogue::Catalogue &store, std::string_view text);

// A header row, then one row per selected row; comma-separated, LF line ends, a field in
// double quotes when it holds a comma, a quote or a line end.
void writeCsv(std::ostream &out, const catalogue::Catalogue &store, const std::vector<Column> &columns,
              const std::vector<std::size_t> &rows);

std::string csvField(std::string_view text);

// The --pair options (pairs.cpp); parseOptions reads them too.
std::span<const OptionSpec> pairOptionSpecs();
// What usage() prints before them: the pairs' output and columns.
std::string_view pairUsageHeading();

// After the whole line is read: --gap needs --pair, a gap in range and a box's width; a
// pair is checked in compression or tension only. Throws UsageError.
void finishPairOptions(Options &options);

// With --pair: the rows of the selection whose profile fits the arrangement. Throws
// UsageError when a profile of the chosen section, or every selected one, does not fit, or
// when a box is narrower than two of its channels.
std::vector<std::size_t> pairRows(const catalogue::Catalogue &store, const Options &options,
                                  const std::vector<std::size_t> &selected);

// With --pair: the header, then one row per pair of pairRows (see pairs.cpp for the
// columns); with --check too, the check's rows of the pairs, lightest first.
void writePairCsv(std::ostream &out, const catalogue::Catalogue &store, const Options &options,
                  const std::vector<std::size_t> &rows);

// With --pair --check --sheet: the calculation sheet of the pair of the row of rows (from
// pairRows) whose designation is --designation. Throws UsageError when there is none.
void writePairSheet(std::ostream &out, const catalogue::Catalogue &store, const Options &options,
                    const std::vector<std::size_t> &rows);

// The check's CSV: the header, then for each row the leading columns and the result that
// checkRow gives, lightest first by the stored P (with --passing only those that pass).
void writeCheckRows(std::ostream &out, const catalogue::Catalogue &store, const Options &options,
                    const std::vector<Column> &leading, const std::vector<std::size_t> &rows,
                    const std::function<design::Result(std::size_t row)> &checkRow);

} // namespace table
