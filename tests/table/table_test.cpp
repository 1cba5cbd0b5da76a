/*
 * Tests the ordinary table mode: option parsing and its one-line errors, the usage text, CSV
 * quoting and columns, --find ranking, and --where filtering with units, extended columns and the
 * millimetre warning. Rows come from selectRows over the delivered catalogue. Values are read
 * through the Column objects that defaultColumns and extendedColumns return, each with a header
 * and a value(store, row) text. Most tests build their own Catalogue from deliveredBlock();
 * options are built either by parseOptions or by setting Options fields directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/delivered.h"
#include "catalogue/sectiontable.h"
#include "catalogue/cp1251.h"
#include "table.h"
#include "usageerror.h"

namespace {

table::Options parse(std::vector<std::string_view> args)
{
    return table::parseOptions(args);
}

TEST(TableOptions, ReadsSectionAndHelp)
{
    // An empty command line leaves section at 0; the tests below use 0 for a search over the whole
    // catalogue.
    EXPECT_EQ(parse({}).section, 0);
    EXPECT_FALSE(parse({}).help);
    EXPECT_EQ(parse({"--section", "11"}).section, 11);
    EXPECT_EQ(parse({"--section=32"}).section, 32);
    EXPECT_EQ(parse({"--section", "1", "--section", "5"}).section, 5) << "the last one counts";
    EXPECT_TRUE(parse({"--help"}).help);
    // --help is taken even when other options come before it.
    EXPECT_TRUE(parse({"--section", "3", "--help"}).help);
    EXPECT_EQ(parse({"--find", "20Б1"}).find, "20Б1");
    EXPECT_EQ(parse({"--find=уголок 100x8"}).find, "уголок 100x8");
    EXPECT_EQ(parse({}).find, "");
}

TEST(TableOptions, BadCommandLinesAreOneLineErrors)
{
    struct Case {
        std::vector<std::string_view> args;
        std::string message;
    };
    // Character positions in the messages count from 1: in "Wx ⩾ 500" the ⩾ is character 4, and in
    // "h<=40 or A>=5" the "or" starts at character 7.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"-h"}, "unknown option \"-h\""},
        {{"11"}, "unknown option \"11\""},
        {{"--section"}, "--section needs a value N"},
        {{"--section", "0"}, "--section: \"0\" is not a section number from 1 to 46"},
        {{"--section", "47"}, "--section: \"47\" is not a section number from 1 to 46"},
        {{"--section", "-1"}, "--section: \"-1\" is not a section number from 1 to 46"},
        {{"--section", "1x"}, "--section: \"1x\" is not a section number from 1 to 46"},
        {{"--section="}, "--section: \"\" is not a section number from 1 to 46"},
        {{"--section", "99999999999999999999"}, "is not a section number"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--find"}, "--find needs a value TEXT"},
        {{"--find", ""}, "--find needs a text to search for"},
        {{"--find=  "}, "--find needs a text to search for"},
        {{"--where", "h<=40cm2"}, "--where: The filter is not valid: the unit 'cm2' does not fit 'h', a length in cm"},
        {{"--where", "imin>=2 cm4"}, "the unit 'cm4' does not fit 'imin', a length in cm"},
        {{"--where", "Imin>=2 mm"}, "the unit 'mm' does not fit 'Imin', a moment of inertia in cm4"},
        {{"--where", "tan_alpha>=0.3mm"}, "'tan_alpha' takes no unit"},
        {{"--where", "Iw>=5 мн"}, "unexpected"},
        {{"--where", "h<=40cn"}, "unknown unit 'cn'"},
        {{"--where", "Wpl_x = 'a'"}, "holds numbers"},
        {{"--where", "h<=40 or A>=5"}, "unexpected text after the comparison at character 7"},
        {{"--where", "x0>=0,014m"}, "unexpected ','"}, // the CSV's decimals are points
        {{"--where", "Wx ⩾ 500"}, "unexpected '⩾' at character 4"},
        {{"--where", ""}, "--where needs an expression"},
        {{"--where= \t"}, "--where needs an expression"},
    };
    for (const Case &c : cases)
        expectUsageError([&] { table::parseOptions(c.args); }, c.message);
}

TEST(TableUsage, NamesEveryOption)
{
    // usage() must contain every option spec's name, so an option added to optionSpecs without
    // help text fails here.
    const std::string text = table::usage();
    for (const table::OptionSpec &spec : table::optionSpecs())
        EXPECT_NE(text.find(spec.name), std::string::npos) << spec.name;
}

TEST(TableCsv, QuotesOnlyWhatNeedsIt)
{
    // Fields with a comma, a quote or a newline are wrapped in quotes with inner quotes doubled,
    // so 45"1 becomes "45""1"; plain and empty texts pass unchanged.
    EXPECT_EQ(table::csvField("20x20x3"), "20x20x3");
    EXPECT_EQ(table::csvField(""), "");
    EXPECT_EQ(table::csvField("a,b"), "\"a,b\"");
    EXPECT_EQ(table::csvField("45\"1"), "\"45\"\"1\"");
    EXPECT_EQ(table::csvField("a\nb"), "\"a\nb\"");
}

TEST(TableCsv, EmptySectionGivesTheHeaderOnly)
{
    const catalogue::Catalogue store(catalogue::deliveredBlock());
    table::Options options;
    // Section 13 gives no rows here, so the output is the default header alone.
    options.section = 13;
    std::ostringstream out;
    table::writeCsv(out, store, table::defaultColumns(store), table::selectRows(store, options));
    EXPECT_EQ(out.str(), "section,type,designation,P,h,b,s,t,r,A,Ix,Wx,Sx,ix,Iy,Wy,Sy,iy,It\n");
}

TEST(TableCsv, ValuesAreTheStoredTextsWithoutLeadingSpaces)
{
    const catalogue::Catalogue store(catalogue::deliveredBlock());
    const auto columns = table::defaultColumns(store);
    const std::size_t a = store.fieldIndex("A");
    ASSERT_EQ(store.text(0, a).front(), ' ') << "A is stored with a leading space";
    // The default columns' order matters: index 9 is A, 0 is the section number and 2 is the
    // designation.
    EXPECT_EQ(columns[9].header, "A");
    EXPECT_EQ(columns[9].value(store, 0), std::string(store.text(0, a).substr(1)));
    EXPECT_EQ(columns[0].value(store, 0), "1");
    EXPECT_EQ(columns[2].value(store, 0), "20x20x3");
}

// The extended columns: named as documented, filled where the quantity applies, empty
// where it does not.
TEST(TableCsv, ExtendedColumnsGiveTheEngineValuesWhereTheyApply)
{
    const catalogue::Catalogue store(catalogue::deliveredBlock());
    // extendedColumns takes no catalogue, unlike defaultColumns; its headers come in the fixed
    // order checked below.
    const auto columns = table::extendedColumns();
    std::string headers;
    for (const table::Column &column : columns)
        headers += std::string(column.header) + ",";
    EXPECT_EQ(headers, "x0,y0,Imax,Imin,imax,imin,tan_alpha,Wpl_x,Wpl_y,Iw,surface,");

    // Returns one printed value by section text, designation and header. The section text gives
    // the Type through sectionTable, then rows are scanned for that Type and a designation
    // matching after CP1251 conversion. "no such row" marks a failed lookup, so a missing row
    // fails the comparisons instead of passing as an empty value.
    const auto value = [&](std::string_view section, std::string_view designation, std::string_view header) {
        const catalogue::SectionInfo *info = nullptr;
        for (const catalogue::SectionInfo &s : catalogue::sectionTable())
            if (s.text == section)
                info = &s;
        const std::size_t type = store.fieldIndex("Type"), marka = store.fieldIndex("Marka");
        for (std::size_t row = 0; row < store.rowCount(); ++row)
            if (info && store.text(row, type) == info->type
                && catalogue::cp1251ToUtf8(store.text(row, marka)) == designation)
                for (const table::Column &column : columns)
                    if (column.header == header)
                        return column.value(store, row);
        return std::string("no such row");
    };
    const char *const angles = "Уголки неравнополчные по ГОСТ 8510-86";
    const char *const beams = "Двутавры колонные по ГОСТ 26020-83";
    // ГОСТ 8510-86, 100x63x6: tg α 0.393, x0 1.42, y0 3.23 cm.
    EXPECT_EQ(value(angles, "100x63x6", "tan_alpha").substr(0, 5), "0.393");
    EXPECT_EQ(value(angles, "100x63x6", "x0").substr(0, 4), "1.42");
    // For 20К1 in beams, Imin and tan_alpha print empty while Wpl_x, Iw and surface hold values.
    EXPECT_EQ(value(beams, "20К1", "Imin"), "");
    EXPECT_EQ(value(beams, "20К1", "tan_alpha"), "");
    EXPECT_NE(value(beams, "20К1", "Wpl_x"), "");
    EXPECT_NE(value(beams, "20К1", "Iw"), "");
    EXPECT_NE(value(beams, "20К1", "surface"), "");
}

TEST(TableFind, ListsTheProfilesFoundBestFirst)
{
    const catalogue::Catalogue store(catalogue::deliveredBlock());
    // Prints each selected row as section number and designation, in the order selectRows returns
    // them.
    const auto designations = [&](const table::Options &options) {
        std::vector<std::string> texts;
        const auto columns = table::defaultColumns(store);
        for (const std::size_t row : table::selectRows(store, options))
            texts.push_back(columns[0].value(store, row) + " " + columns[2].value(store, row));
        return texts;
    };
    table::Options options;
    options.find = "20Б1";
    // 20Б1 is found in sections 9, 15 and 33, listed in that order.
    EXPECT_EQ(designations(options), (std::vector<std::string>{"9 20Б1", "15 20Б1", "33 20Б1"}));
    options.find = "40r1";
    // A query that is not the designation's exact text, 40r1, still ranks 11 40К1 first.
    EXPECT_EQ(designations(options).at(0), "11 40К1");
    options.find = "100x8";
    EXPECT_EQ(designations(options).at(0), "1 100x100x8");
    options.find = "8732"; // a standard, no profile
    EXPECT_TRUE(designations(options).empty());
    options.find = "20Б1";
    // A section narrows the found rows to that section; it is reset to 0 before the next search.
    options.section = 15;
    EXPECT_EQ(designations(options), std::vector<std::string>{"15 20Б1"});
    options.find = "zzzz";
    options.section = 0;
    EXPECT_TRUE(designations(options).empty());
    // A search ranks "20" before "20Б1"; a bound then keeps the lightest first.
    options.find = "20";
    options.where = "P < 25";
    const std::vector<std::string> light = designations(options);
    ASSERT_FALSE(light.empty());
    // The 20Б1 of section 9 passes P < 25 and must stay among the results.
    EXPECT_NE(std::find(light.begin(), light.end(), "9 20Б1"), light.end());
}

// The designations --where lists, lightest first, over the whole catalogue.
std::vector<std::string> whereDesignations(const catalogue::Catalogue &store, std::string_view where)
{
    const auto columns = table::defaultColumns(store);
    std::vector<std::string> texts;
    // The filter text goes through parseOptions, the same parser the command line uses.
    for (const std::size_t row : table::selectRows(store, parse({"--where", where})))
        texts.push_back(columns[0].value(store, row) + " " + columns[2].value(store, row));
    return texts;
}

// A number with a unit means the same bound as the number in the CSV's units.
TEST(TableWhere, UnitsGiveTheSameRowsAsTheCsvUnits)
{
    const catalogue::Catalogue store(catalogue::deliveredBlock());
    struct Case {
        std::string_view withUnits, inCsvUnits;
    };
    // Each pair must select the same nonempty list in the same order. The spellings covered are
    // mm, cm, cm2 and cm², mm2, cm3 and см³, kg/m, m2/m, Cyrillic units, a space before the unit,
    // and ≤/≥ with a lowercase "and". For example 400mm is read as 40 cm, 5000 mm2 as 50 cm2, and
    // 20 mm as 2 cm for imin.
    const Case cases[] = {
        {"h<=400mm AND Wx>=500", "h<=40 AND Wx>=500"},
        {"h <= 40 cm AND Wx>=500", "h<=40 AND Wx>=500"},
        {"h<=400мм AND Wx>=500 см3", "h<=40 AND Wx>=500"},
        {"A>=50cm2 AND A<=60cm²", "A>=50 AND A<=60"},
        {"A>=5000mm2 AND A<=6000 мм2", "A>=50 AND A<=60"},
        {"imin>=20mm AND imin<=25mm", "imin>=2 AND imin<=2.5"},
        {"Wpl_x>=500 см³ AND P<=45kg/m", "Wpl_x>=500 AND P<=45"},
        {"surface>=1.5m2/m", "surface>=1.5"},
        {"h≤400mm and Wx≥500", "h<=40 AND Wx>=500"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.withUnits);
        const std::vector<std::string> expected = whereDesignations(store, c.inCsvUnits);
        // A nonempty expected list keeps the comparison from passing on two empty results.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(whereDesignations(store, c.withUnits), expected);
    }
}

// --where reads every column the tool prints: each row it lists has the printed value in
// range (within its rounding), and a profile known to be in range is listed.
TEST(TableWhere, ReadsTheExtendedColumns)
{
    const catalogue::Catalogue store(catalogue::deliveredBlock());
    const auto columns = table::extendedColumns();
    struct Case {
        std::string_view where, column;
        double low, high;
        std::string_view listed; // section and designation
    };
    // Each case bounds one extended column, and every selected row must print a value within those
    // bounds, loosened by 0.1% for the rounding of the printed text. For example, with x0 from 1.4
    // to 1.45 a row may print as low as 1.4 × 0.999 = 1.3986. Where a designation is given, that
    // profile must be listed.
    const Case cases[] = {
        {"tan_alpha>=0.39 AND tan_alpha<=0.4", "tan_alpha", 0.39, 0.4, "2 100x63x6"},
        {"x0>=1.4 AND x0<=1.45 AND h<=10", "x0", 1.4, 1.45, "2 100x63x6"},
        {"Imin>=100 AND Imin<=120", "Imin", 100, 120, ""},
        {"Wpl_x>=2000 AND Wpl_x<=2100", "Wpl_x", 2000, 2100, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        const auto column =
            std::find_if(columns.begin(), columns.end(), [&](const table::Column &k) { return k.header == c.column; });
        ASSERT_NE(column, columns.end());
        const std::vector<std::size_t> rows = table::selectRows(store, parse({"--where", c.where}));
        EXPECT_FALSE(rows.empty());
        for (const std::size_t row : rows) {
            const std::string printed = column->value(store, row);
            // An empty printed value would mean the quantity does not apply to the row, and such a
            // row must not have met the bound.
            ASSERT_FALSE(printed.empty()) << row;
            const double v = std::stod(printed);
            EXPECT_GE(v, c.low * 0.999) << row;
            EXPECT_LE(v, c.high * 1.001) << row;
        }
        if (!c.listed.empty()) {
            const std::vector<std::string> listed = whereDesignations(store, c.where);
            EXPECT_NE(std::find(listed.begin(), listed.end(), c.listed), listed.end());
        }
    }
    // A row where the quantity does not apply meets no bound on it.
    EXPECT_TRUE(whereDesignations(store, "tan_alpha>=0 AND Type='Двутавры колонные по ГОСТ 26020-83'").empty());
    EXPECT_FALSE(whereDesignations(store, "Type='Двутавры колонные по ГОСТ 26020-83'").empty());
}

// A length bound above any profile's, without a unit, gets a one-line warning.
TEST(TableWhere, WarnsOfLengthsMeantInMillimetres)
{
    struct Case {
        std::string_view where;
        std::string warning; // empty: none
    };
    // h<=400 and imin>=150.5 warn, but h<=100 does not. An explicit mm suppresses the warning, Wx
    // is not a length and does not warn, and a compound filter whose large bound carries a unit
    // stays silent.
    const Case cases[] = {
        {"h<=400", "warning: --where: h is read in cm (400 cm); for mm write 400mm"},
        {"imin>=150.5", "warning: --where: imin is read in cm (150.5 cm); for mm write 150.5mm"},
        {"h<=400mm", ""},
        {"h<=100", ""},
        {"Wx>=400", ""},
        {"h<=40 AND b<=4000 mm", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        const table::Options options = parse({"--where", c.where});
        if (c.warning.empty()) {
            EXPECT_TRUE(options.warnings.empty());
            continue;
        }
        ASSERT_EQ(options.warnings.size(), 1u);
        // Only the start is compared, so the warning may carry more text after it, but it must
        // stay on one line.
        EXPECT_EQ(options.warnings[0].substr(0, c.warning.size()), c.warning);
        EXPECT_EQ(options.warnings[0].find('\n'), std::string::npos);
    }
}

} // namespace
