/*
 * Table-driven checks of the search normalisers. designationKey turns a typed designation into one
 * Windows-1251 key. foldWord folds case and Latin look-alike letters. layoutTwin retypes text as
 * if pressed in the other keyboard layout. splitWords and parseQuery split a query and classify
 * its tokens, and wordMatches compares folded words. Each loop runs SCOPED_TRACE first, so a
 * failure names the input that broke.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/cp1251.h"
#include "search/normalise.h"
#include "search/query.h"

namespace {

using catalogue::utf8ToCp1251;
using search::designationKey;
using search::foldWord;
using search::layoutTwin;

TEST(DesignationKeyTest, WritesWhatCountsOnceOneWay)
{
    struct Case {
        const char *typed;
        const char *key; // UTF-8 here; the key holds Windows-1251 letters
    };
    // Worked examples: "108х4,0" gives "108x4", since the Cyrillic х becomes Latin x, the comma
    // becomes a point and the zero fraction falls away. "04.50" loses its leading and trailing
    // zeros, giving "4.5". "1.2.3" keeps only its first point. In "C_62x66x17.5x3" the Latin C
    // becomes Cyrillic and the underscore is dropped.
    const Case cases[] = {
        {"20Б1", "20Б1"},
        {"20б1", "20Б1"},
        {" 20 Б1 ", "20Б1"},
        {"40K1", "40К1"},
        {"40к1", "40К1"},
        {"10бт1", "10БТ1"},
        {"108x4.0", "108x4"},
        {"108х4,0", "108x4"},
        {"108X4", "108x4"},
        {"100×8", "100x8"},
        {"100*8", "100x8"},
        {"100Х8", "100x8"},
        {"6,5", "6.5"},
        {"6.50", "6.5"},
        {"04.50", "4.5"},
        {"0.0", "0"},
        {"10", "10"},
        {"100", "100"},
        {"1.", "1"},
        {".5", "5"},
        {"1.2.3", "1.23"},
        {"35ДБ1*", "35ДБ1x"},
        {"C_62x66x17.5x3", "С62x66x17.5x3"},
        {"16a", "16А"},
        {"16а", "16А"},
        {"Ёё", "ЕЕ"},
        {"", ""},
        {"   ", ""},
        {"(-_/)", ""},
        {"\xff\xfe"
         "20Б1",
         "20Б1"}, // malformed bytes are skipped
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // The expected key is converted from its UTF-8 literal, because designationKey returns
        // Windows-1251 bytes.
        EXPECT_EQ(designationKey(c.typed), utf8ToCp1251(c.key));
    }
}

TEST(DesignationKeyTest, TrailingSeparatorsDoNotCount)
{
    // Only trailing x separators are stripped. A string made of nothing else, such as "xx",
    // becomes empty.
    EXPECT_EQ(search::withoutTrailingSeparators("35x"), "35");
    EXPECT_EQ(search::withoutTrailingSeparators("100x100xx"), "100x100");
    EXPECT_EQ(search::withoutTrailingSeparators("xx"), "");
    EXPECT_EQ(search::withoutTrailingSeparators(""), "");
}

TEST(FoldWordTest, FoldsCaseAndLookAlikes)
{
    struct Case {
        const char *typed;
        const char *folded;
    };
    // "rOCT" gives "RОСТ": O, C and T have Cyrillic twins, while r has none and stays a Latin
    // capital. Brackets are dropped and the comma becomes a point, as in designationKey.
    const Case cases[] = {
        {"ГОСТ", "ГОСТ"},
        {"гост", "ГОСТ"},
        {"rOCT", "RОСТ"},
        {"Тpубы", "ТРУБЫ"},
        {"8732-78", "8732-78"},
        {"(Б)", "Б"},
        {"ABCEHKMOPTXY", "АВСЕНКМОРТХУ"},
        {"dfgijlnqrsuvwz", "DFGIJLNQRSUVWZ"},
        {"6,5", "6.5"},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(foldWord(c.typed), utf8ToCp1251(c.folded));
    }
}

TEST(LayoutTwinTest, PressesTheSameKeysInTheOtherLayout)
{
    struct Case {
        const char *typed;
        const char *twin;
    };
    // Results are compared as plain UTF-8. "20,1" gives "20б1" because the comma key carries б in
    // the other layout. The direction follows the letters: "6.5" turns its point into ю, while in
    // "20.5ч" only the Cyrillic letter changes. Capitals come back lower-case, and digits pass
    // through unchanged.
    const Case cases[] = {
        {"20,1", "20б1"},     {"40r1", "40к1"},     {"100ч8", "100x8"}, {"ldenfdh", "двутавр"}, {"Eujkjr", "Уголок"},
        {"уголок", "eujkjr"}, {"УГОЛОК", "eujkjr"}, {"20Б", "20,"},     {"[20", "х20"},         {"6.5", "6ю5"},
        {"20.5ч", "20.5x"},   {"<>", "БЮ"},         {"", ""},           {"2026", "2026"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(layoutTwin(c.typed), c.twin);
    }
}

TEST(SplitWordsTest, SplitsAtAnyWhiteSpace)
{
    using V = std::vector<std::string_view>;
    EXPECT_EQ(search::splitWords("  уголок\t100x8 "), (V{"уголок", "100x8"}));
    // A no-break space splits words just like an ASCII space.
    EXPECT_EQ(search::splitWords("20\u00a0Б1"), (V{"20", "Б1"})); // no-break space
    EXPECT_EQ(search::splitWords("   "), V{});
    // A lone malformed byte is kept as its own word rather than dropped.
    EXPECT_EQ(search::splitWords("\xff"), V{"\xff"});
}

TEST(ParseQueryTest, ReadsFamiliesDesignationsAndWords)
{
    using K = search::QueryToken::Kind;
    struct Case {
        const char *query;
        std::vector<K> kinds;
        unsigned families; // of the first token, when it names any
    };
    // "ldenfdh" is recognised through its layout twin. "20 Б 1" stays three separate designations
    // and is not joined into one.
    const Case cases[] = {
        {"уголок 100x8", {K::Family, K::Designation}, search::Angle},
        {"L100x8", {K::Family, K::Designation}, search::Angle},
        {"L", {K::Family}, search::Angle},
        {"I20", {K::Family, K::Designation}, search::IBeam},
        {"двутавр 20", {K::Family, K::Designation}, search::IBeam},
        {"ldenfdh", {K::Family}, search::IBeam}, // the twin names it
        {"[20", {K::Family, K::Designation}, search::Channel},
        {"Швеллеры", {K::Family}, search::Channel},
        {"тавр", {K::Family}, search::Tee},
        {"Трубы", {K::Family}, search::Tube},
        {"ГОСТ 8732", {K::Word, K::Designation}, 0},
        {"20 Б 1", {K::Designation, K::Designation, K::Designation}, 0},
        {"Latin", {K::Word}, 0},
        {"", {}, 0},
        {" \t ", {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query);
        const auto tokens = search::parseQuery(c.query);
        std::vector<K> kinds;
        for (const auto &t : tokens)
            kinds.push_back(t.kind);
        EXPECT_EQ(kinds, c.kinds);
        // Families are checked only when the first token is a Family, so the 0 entries are never
        // compared.
        if (!tokens.empty() && tokens.front().kind == K::Family) {
            EXPECT_EQ(tokens.front().families, c.families);
        }
    }
}

TEST(WordMatchesTest, PrefixOrAnotherEnding)
{
    struct Case {
        const char *query;
        const char *word;
        bool matches;
    };
    // A query matches as a prefix or as the same stem with another ending. Extra letters
    // ("уголокккк"), a different digit ("8731"), or a short mismatch ("ту") fail. An empty query
    // matches nothing.
    const Case cases[] = {
        {"8732", "8732-78", true},
        {"873", "8732-78", true},
        {"8731", "8732-78", false},
        {"26021", "26020-83", false},
        {"равнополочный", "равнополочные", true},
        {"уголок", "уголки", true},
        {"уголокккк", "уголки", false},
        {"угол", "уголки", true},
        {"гост", "гост", true},
        {"ту", "тавры", false},
        {"", "гост", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.query) + " / " + c.word);
        // Both sides are folded first, because wordMatches compares folded words.
        EXPECT_EQ(search::wordMatches(foldWord(c.query), foldWord(c.word)), c.matches);
    }
}

} // namespace
