// Requirements over the delivered catalogue, each checked against a plain scan written
// here: every stored row read as text, parsed with strtod, tested and sorted by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue/cp1251.h"
#include "catalogue/dataset.h"
#include "catalogue/delivered.h"
#include "catalogue/requirement.h"
#include "catalogue/units.h"
#include "smallcatalogue.h"

namespace {

using catalogue::Bound;
using catalogue::Requirement;
using catalogue::RequirementQuery;
using catalogue::utf8ToCp1251;

const char *const kBeamsB = "Двутавры нормальные (Б) по ГОСТ 26020-83";
const char *const kSquare[] = {
    "Трубчатые балки квадратной формы сечения по EN 10219 <РАУТАРУУККИ>",
    "Гнутые замкнутые сварные профили квадратного сечения по ТУ 36-2287-80",
    "Гнутые замкнутые сварные профили квадратного сечения по ГОСТ 30245-2003",
};
const char *const kTees = "Тавры колонные по ТУ 14-2-685-86";

class RequirementTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        data = new catalogue::CatalogueDataSet;
        data->open(catalogue::deliveredBlock());
        query = new RequirementQuery(data->store());
    }
    static void TearDownTestSuite()
    {
        delete query;
        delete data;
    }

    static const catalogue::Catalogue &store() { return query->store(); }
    static std::size_t field(const char *name) { return std::size_t(store().fieldIndex(name)); }

    static double value(std::size_t row, std::size_t f)
    {
        const std::string text(store().text(row, f));
        char *end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        return end == text.c_str() ? std::nan("") : v;
    }

    // The rows a requirement should give, found the slow and obvious way.
    static std::vector<std::uint32_t> scan(const Requirement &r)
    {
        std::vector<std::uint32_t> rows;
        for (std::uint32_t row = 0; row < store().rowCount(); ++row) {
            const std::string type(store().text(row, field("Type")));
            if (r.sections && std::find(r.sections->begin(), r.sections->end(), type) == r.sections->end())
                continue;
            bool ok = true;
            for (const auto &[f, b] : r.bounds) {
                const double v = value(row, f);
                if (!(v > 0) || (b.min && v < *b.min) || (b.max && v > *b.max))
                    ok = false;
            }
            if (ok)
                rows.push_back(row);
        }
        std::stable_sort(rows.begin(), rows.end(),
                         [](std::uint32_t a, std::uint32_t b) { return value(a, field("P")) < value(b, field("P")); });
        return rows;
    }

    static std::string marka(std::size_t row) { return catalogue::cp1251ToUtf8(store().text(row, field("Marka"))); }

    static inline catalogue::CatalogueDataSet *data = nullptr;
    static inline RequirementQuery *query = nullptr;
};

std::vector<std::string> sections(std::initializer_list<const char *> texts)
{
    std::vector<std::string> out;
    for (const char *t : texts)
        out.push_back(utf8ToCp1251(t));
    return out;
}

TEST_F(RequirementTest, LightestFirstAsAPlainScanFindsThem)
{
    struct Case {
        const char *name;
        Requirement requirement;
        std::size_t expectedCount; // 0: only compared with the scan
        const char *lightest;      // nullptr: not checked
    };
    const std::size_t wx = field("Wx"), h = field("H"), a = field("A"), ix = field("I0x"), iy = field("I0y"),
                      p = field("P"), sy = field("Sy"), r = field("R");
    const std::vector<Case> cases = {
        {"the lightest ГОСТ 26020 Б-beam with Wx ≥ 500", {{{wx, {500.0, {}}}}, sections({kBeamsB})}, 0, "35Б1"},
        {"Wx ≥ 850 and h ≤ 40 cm anywhere", {{{wx, {850.0, {}}}, {h, {{}, 40.0}}}, std::nullopt}, 0, nullptr},
        {"square tubes with A ≥ 12 and i ≥ 3",
         {{{a, {12.0, {}}}, {ix, {3.0, {}}}, {iy, {3.0, {}}}}, sections({kSquare[0], kSquare[1], kSquare[2]})},
         0,
         nullptr},
        {"everything under 1 kg/m", {{{p, {{}, 1.0}}}, std::nullopt}, 0, nullptr},
        {"a band on one quantity", {{{wx, {100.0, 120.0}}}, std::nullopt}, 0, nullptr},
        {"no bound: the section by mass", {{}, sections({kBeamsB})}, 37, "10Б1"},
        {"no section chosen", {{{wx, {1.0, {}}}}, std::vector<std::string>{}}, 0, nullptr},
        {"a text no section has", {{}, sections({"Уголки"})}, 0, nullptr},
        {"a stored zero is a quantity the profile lacks", {{{sy, {{}, 1000.0}}}, sections({kTees})}, 0, nullptr},
        {"seamless tubes store no r",
         {{{r, {{}, 100.0}}}, sections({"Тpубы стальные бесшовные горячедеформированные по ГОСТ 8732-78"})},
         0,
         nullptr},
        {"an exact value", {{{h, {20.0, 20.0}}}, sections({kBeamsB})}, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint32_t> got = query->select(c.requirement);
        const std::vector<std::uint32_t> expected = scan(c.requirement);
        EXPECT_EQ(got, expected);
        if (c.expectedCount) {
            EXPECT_EQ(got.size(), c.expectedCount);
        }
        if (c.lightest) {
            ASSERT_FALSE(got.empty());
            EXPECT_EQ(marka(got.front()), c.lightest);
        }
        std::size_t scope = 0;
        for (std::uint32_t row = 0; row < store().rowCount(); ++row)
            scope += !c.requirement.sections
                     || std::count(c.requirement.sections->begin(), c.requirement.sections->end(),
                                   std::string(store().text(row, field("Type"))));
        EXPECT_EQ(query->scopeSize(c.requirement), scope);
    }
}

TEST_F(RequirementTest, EveryRowIsInOneSectionInStoredOrder)
{
    std::size_t rows = 0;
    for (const auto &s : query->sections())
        rows += s.rows;
    EXPECT_EQ(rows, store().rowCount());
    EXPECT_EQ(query->sections().size(), 44u); // two of the 46 standards have no rows
    EXPECT_EQ(query->sections().front().type, utf8ToCp1251("Уголки равнополочные по ГОСТ 8509-93"));
}

// Masses the delivered catalogue does not hold: a zero of either sign, a negative one and
// one that is no number. Equal masses keep their stored order; no number goes last.
TEST(RequirementOrder, LightestFirstWhateverTheMassesAre)
{
    const char *const masses[] = {"2.5", "1.0", "x", "1.0", "0.0", "-0.0", "-3", "99999.9"};
    std::vector<testsupport::CatalogueRow> specs;
    for (const char *mass : masses)
        specs.push_back({"T", mass, {{"P", mass}, {"A", "1.0"}}});
    const std::vector<std::byte> block = testsupport::catalogueBlock(specs);
    catalogue::CatalogueDataSet data;
    data.open(block);
    const RequirementQuery query(data.store());
    const std::size_t area = std::size_t(data.store()->fieldIndex("A"));
    const std::vector<std::uint32_t> expected = {6, 4, 5, 1, 3, 0, 7, 2};
    EXPECT_EQ(query.select({{}, std::nullopt}), expected);
    EXPECT_EQ(query.select({{{area, {1.0, {}}}}, std::vector<std::string>{"T"}}), expected);
}

TEST_F(RequirementTest, SelectRefusesWhatValidateRefuses)
{
    Requirement r;
    r.bounds[field("Wx")] = {-1.0, {}};
    EXPECT_THROW(query->select(r), catalogue::RequirementError);
    EXPECT_THROW(query->explain(r), catalogue::RequirementError);
}

TEST_F(RequirementTest, NoMatchNamesTheBoundThatExcludesMostAndTheNearestProfile)
{
    const std::size_t wx = field("Wx"), h = field("H");
    // The largest Wx of all, and the largest with h ≤ 40 cm, by the plain scan.
    std::size_t largest = 0, largestLow = 0;
    for (std::size_t row = 0; row < store().rowCount(); ++row) {
        if (value(row, wx) > value(largest, wx))
            largest = row;
        if (value(row, h) <= 40.0 && value(row, wx) > value(largestLow, wx))
            largestLow = row;
    }

    Requirement alone{{{wx, {50000.0, {}}}}, std::nullopt};
    auto s = query->explain(alone);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->field, wx);
    EXPECT_TRUE(s->minimum);
    EXPECT_EQ(s->bound, 50000.0);
    EXPECT_EQ(s->excluded, store().rowCount());
    EXPECT_EQ(s->scope, store().rowCount());
    EXPECT_FALSE(s->amongOthers);
    EXPECT_FALSE(s->othersLeaveNone);
    ASSERT_TRUE(s->closest);
    EXPECT_EQ(*s->closest, largest);
    EXPECT_EQ(marka(largest), "1420x20.0"); // a welded tube, larger than any beam

    // With h ≤ 40 cm, which many rows meet, Wx still excludes the most; the nearest
    // profile is sought among those h allows.
    Requirement both{{{wx, {10000.0, {}}}, {h, {{}, 40.0}}}, std::nullopt}; // the most with h ≤ 40: 7042
    s = query->explain(both);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->field, wx);
    EXPECT_TRUE(s->amongOthers);
    ASSERT_TRUE(s->closest);
    EXPECT_EQ(*s->closest, largestLow);

    // A maximum: the smallest is the nearest.
    Requirement tiny{{{field("P"), {{}, 0.1}}}, std::nullopt};
    s = query->explain(tiny);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->minimum);
    EXPECT_EQ(value(*s->closest, field("P")), 0.2220); // the welded tube 10x1.0

    // Both bounds leave nothing on their own.
    Requirement neither{{{wx, {50000.0, {}}}, {h, {{}, 0.5}}}, std::nullopt};
    s = query->explain(neither);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->othersLeaveNone);
    EXPECT_FALSE(s->amongOthers);

    // A quantity no profile in scope has.
    Requirement none{{{field("Sy"), {1.0, {}}}}, sections({kTees})};
    s = query->explain(none);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->closest);

    EXPECT_FALSE(query->explain(Requirement{{{wx, {500.0, {}}}}, std::nullopt}));             // something found
    EXPECT_FALSE(query->explain(Requirement{{}, std::vector<std::string>{}}));                // no bound
    EXPECT_FALSE(query->explain(Requirement{{{wx, {1.0, {}}}}, std::vector<std::string>{}})); // no scope
}

// A length bound above likelyMillimetresAbove typed without a unit is taken for mm: beyond
// it are only the widest round tubes and, by less than 2 %, the metre-deep beams (100Б,
// h 101.3 cm), for which the note is harmless.
TEST_F(RequirementTest, OnlyWideTubesGoWellBeyondTheMillimetreNote)
{
    const std::size_t type = field("Type");
    for (std::size_t f = 0; f < store().fields().size(); ++f) {
        if (catalogue::measureOf(store().fields()[f].name) != catalogue::Measure::Length)
            continue;
        for (std::size_t row = 0; row < store().rowCount(); ++row) {
            const std::string section = catalogue::cp1251ToUtf8(store().text(row, type));
            const bool tube = section.find("убы ") != std::string::npos; // Трубы, also spelt with a Latin p
            if (value(row, f) > catalogue::likelyMillimetresAbove && !tube) {
                EXPECT_LT(value(row, f), 1.02 * catalogue::likelyMillimetresAbove)
                    << store().fields()[f].name << " " << section;
            }
        }
    }
}

} // namespace
