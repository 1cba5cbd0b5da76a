// The search over the delivered catalogue: every way of typing a profile or a standard that
// users type, and what the list then shows first.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "catalogue/cp1251.h"
#include "catalogue/delivered.h"
#include "catalogue/catalogue.h"
#include "search/index.h"

namespace {

using search::Match;

// Every test in the suite uses the same static catalogue and index, built once in SetUpTestSuite,
// so no test may rely on state left behind by another.
class DeliveredSearchTest : public ::testing::Test {
protected:
    // Runs once before the suite. It loads the delivered block into a Catalogue and collects each
    // distinct Type text in order of first appearance. It passes both to the Index, which shares
    // ownership of the catalogue.
    static void SetUpTestSuite()
    {
        store_ = std::make_shared<catalogue::Catalogue>(catalogue::deliveredBlock());
        // The standards in stored order, as the rows name them.
        std::vector<std::string> standards;
        // The column is looked up once by name; text() takes it as a size_t.
        const auto type = std::size_t(store_->fieldIndex("Type"));
        for (std::size_t row = 0; row < store_->rowCount(); ++row) {
            const std::string text(store_->text(row, type));
            // Only unseen texts are added, so rows typed A, B, A give {A, B}, and each standard's
            // position follows its first row.
            if (std::find(standards.begin(), standards.end(), text) == standards.end())
                standards.push_back(text);
        }
        // Standard matches refer to positions in this vector, which describe reads back through
        // standards().
        index_ = std::make_unique<search::Index>(store_, std::move(standards));
    }
    static void TearDownTestSuite()
    {
        // The index is released before the catalogue it shares.
        index_.reset();
        store_.reset();
    }

    // "20Б1 — Двутавры нормальные (Б) по ГОСТ 26020-83" for a profile, "[text]" for a standard.
    static std::string describe(const Match &m)
    {
        // A standard's index points into standards(); at() throws rather than reading outside the
        // vector.
        if (m.kind == Match::Kind::Standard)
            return "[" + catalogue::cp1251ToUtf8(index_->standards().at(m.index)) + "]";
        // A profile's index is a catalogue row; its Marka and Type are joined as in the example
        // above and converted with cp1251ToUtf8 so they compare with the UTF-8 literals here.
        const auto field = [](const char *name) { return std::size_t(store_->fieldIndex(name)); };
        return catalogue::cp1251ToUtf8(store_->text(m.index, field("Marka"))) + " — "
               + catalogue::cp1251ToUtf8(store_->text(m.index, field("Type")));
    }

    // Lists at most limit entries; 15 keeps to what the tests check, and callers that count a
    // longer list pass more.
    static std::vector<std::string> find(const std::string &query, std::size_t limit = 15)
    {
        std::vector<std::string> found;
        for (const Match &m : index_->find(query, limit))
            found.push_back(describe(m));
        return found;
    }

    // A query and the first entries of its list, in order.
    struct FirstEntries {
        const char *query;
        std::vector<std::string> first;
    };

    // Checks only the start of each list; entries after the given ones may be anything.
    static void expectFirst(std::span<const FirstEntries> cases)
    {
        for (const FirstEntries &c : cases) {
            // Failure messages carry the query.
            SCOPED_TRACE(c.query);
            const std::vector<std::string> found = find(c.query);
            // ASSERT returns from this helper, so a list shorter than expected also skips the
            // remaining cases of that call.
            ASSERT_GE(found.size(), c.first.size()) << ::testing::PrintToString(found);
            // The first c.first.size() entries of the result, e.g. two for "20Б1".
            EXPECT_EQ(std::vector<std::string>(found.begin(), found.begin() + std::ptrdiff_t(c.first.size())), c.first);
        }
    }

    // Both are set in SetUpTestSuite and cleared in TearDownTestSuite.
    static std::shared_ptr<const catalogue::Catalogue> store_;
    static std::unique_ptr<search::Index> index_;
};

// Out-of-class definitions of the static members.
std::shared_ptr<const catalogue::Catalogue> DeliveredSearchTest::store_;
std::unique_ptr<search::Index> DeliveredSearchTest::index_;

// Each is a Type as describe prints it after the Marka, so an expected entry reads "20Б1" +
// b26020.
const std::string b26020 = " — Двутавры нормальные (Б) по ГОСТ 26020-83";
const std::string bSto = " — Двутавры нормальные (Б) по СТО АСЧМ 20-93";
const std::string k26020 = " — Двутавры колонные по ГОСТ 26020-83";
const std::string equalAngles = " — Уголки равнополочные по ГОСТ 8509-93";
const std::string sloped8239 = " — Двутавры с уклоном полок по ГОСТ 8239-89";
const std::string sloped8240 = " — Швеллеры с уклоном полок по ГОСТ 8240-97";
const std::string welded = " — Трубы электросварные по ГОСТ 10704-91";
const std::string chs = " — Трубчатые балки круглой формы сечения по EN 10219 <РАУТАРУУККИ>";
const std::string seamless = " — Тpубы стальные бесшовные горячедеформированные по ГОСТ 8732-78";

TEST_F(DeliveredSearchTest, FindsAProfileHoweverItIsTyped)
{
    // Every spelling in a group must lead to the same first entries in the same order, e.g.
    // "108x4" and "108х4,0" both start with the welded tube, then the hollow section, then the
    // seamless tube.
    const FirstEntries cases[] = {
        // Case, spaces, look-alikes, the wrong layout.
        {"20Б1", {"20Б1" + b26020, "20Б1" + bSto}},
        {"20б1", {"20Б1" + b26020, "20Б1" + bSto}},
        {"  20 Б1 ", {"20Б1" + b26020, "20Б1" + bSto}},
        {"20 б 1", {"20Б1" + b26020, "20Б1" + bSto}},
        {"20,1", {"20Б1" + b26020, "20Б1" + bSto}},
        {"40К1", {"40К1" + k26020}},
        {"40K1", {"40К1" + k26020}},
        {"40k1", {"40К1" + k26020}},
        {"40r1", {"40К1" + k26020}},
        // Separators, numbers as numbers, the equal-angle shorthand.
        {"100x100x8", {"100x100x8" + equalAngles}},
        {"100x8", {"100x100x8" + equalAngles}},
        {"100х8", {"100x100x8" + equalAngles}},
        {"100×8", {"100x100x8" + equalAngles}},
        {"100*8", {"100x100x8" + equalAngles}},
        {"100ч8", {"100x100x8" + equalAngles}},
        {"100 x 8", {"100x100x8" + equalAngles}},
        {"уголок 100x8", {"100x100x8" + equalAngles}},
        {"L100x8", {"100x100x8" + equalAngles}},
        {"L 100x8", {"100x100x8" + equalAngles}},
        {"108x4", {"108x4.0" + welded, "108.0x4.0" + chs, "108x4" + seamless}},
        {"108х4,0", {"108x4.0" + welded, "108.0x4.0" + chs, "108x4" + seamless}},
        {"труба 108x4", {"108x4.0" + welded, "108.0x4.0" + chs, "108x4" + seamless}},
        {"6,5", {"6.5" + sloped8240}},
        {"[6,5", {"6.5" + sloped8240}},
        // The sloped I-beams and channels by their signs and standard names.
        {"I20", {"20" + sloped8239}},
        {"i20", {"20" + sloped8239}},
        {"I 20", {"20" + sloped8239}},
        {"двутавр 20", {"20" + sloped8239}},
        {"ldenfdh 20", {"20" + sloped8239}},
        {"20У", {"20" + sloped8240}},
        {"20у", {"20" + sloped8240}},
        {"[20", {"20" + sloped8240}},
        {"швеллер 20", {"20" + sloped8240}},
        {"16аУ", {"16a" + sloped8240}},
        {"16а", {"16a" + sloped8240}},
        // A trailing '*' in the catalogue does not count.
        {"35ДБ1", {"35ДБ1* — Двутавры дополнительной серии по ГОСТ 26020-83"}},
        {"35дб1*", {"35ДБ1* — Двутавры дополнительной серии по ГОСТ 26020-83"}},
        // Standard words narrow.
        {"СТО 20Б1", {"20Б1" + bSto}},
        {"\xff"
         "20Б1",
         {"20Б1" + b26020, "20Б1" + bSto}},
    };
    // The "\xff" case expects the same list as "20Б1".
    expectFirst(cases);
}

// The current standards: European designations with their series letters, written with
// or without the space, in any case; a standard's number or "EN" beside a size narrows.
TEST_F(DeliveredSearchTest, FindsTheCurrentStandardsSizes)
{
    // Types of the current standards' tables, used as suffixes like those above.
    const std::string ipe = " — Двутавры IPE по EN 10365";
    const std::string hea = " — Двутавры широкополочные HEA по EN 10365";
    const std::string heb = " — Двутавры широкополочные HEB по EN 10365";
    const std::string upn = " — Швеллеры с уклоном полок UPN по EN 10365";
    const std::string enEqual = " — Уголки равнополочные по EN 10056-1";
    const std::string enUnequal = " — Уголки неравнополочные по EN 10056-1";
    const std::string b57837 = " — Двутавры нормальные (Б) по ГОСТ Р 57837-2017";
    // "30Б1" alone lists the tables in stored order, while a number of a standard, on either side
    // of the size, keeps only that standard's entry.
    const FirstEntries cases[] = {
        {"IPE 200", {"IPE 200" + ipe}},
        {"ipe200", {"IPE 200" + ipe}},
        {"HEB300", {"HEB 300" + heb}},
        {"HEB 300", {"HEB 300" + heb}},
        {"hea 100", {"HEA 100" + hea}},
        {"hea 1000", {"HEA 1000" + hea}},
        {"UPN 200", {"UPN 200" + upn}},
        {"швеллер UPN 200", {"UPN 200" + upn}},
        {"двутавр 300", {"IPE 300" + ipe, "HEA 300" + hea, "HEB 300" + heb}},
        {"30Б1 57837", {"30Б1" + b57837}},
        {"57837 30Б1", {"30Б1" + b57837}},
        {"30Б1 ГОСТ Р 57837-2017", {"30Б1" + b57837}},
        {"30Б1",
         {"30Б1 — Двутавры нормальные (Б) по ГОСТ 26020-83", "30Б1 — Двутавры нормальные (Б) по СТО АСЧМ 20-93",
          "30Б1" + b57837}},
        {"L100x100x10", {"100x100x10" + equalAngles, "L100x100x10" + enEqual}},
        {"уголок 100x10 EN", {"L100x100x10" + enEqual}},
        {"уголок 100x10 en", {"L100x100x10" + enEqual}},
        {"L100x10 EN 10056", {"L100x100x10" + enEqual}},
        {"EN L200x100x15", {"L200x100x15" + enUnequal}},
    };
    // Only the first entries are checked here; the loop that follows also checks the length of two
    // lists.
    expectFirst(cases);
    // Narrowed by the standard, nothing else comes before or after it.
    for (const char *query : {"30Б1 57837", "IPE 200"})
        EXPECT_EQ(find(query).size(), 1u) << query << ": " << ::testing::PrintToString(find(query));
}

// Family words and signs filter, not just rank. Neither "I20" nor "двутавр 20" may list a channel,
// "[20" may list no I-beam, and every entry for "уголок 100x8" must be an angle. An empty list
// would pass these loops, but the earlier test needs each of these queries to list something.
TEST_F(DeliveredSearchTest, FamilySignsKeepOtherFamiliesOut)
{
    for (const char *query : {"I20", "двутавр 20"})
        for (const std::string &entry : find(query)) {
            // Re-created for each entry, so each failure names its query.
            SCOPED_TRACE(query);
            EXPECT_EQ(entry.find("Швеллер"), std::string::npos) << entry;
        }
    for (const std::string &entry : find("[20"))
        EXPECT_EQ(entry.find("Двутавр"), std::string::npos) << entry;
    for (const std::string &entry : find("уголок 100x8"))
        EXPECT_NE(entry.find(" — Уголки"), std::string::npos) << entry;
}

// Unlike expectFirst, each case fixes the whole list and its order, within the default limit of
// 15.
TEST_F(DeliveredSearchTest, FindsStandardsByNumberAndWords)
{
    const std::string enEqual = "[Уголки равнополочные по EN 10056-1]";
    const std::string enUnequal = "[Уголки неравнополочные по EN 10056-1]";
    // The three tee standards, listed in this order by "тавр", "Тавры" and, for the last alone,
    // "тавр колонные".
    const std::string tees[] = {"[Тавры с параллельными гранями полок по ТУ 14-2-685-86]",
                                "[Тавры широкополочные по ТУ 14-2-685-86]", "[Тавры колонные по ТУ 14-2-685-86]"};
    struct Case {
        const char *query;
        std::vector<std::string> found; // the whole list
    };
    const Case cases[] = {
        {"8732", {"[Тpубы стальные бесшовные горячедеформированные по ГОСТ 8732-78]"}},
        {"ГОСТ 8732", {"[Тpубы стальные бесшовные горячедеформированные по ГОСТ 8732-78]"}},
        {"гост 8732-78", {"[Тpубы стальные бесшовные горячедеформированные по ГОСТ 8732-78]"}},
        {"26020",
         {"[Двутавры нормальные (Б) по ГОСТ 26020-83]", "[Двутавры широкополочные по ГОСТ 26020-83]",
          "[Двутавры колонные по ГОСТ 26020-83]", "[Двутавры дополнительной серии по ГОСТ 26020-83]"}},
        {"швеллер",
         {"[Швеллеры с уклоном полок по ГОСТ 8240-97]", "[Швеллеры с параллельными гранями полок по ГОСТ 8240-97]",
          "[Швеллеры гнутые из стали С235-С245 по ГОСТ 8278-83]",
          "[Швеллеры гнутые из стали С255-С375 по ГОСТ 8278-83]", "[Швеллеры с уклоном полок UPN по EN 10365]",
          "[Швеллеры с параллельными гранями полок UPE по EN 10365]"}},
        {"тавр", {tees[0], tees[1], tees[2]}},
        {"Тавры", {tees[0], tees[1], tees[2]}},
        {"тавр колонные", {tees[2]}},
        {"уголок",
         {"[Уголки равнополочные по ГОСТ 8509-93]", "[Уголки неравнополчные по ГОСТ 8510-86]", enEqual, enUnequal}},
        {"L",
         {"[Уголки равнополочные по ГОСТ 8509-93]", "[Уголки неравнополчные по ГОСТ 8510-86]", enEqual, enUnequal}},
        {"уголки равнополочные", {"[Уголки равнополочные по ГОСТ 8509-93]", enEqual}},
        {"уголок EN", {enEqual, enUnequal}},
        {"57837",
         {"[Двутавры нормальные (Б) по ГОСТ Р 57837-2017]", "[Двутавры широкополочные (Ш) по ГОСТ Р 57837-2017]",
          "[Двутавры колонные (К) по ГОСТ Р 57837-2017]", "[Двутавры свайные (С) по ГОСТ Р 57837-2017]",
          "[Двутавры дополнительной серии (ДБ) по ГОСТ Р 57837-2017]",
          "[Двутавры дополнительной серии колонные (ДК) по ГОСТ Р 57837-2017]"}},
        {"HEB", {"[Двутавры широкополочные HEB по EN 10365]"}},
        {"EN 10365 UPN", {"[Швеллеры с уклоном полок UPN по EN 10365]"}},
        // The stored text misspells it; both spellings find it (the EN table, spelt right, only
        // by the right spelling).
        {"неравнополочные", {"[Уголки неравнополчные по ГОСТ 8510-86]", enUnequal}},
        {"уголок неравнополочный", {"[Уголки неравнополчные по ГОСТ 8510-86]", enUnequal}},
        {"неравнополчные", {"[Уголки неравнополчные по ГОСТ 8510-86]"}},
        {"труба квадратного", // "квадратной" too: another ending of the same word
         {"[Гнутые замкнутые сварные профили квадратного сечения по ТУ 36-2287-80]",
          "[Трубчатые балки квадратной формы сечения по EN 10219 <РАУТАРУУККИ>]",
          "[Гнутые замкнутые сварные профили квадратного сечения по ГОСТ 30245-2003]"}},
        {"EN 10219",
         {"[Трубчатые балки круглой формы сечения по EN 10219 <РАУТАРУУККИ>]",
          "[Трубчатые балки квадратной формы сечения по EN 10219 <РАУТАРУУККИ>]",
          "[Трубчатые балки прямоугольной формы сечения по EN 10219 <РАУТАРУУККИ>]"}},
    };
    // Whole-vector equality: a missing, extra or reordered entry fails.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(find(c.query), c.found);
    }
    EXPECT_EQ(find("двутавр", 30).size(), 19u); // the standards with rows; "Двутавровые балки М" too
    // Nine entries are under the default limit of 15, so the count is not cut short.
    EXPECT_EQ(find("труба").size(), 9u);        // round, square and rectangular
}

// The whole list for "20", with a limit large enough not to cut it.
TEST_F(DeliveredSearchTest, RanksExactThenStandardsThenPrefixThenTheRest)
{
    const std::vector<Match> found = index_->find("20", 10000);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(describe(found[0]), "20" + sloped8240); // the channels are stored first
    EXPECT_EQ(describe(found[1]), "20" + sloped8239);
    EXPECT_TRUE(
        std::is_sorted(found.begin(), found.end(), [](const Match &a, const Match &b) { return a.tier < b.tier; }));
    // No entry for "20" comes by way of a layout twin.
    EXPECT_TRUE(std::none_of(found.begin(), found.end(), [](const Match &m) { return m.byTwin; }));
    for (std::size_t i = 1; i < found.size(); ++i)
        if (found[i].tier == found[i - 1].tier && found[i].kind == Match::Kind::Profile) {
            EXPECT_LT(found[i - 1].index, found[i].index); // stored order within a tier
        }
    // Counts the entries of one tier in the whole list.
    const auto count = [&](Match::Tier tier) {
        return std::count_if(found.begin(), found.end(), [&](const Match &m) { return m.tier == tier; });
    };
    // Two exact matches, the first two entries checked above.
    EXPECT_EQ(count(Match::Tier::Exact), 2);
    EXPECT_EQ(count(Match::Tier::Standard), 3); // СТО АСЧМ 20-93
    // Lower bounds only, so the exact counts may change with the catalogue.
    EXPECT_GT(count(Match::Tier::Prefix), 10);
    EXPECT_GT(count(Match::Tier::Contains), 10);
    // With limit 1 only the first entry is returned, and for "ДБ1" that must be 24ДБ1.
    EXPECT_EQ(describe(index_->find("ДБ1", 1).at(0)), "24ДБ1 — Двутавры дополнительной серии по ГОСТ 26020-83");
}

TEST_F(DeliveredSearchTest, TheTextAsTypedComesBeforeItsLayoutTwin)
{
    // "20Б" pressed in QWERTY is "20,", which reads as the number 20: its exact matches come
    // after every profile "20Б" itself begins.
    const std::vector<Match> found = index_->find("20Б", 100);
    ASSERT_GE(found.size(), 3u);
    EXPECT_EQ(describe(found[0]), "20Б1" + b26020);
    EXPECT_FALSE(found[0].byTwin);
    // The first entry that came by way of the twin.
    const auto twin = std::find_if(found.begin(), found.end(), [](const Match &m) { return m.byTwin; });
    ASSERT_NE(twin, found.end());
    EXPECT_EQ(describe(*twin), "20" + sloped8240);
    // Once the twin entries start they run to the end of the list, so none comes before a
    // typed-text match.
    EXPECT_TRUE(std::all_of(twin, found.end(), [](const Match &m) { return m.byTwin; }));
    // Standards are read from the text as typed too: "20Б" begins no word of "... 20-93".
    EXPECT_TRUE(
        std::none_of(found.begin(), found.end(), [](const Match &m) { return m.kind == Match::Kind::Standard; }));
}

// The limit caps the list exactly; "1" has more than 15 matches.
TEST_F(DeliveredSearchTest, KeepsToTheLimit)
{
    EXPECT_EQ(index_->find("1", 15).size(), 15u);
    EXPECT_EQ(index_->find("1", 1).size(), 1u);
    // A limit of zero gives an empty list, not the default.
    EXPECT_TRUE(index_->find("1", 0).empty());
}

TEST_F(DeliveredSearchTest, FindsNothingInNothingAndInGarbage)
{
    // 20000 copies of a query that alone finds entries; as one query it must find none.
    const std::string longText = [] {
        std::string t;
        for (int i = 0; i < 20000; ++i)
            t += "20Б1 ";
        return t;
    }();
    const std::string longWord(100000, '8');
    // The explicit length of 7 keeps the leading NUL byte, and with it the whole string; without
    // it the string would be empty.
    const std::string binary("\x00\x01\xff\xfe\x80 \x7f", 7);
    // Empty, blank, unknown, punctuation-only and oversized queries must all give an empty list.
    for (const std::string &query :
         {std::string(), std::string("   "), std::string("\t\n\r"), std::string("qwerty!!!"), std::string("zzzz"),
          std::string("x"), std::string("*"), std::string("..."), std::string("Wx>=500"), longText, longWord, binary}) {
        // Only the first 20 bytes label the trace, keeping the long queries out of the output.
        SCOPED_TRACE(query.substr(0, 20));
        EXPECT_EQ(find(query), std::vector<std::string>{});
    }
}

// Needs no fixture. Building an Index on a null catalogue must throw CatalogueError.
TEST(IndexTest, NeedsACatalogue)
{
    EXPECT_THROW(search::Index(nullptr, {}), catalogue::CatalogueError);
}

} // namespace
