/*
 * Tests the catalogue store, which reads a packed block of rows, and the data set that shows a
 * filtered view over it. It covers the strict number format and the compile-time rule that only
 * blocks outliving the store can be opened. The store always sees every stored row, whatever
 * filter the data set has, and stays usable after close. Further tests cover mapping stored rows
 * to visible ones, rejecting a damaged block, and locating each value by walking rows with every
 * length-prefix width.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "catalogue/dataset.h"
#include "catalogue/catalogue.h"
#include "smallcatalogue.h"

namespace {

using catalogue::Catalogue;
using catalogue::CatalogueDataSet;
using catalogue::parseStoredNumber;

TEST(StoredNumberTest, ReadsDecimalsWithADotAndNothingElse)
{
    struct Case {
        const char *text;
        double expected; // NaN: not a number
    };
    const double no = std::nan("");
    // Accepted: surrounding spaces, a leading minus, a leading dot. Rejected: a comma, an
    // exponent, a plus sign, inf or nan, trailing characters, an inner space, a lone sign or dot,
    // and blank text.
    const Case cases[] = {
        {"12.5", 12.5},   {" 12.5", 12.5}, {"12.5  ", 12.5}, {"0.0000", 0.0}, {"17532", 17532.0},
        {"-3.25", -3.25}, {".5", 0.5},     {"", no},         {"   ", no},     {"12,5", no},
        {"1e3", no},      {"+4", no},      {"inf", no},      {"nan", no},     {"20Б1", no},
        {"12.5x", no},    {"1 2", no},     {"-", no},        {".", no},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const double got = parseStoredNumber(c.text);
        // NaN never compares equal, so expected NaNs are checked with isnan instead of EXPECT_EQ.
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(got)) << got;
        else
            EXPECT_EQ(got, c.expected);
    }
}

// A store views its block: one given as a temporary would be freed under it, so neither the
// store nor the data set takes one; a variable, a span or an array that outlives them does.
template <typename Bytes>
concept DataSetOpens = requires(CatalogueDataSet data, Bytes &&bytes)
{
    // The requirement holds only if open accepts the argument in its own value category, so a
    // temporary passed as an rvalue can be refused.
    data.open(std::forward<Bytes>(bytes));
};
template <typename Bytes>
concept StoreOpens = std::is_constructible_v<Catalogue, Bytes>;
// A vector or array given by value would be a temporary and must not compile.
static_assert(!DataSetOpens<std::vector<std::byte>> && !DataSetOpens<const std::vector<std::byte>>);
static_assert(!DataSetOpens<std::array<std::byte, 4>>);
static_assert(DataSetOpens<std::vector<std::byte> &> && DataSetOpens<const std::vector<std::byte> &>);
static_assert(DataSetOpens<std::span<const std::byte>> && DataSetOpens<const std::array<std::byte, 4> &>);
// The store itself must also refuse an rvalue vector, whether by value or by rvalue reference.
static_assert(!StoreOpens<std::vector<std::byte>> && !StoreOpens<std::vector<std::byte> &&>);
static_assert(StoreOpens<std::vector<std::byte> &> && StoreOpens<std::span<const std::byte>>);

class StoreTest : public ::testing::Test {
protected:
    // Four rows as type and designation pairs; the designations are numeric text so the column
    // test below can parse them.
    void SetUp() override { block = testsupport::catalogueBlock({{"A", "1"}, {"B", "2"}, {"A", "3"}, {"C", "4"}}); }
    std::vector<std::byte> block;
};

TEST_F(StoreTest, GivesEveryStoredRowWhateverTheDataSetShows)
{
    CatalogueDataSet data;
    data.open(block);
    // The filter narrows only the data set's visible rows; the store still reports all four.
    data.setFilter("Type = 'A'");
    const auto store = data.store();
    ASSERT_TRUE(store);
    ASSERT_EQ(store->rowCount(), 4u);
    // The name is passed in lower case, and the reads below need it to resolve to the designation
    // field.
    const auto marka = std::size_t(store->fieldIndex("marka"));
    const auto num = std::size_t(store->fieldIndex("Num"));
    EXPECT_EQ(store->text(3, marka), "4");
    EXPECT_EQ(store->number(3, num), 4.0);
    // A text field read as numbers: the designations here happen to be numbers.
    const auto column = store->column(marka);
    // column parses a text field as numbers, here "1" to "4".
    EXPECT_EQ(std::vector<double>(column.begin(), column.end()), (std::vector<double>{1, 2, 3, 4}));
    // A numeric field reads as empty text.
    EXPECT_EQ(store->text(0, num), "");
    // Row 4 and field index fields().size() are one past the end, so each must throw.
    EXPECT_THROW(store->text(4, marka), catalogue::CatalogueError);
    EXPECT_THROW(store->column(store->fields().size()), catalogue::CatalogueError);
    EXPECT_THROW(store->number(4, num), catalogue::CatalogueError);
}

TEST_F(StoreTest, OutlivesTheDataSetsClose)
{
    CatalogueDataSet data;
    data.open(block);
    const auto store = data.store();
    data.close();
    // close drops the data set's store, but the copy taken earlier keeps its rows readable.
    EXPECT_FALSE(data.store());
    EXPECT_EQ(store->text(1, std::size_t(store->fieldIndex("Type"))), "B");
}

TEST_F(StoreTest, MakeCurrentMovesOnlyToAVisibleStoredRow)
{
    CatalogueDataSet data;
    // A closed data set refuses any row.
    EXPECT_FALSE(data.makeCurrent(0)); // closed
    data.open(block);
    data.setFilter("Type = 'A'"); // stored rows 0 and 2
    // Stored row 2 is the second row the filter keeps, so it becomes visible index 1.
    EXPECT_TRUE(data.makeCurrent(2));
    EXPECT_EQ(data.current(), 1u);
    // Stored row 1 is filtered out and 99 does not exist; both fail and leave the current row at
    // 1.
    EXPECT_FALSE(data.makeCurrent(1));
    EXPECT_FALSE(data.makeCurrent(99));
    EXPECT_EQ(data.current(), 1u);
    EXPECT_TRUE(data.makeCurrent(0));
    EXPECT_EQ(data.current(), 0u);
}

TEST(StoreOpenTest, ADamagedBlockIsAPacketError)
{
    // Three zero bytes are too short to be a valid packet.
    const std::vector<std::byte> block(3, std::byte{0});
    EXPECT_THROW(Catalogue{block}, catalogue::PacketError);
}

// Values are found by walking their row, over every width of length prefix and numbers
// on either side; a field's slots, located on first use, must agree with the walk.
TEST(StoreOpenTest, FindsEveryValueWhateverTheFieldsEncoding)
{
    using catalogue::TypeCode;
    // Text fields declare 1-, 2- and 4-byte widths, and the two doubles sit at the start and end
    // of each row.
    const std::vector<catalogue::FieldDescriptor> fields = {
        {"N", 8, TypeCode::Double, 0, {}},  {"One", 1, TypeCode::Text, 0, {}},    {"Two", 2, TypeCode::Text, 0, {}},
        {"Four", 4, TypeCode::Text, 0, {}}, {"Last", 8, TypeCode::Double, 0, {}},
    };
    // 300 characters exceed 255, the largest length a one-byte prefix can hold.
    const std::string longText(300, 'x'); // needs a prefix wider than one byte
    std::vector<std::vector<catalogue::Value>> rows;
    // Empty texts and the long text are moved between columns so that each width sees both
    // extremes.
    rows.push_back({1.5, std::string_view("a"), std::string_view(longText), std::string_view(""), -2.0});
    rows.push_back({2.5, std::string_view(""), std::string_view("bb"), std::string_view(longText), 4.0});
    rows.push_back({3.5, std::string_view("12.5"), std::string_view(""), std::string_view("c"), 8.0});
    const std::vector<std::byte> block = catalogue::writePacket(fields, {}, rows);
    const Catalogue store(block);
    ASSERT_EQ(store.rowCount(), 3u);
    for (std::size_t f = 0; f < fields.size(); ++f) {
        // slotColumn locates a whole field's slots at once; each must match the per-value slot
        // from walking the row.
        const catalogue::detail::Slot *column = store.slotColumn(f);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            SCOPED_TRACE(fields[f].name + " row " + std::to_string(r));
            const catalogue::detail::Slot s = store.slot(r, f);
            EXPECT_EQ(column[r].offset, s.offset);
            EXPECT_EQ(column[r].length, s.length);
            // For a double, the numeric read must match and the text read must be empty.
            if (const auto *number = std::get_if<double>(&rows[r][f])) {
                EXPECT_EQ(store.number(r, f), *number);
                EXPECT_TRUE(store.text(r, f).empty());
            } else {
                EXPECT_EQ(store.text(r, f), std::get<std::string_view>(rows[r][f]));
            }
        }
    }
    // Text holding "12.5" in a text field still reads as the number 12.5.
    EXPECT_EQ(store.number(2, 1), 12.5);
    // Row 3 and field 5 are one past the last row and field.
    EXPECT_THROW(store.slot(3, 0), catalogue::CatalogueError);
    EXPECT_THROW(store.slot(0, 5), catalogue::CatalogueError);

    CatalogueDataSet data;
    data.open(block);
    // Only stored row 2 has "c" in Four, so it becomes visible row 0 and its Last field reads 8.0.
    data.setFilter("Four = 'c'");
    ASSERT_EQ(data.recordCount(), 1u);
    EXPECT_EQ(data.number(0, 4), 8.0);
    EXPECT_EQ(data.text(0, 1), "12.5");
}

} // namespace
