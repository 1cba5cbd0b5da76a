#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "catalogue/dataset.h"
#include "catalogue/store.h"
#include "test_catalogue.h"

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
    const Case cases[] = {
        {"12.5", 12.5},     {" 12.5", 12.5}, {"12.5  ", 12.5}, {"0.0000", 0.0}, {"17532", 17532.0},
        {"-3.25", -3.25},   {".5", 0.5},     {"", no},         {"   ", no},     {"12,5", no},
        {"1e3", no},        {"+4", no},      {"inf", no},      {"nan", no},    {"20Б1", no},
        {"12.5x", no},      {"1 2", no},     {"-", no},        {".", no},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const double got = parseStoredNumber(c.text);
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(got)) << got;
        else
            EXPECT_EQ(got, c.expected);
    }
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        block = builder.catalogue({{"A", "1"}, {"B", "2"}, {"A", "3"}, {"C", "4"}});
    }
    testing_catalogue::Builder builder;
    std::vector<std::byte> block;
};

TEST_F(StoreTest, GivesEveryStoredRowWhateverTheDataSetShows)
{
    CatalogueDataSet data;
    data.open(block);
    data.setFilter("Type = 'A'");
    const auto store = data.store();
    ASSERT_TRUE(store);
    ASSERT_EQ(store->rowCount(), 4u);
    const auto marka = std::size_t(store->fieldIndex("marka"));
    const auto num = std::size_t(store->fieldIndex("Num"));
    EXPECT_EQ(store->text(3, marka), "4");
    EXPECT_EQ(store->number(3, num), 4.0);
    // A text field read as numbers: the designations here happen to be numbers.
    const auto column = store->column(marka);
    EXPECT_EQ(std::vector<double>(column.begin(), column.end()), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(store->text(0, num), "");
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
    EXPECT_FALSE(data.store());
    EXPECT_EQ(store->text(1, std::size_t(store->fieldIndex("Type"))), "B");
}

TEST_F(StoreTest, MakeCurrentMovesOnlyToAVisibleStoredRow)
{
    CatalogueDataSet data;
    EXPECT_FALSE(data.makeCurrent(0)); // closed
    data.open(block);
    data.setFilter("Type = 'A'"); // stored rows 0 and 2
    EXPECT_TRUE(data.makeCurrent(2));
    EXPECT_EQ(data.current(), 1u);
    EXPECT_FALSE(data.makeCurrent(1));
    EXPECT_FALSE(data.makeCurrent(99));
    EXPECT_EQ(data.current(), 1u);
    EXPECT_TRUE(data.makeCurrent(0));
    EXPECT_EQ(data.current(), 0u);
}

TEST(StoreOpenTest, ADamagedBlockIsAPacketError)
{
    const std::vector<std::byte> block(3, std::byte{0});
    EXPECT_THROW(Catalogue{block}, catalogue::PacketError);
}

} // namespace
