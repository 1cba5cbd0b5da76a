/*
 * Checks the catalogue data set against a ten-row block built by testsupport::catalogueBlock. It
 * covers opening, selecting rows with a filter of the form Field = 'text', moving the current row
 * among the visible rows, reading fields by name, and closing. Each fixture test starts from a
 * freshly opened block with a CountingListener attached after open. Filters are written here in
 * UTF-8 and passed through utf8ToCp1251 before setFilter, so their Cyrillic matches the stored
 * texts byte for byte. visibleNums turns the visible rows into their Num values, which run 1 to 10
 * in the order the rows are listed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalogue/cp1251.h"
#include "catalogue/dataset.h"
#include "smallcatalogue.h"

namespace {

using catalogue::CatalogueDataSet;
using catalogue::utf8ToCp1251;

// Section texts shared by several rows. kMBeams ends in * and has a twin without it. kSeamless and
// kLookAlike differ in one letter's alphabet only. Together they let the exact-match and
// trailing-* rules be told apart.
const char *const kAngles = "Уголки равнополочные по ГОСТ 8509-93";
const char *const kMBeams = "Двутавровые балки М для путей подвесного транспорта по ГОСТ 19425-74*";
const char *const kSeamless = "Тpубы стальные бесшовные горячедеформированные по ГОСТ 8732-78";  // Latin p
const char *const kLookAlike = "Трубы стальные бесшовные горячедеформированные по ГОСТ 8732-78"; // Cyrillic р

// Counts the two notifications: rowsReset after the visible rows are rebuilt or released, and
// currentChanged after the current row moves. Tests compare a count before and after a call, not
// absolute values.
class CountingListener : public CatalogueDataSet::Listener {
public:
    void rowsReset() override { ++resets; }
    void currentChanged() override { ++moves; }
    int resets = 0;
    int moves = 0;
};

class DataSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The trailing comments give each row's Num. Row 5 is kMBeams without its final *, and row
        // 9 is a lone *. Row 10 holds an apostrophe so that the doubled-quote escape can be
        // checked.
        block = testsupport::catalogueBlock({
            {kAngles, "20x20x3"},                                                          // 1
            {kAngles, "20x20x4"},                                                          // 2
            {"Уголки неравнополчные по ГОСТ 8510-86", "25x16x3"},                          // 3
            {kMBeams, "18М"},                                                              // 4
            {"Двутавровые балки М для путей подвесного транспорта по ГОСТ 19425-74", "X"}, // 5
            {kSeamless, "25x2.5"},                                                         // 6
            {kLookAlike, "25x2.8"},                                                        // 7
            {kMBeams, "24М"},                                                              // 8
            {"*", "star"},                                                                 // 9
            {kAngles, "it's"},                                                             // 10
        });
        // The listener is set after open, so open's own notifications never reach it.
        data.open(block);
        data.setListener(&listener);
    }

    // Num of every visible row, in order.
    std::vector<int> visibleNums() const
    {
        std::vector<int> nums;
        // Num is present in the profile layout, so this index is not -1 here.
        const int num = data.fieldIndex("Num");
        for (std::size_t r = 0; r < data.recordCount(); ++r)
            nums.push_back(static_cast<int>(data.number(r, static_cast<std::size_t>(num))));
        return nums;
    }

    std::vector<std::byte> block;
    CatalogueDataSet data;
    CountingListener listener;
};

TEST_F(DataSetTest, OpensWithEveryRowVisibleAndTheFirstCurrent)
{
    EXPECT_TRUE(data.active());
    EXPECT_EQ(data.totalCount(), 10u);
    EXPECT_EQ(data.recordCount(), 10u);
    EXPECT_EQ(data.current(), 0u);
    EXPECT_EQ(data.fieldNumber("Num"), 1.0);
    EXPECT_EQ(data.fieldText("Marka"), "20x20x3");
    // 22 is the count of the profile layout's descriptors, the same layout the packet reader
    // returns.
    EXPECT_EQ(data.fields().size(), 22u);
    EXPECT_EQ(data.filter(), "");
}

TEST_F(DataSetTest, SelectionRules)
{
    struct Case {
        const char *name;
        std::string expression; // UTF-8
        std::vector<int> nums;
    };
    const std::string type = "Type = '";
    // Each case lists the Num of every visible row. Through current, a non-empty selection must
    // put row 0 current and an empty one must leave npos. With kMBeams, a trailing * both matches
    // the text literally (rows 4 and 8) and acts as a prefix (row 5 is the text minus its *). A
    // lone * is literal, as is a * in the middle. ** is the prefix * and so matches only row 9.
    const std::vector<Case> cases = {
        {"empty text", "", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"exact section text", type + kAngles + "'", {1, 2, 10}},
        {"a text ending in * also matches itself and its prefix", type + kMBeams + "'", {4, 5, 8}},
        {"prefix", type + "Уголки*'", {1, 2, 3, 10}},
        {"Latin p is not Cyrillic р", type + kSeamless + "'", {6}},
        {"Cyrillic р is not Latin p", type + kLookAlike + "'", {7}},
        {"a lone * is compared exactly", type + "*'", {9}},
        {"** is the prefix *", type + "**'", {9}},
        {"a category text", type + "Уголки'", {}},
        {"case matters in the text", type + "уголки равнополочные по ГОСТ 8509-93'", {}},
        {"no trimming, trailing space", type + kAngles + " '", {}},
        {"no trimming, leading space", type + " " + kAngles + "'", {}},
        {"a * inside is no wildcard", type + "Уголки*ГОСТ 8509-93'", {}},
        {"field name in any case", std::string("tYPE = '") + kAngles + "'", {1, 2, 10}},
        {"no spaces around =", std::string("Type='") + kAngles + "'", {1, 2, 10}},
        {"spaces and tabs around the comparison", std::string("  Type \t=  '") + kAngles + "'  ", {1, 2, 10}},
        {"another field", "Marka = '25x2.5'", {6}},
        {"doubled apostrophe is one", "Marka = 'it''s'", {10}},
        {"only spaces", "   ", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    // Cases run in turn on one data set; each setFilter replaces the previous filter, so no case
    // depends on the one before.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        data.setFilter(utf8ToCp1251(c.expression));
        EXPECT_EQ(visibleNums(), c.nums);
        EXPECT_EQ(data.current(), c.nums.empty() ? CatalogueDataSet::npos : 0u);
    }
}

TEST_F(DataSetTest, SettingTheSameFilterAgainReturnsToTheFirstRow)
{
    const std::string f = utf8ToCp1251(std::string("Type = '") + kAngles + "'");
    data.setFilter(f);
    // On the visible rows Num 1, 2 and 10, two next calls reach Num 10, whose Marka is it's.
    data.next();
    data.next();
    ASSERT_EQ(data.fieldText("Marka"), "it's");
    const int resets = listener.resets;
    // An equal filter is not skipped as a no-op: the rows are rebuilt, the first row becomes
    // current, and one reset is notified.
    data.setFilter(f);
    EXPECT_EQ(data.current(), 0u);
    EXPECT_EQ(data.fieldText("Marka"), "20x20x3");
    EXPECT_EQ(data.recordCount(), 3u);
    EXPECT_EQ(listener.resets, resets + 1);
}

TEST_F(DataSetTest, BadExpressionKeepsTheFilterAndTheCurrentRow)
{
    struct Case {
        const char *expression;
        const char *message;
    };
    // Each message is matched as a substring of what(). Positions count characters from 1: in Type
    // = 'unclosed the opening quote is character 8, and in Type 'x' the quote is character 6.
    const Case cases[] = {
        {"Type = 'unclosed", "no closing quote at character 8"},
        {"Type 'x'", "expected '=' after the field name at character 6"},
        {"= 'x'", "expected a field name at character 1"},
        {"Type = x", "expected a quoted text after '=' at character 8"},
        {"Type =", "expected a quoted text"},
        {"Type", "expected '='"},
        {"Type == 'x'", "the operator '==' is not supported"},
        {"Type <> 'x'", "the operator '<>' is not supported"},
        {"Typo = 'x'", "there is no field 'Typo'"},
        {"Num = '1'", "holds numbers"},
        {"Type = 'a' 'b'", "unexpected text after the comparison at character 12"},
        {"Type = 'a' and Marka = 'b'", "unexpected text after the comparison"},
        {"Type = \"a\"", "unexpected '\"'"},
        {"\xC0 = 'a'", "unexpected the byte 0xC0 at character 1"},
        {"'a'", "expected a field name"},
    };
    // Starting state is rows Num 1, 2 and 10 with the second current. A failure that rebuilt the
    // rows would show as current 0.
    data.setFilter(utf8ToCp1251(std::string("Type = '") + kAngles + "'"));
    data.next();
    const std::string before = data.filter();
    const int resets = listener.resets;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expression);
        try {
            data.setFilter(c.expression);
            ADD_FAILURE() << "accepted";
        } catch (const catalogue::FilterError &e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // A rejected expression leaves the filter text, the visible rows and the current row as
        // they were.
        EXPECT_EQ(data.filter(), before);
        EXPECT_EQ(visibleNums(), (std::vector<int>{1, 2, 10}));
        EXPECT_EQ(data.current(), 1u);
    }
    // No failing expression notifies a reset.
    EXPECT_EQ(listener.resets, resets);
}

TEST_F(DataSetTest, MovesStayWithinTheVisibleRows)
{
    data.setFilter(utf8ToCp1251(std::string("Type = '") + kAngles + "'"));
    // Moves made by setFilter are discarded, so only the calls below are counted: next, last,
    // moveTo(1) and first make 4.
    listener.moves = 0;
    // prior on the first visible row does nothing and notifies nothing.
    data.prior();
    EXPECT_EQ(data.current(), 0u);
    EXPECT_EQ(listener.moves, 0); // nothing moved, nothing told
    data.next();
    // storedRow maps a visible index to the 0-based stored row, so Num 2 is stored row 1 and Num
    // 10 is stored row 9.
    EXPECT_EQ(data.storedRow(data.current()), 1u);
    data.last();
    EXPECT_EQ(data.fieldText("Marka"), "it's");
    EXPECT_EQ(data.storedRow(data.current()), 9u);
    // next on the last visible row stays at index 2, as does moveTo past the end.
    data.next();
    EXPECT_EQ(data.current(), 2u);
    data.moveTo(1000);
    EXPECT_EQ(data.current(), 2u);
    data.moveTo(1);
    // Name lookup in fieldText ignores case.
    EXPECT_EQ(data.fieldText("marka"), "20x20x4");
    data.first();
    EXPECT_EQ(data.current(), 0u);
    EXPECT_EQ(listener.moves, 4);
}

TEST_F(DataSetTest, NoVisibleRowMeansNoCurrentRow)
{
    data.setFilter("Type = 'nothing'");
    EXPECT_EQ(data.recordCount(), 0u);
    EXPECT_EQ(data.current(), CatalogueDataSet::npos);
    // Every move is ignored while no row is visible, leaving npos.
    data.first();
    data.next();
    data.last();
    data.moveTo(3);
    EXPECT_EQ(data.current(), CatalogueDataSet::npos);
    // Reading with no current row, or from a row index that is not visible, throws.
    EXPECT_THROW(data.fieldText("Marka"), catalogue::CatalogueError);
    EXPECT_THROW(data.text(0, 1), catalogue::CatalogueError);
}

TEST_F(DataSetTest, FieldAccessByName)
{
    // Lookup by name ignores case: I0X finds I0x at index 5.
    EXPECT_EQ(data.fieldIndex("I0X"), 5);
    EXPECT_EQ(data.fieldIndex("Wx"), 3);
    EXPECT_EQ(data.fieldIndex("W"), -1);
    EXPECT_THROW(data.fieldText("W"), catalogue::CatalogueError);
    // fieldText on a number field and fieldNumber on a text field both throw.
    EXPECT_THROW(data.fieldText("Num"), catalogue::CatalogueError);
    EXPECT_THROW(data.fieldNumber("Type"), catalogue::CatalogueError);
    // Access by index does not throw on a type mismatch. Field 0 (Num) reads as an empty text, and
    // field 1 (Type) reads as NaN.
    EXPECT_EQ(data.text(0, 0), "");
    EXPECT_TRUE(std::isnan(data.number(0, 1)));
}

TEST_F(DataSetTest, FailedOpenLeavesTheDataSetAsItWas)
{
    data.setFilter("Marka = '25x2.8'");
    std::vector<std::byte> damaged = block;
    // Byte 4 is the first signature byte, so readPacket fails before anything of the open data set
    // is replaced.
    damaged[4] = std::byte{0};
    const int resets = listener.resets;
    EXPECT_THROW(data.open(damaged), catalogue::PacketError);
    EXPECT_TRUE(data.active());
    EXPECT_EQ(data.filter(), "Marka = '25x2.8'");
    EXPECT_EQ(visibleNums(), (std::vector<int>{7}));
    // A failed open notifies no reset.
    EXPECT_EQ(listener.resets, resets);
}

TEST_F(DataSetTest, ReopenClearsTheFilter)
{
    data.setFilter("Marka = '25x2.8'");
    // Reopening drops the filter and makes every row visible again with the first current.
    data.open(block);
    EXPECT_EQ(data.filter(), "");
    EXPECT_EQ(data.recordCount(), 10u);
    EXPECT_EQ(data.current(), 0u);
}

TEST_F(DataSetTest, CloseReleasesTheRows)
{
    data.setFileName("/opt/balkosbor/Balkosbor.xml");
    const int resets = listener.resets;
    // close keeps the file name and notifies one reset.
    data.close();
    EXPECT_FALSE(data.active());
    EXPECT_EQ(data.recordCount(), 0u);
    EXPECT_EQ(data.totalCount(), 0u);
    EXPECT_EQ(data.current(), CatalogueDataSet::npos);
    EXPECT_EQ(data.fileName(), "/opt/balkosbor/Balkosbor.xml");
    EXPECT_EQ(listener.resets, resets + 1);
    // A closed data set refuses a filter.
    EXPECT_THROW(data.setFilter("Marka = 'x'"), catalogue::CatalogueError);
    // A second close finds nothing to release and notifies nothing.
    data.close();
    EXPECT_EQ(listener.resets, resets + 1);
}

TEST(DataSet, EmptyCatalogue)
{
    const auto block = testsupport::catalogueBlock({});
    CatalogueDataSet data;
    data.open(block);
    EXPECT_TRUE(data.active());
    EXPECT_EQ(data.recordCount(), 0u);
    EXPECT_EQ(data.current(), CatalogueDataSet::npos);
    // A prefix filter on an empty catalogue is accepted and still selects nothing.
    data.setFilter("Type = 'x*'");
    EXPECT_EQ(data.recordCount(), 0u);
}

} // namespace
