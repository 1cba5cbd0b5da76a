#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/delivered.h"
#include "catalogue/sectiontable.h"
#include "catalogue/cp1251.h"
#include "table.h"

namespace {

table::Options parse(std::vector<std::string_view> args)
{
    return table::parseOptions(args);
}

TEST(TableOptions, ReadsSectionAndHelp)
{
    EXPECT_EQ(parse({}).section, 0);
    EXPECT_FALSE(parse({}).help);
    EXPECT_EQ(parse({"--section", "11"}).section, 11);
    EXPECT_EQ(parse({"--section=32"}).section, 32);
    EXPECT_EQ(parse({"--section", "1", "--section", "5"}).section, 5) << "the last one counts";
    EXPECT_TRUE(parse({"--help"}).help);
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
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        try {
            table::parseOptions(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const table::UsageError &e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
    }
}

TEST(TableUsage, NamesEveryOption)
{
    const std::string text = table::usage();
    for (const table::OptionSpec &spec : table::optionSpecs())
        EXPECT_NE(text.find(spec.name), std::string::npos) << spec.name;
}

TEST(TableCsv, QuotesOnlyWhatNeedsIt)
{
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
    const auto columns = table::extendedColumns();
    std::string headers;
    for (const table::Column &column : columns)
        headers += std::string(column.header) + ",";
    EXPECT_EQ(headers, "x0,y0,Imax,Imin,imax,imin,tan_alpha,Wpl_x,Wpl_y,Iw,surface,");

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
    EXPECT_EQ(value(beams, "20К1", "Imin"), "");
    EXPECT_EQ(value(beams, "20К1", "tan_alpha"), "");
    EXPECT_NE(value(beams, "20К1", "Wpl_x"), "");
    EXPECT_NE(value(beams, "20К1", "Iw"), "");
    EXPECT_NE(value(beams, "20К1", "surface"), "");
}

TEST(TableFind, ListsTheProfilesFoundBestFirst)
{
    const catalogue::Catalogue store(catalogue::deliveredBlock());
    const auto designations = [&](const table::Options &options) {
        std::vector<std::string> texts;
        const auto columns = table::defaultColumns(store);
        for (const std::size_t row : table::selectRows(store, options))
            texts.push_back(columns[0].value(store, row) + " " + columns[2].value(store, row));
        return texts;
    };
    table::Options options;
    options.find = "20Б1";
    EXPECT_EQ(designations(options), (std::vector<std::string>{"9 20Б1", "15 20Б1", "33 20Б1"}));
    options.find = "40r1";
    EXPECT_EQ(designations(options).at(0), "11 40К1");
    options.find = "100x8";
    EXPECT_EQ(designations(options).at(0), "1 100x100x8");
    options.find = "8732"; // a standard, no profile
    EXPECT_TRUE(designations(options).empty());
    options.find = "20Б1";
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
    EXPECT_NE(std::find(light.begin(), light.end(), "9 20Б1"), light.end());
}

} // namespace
