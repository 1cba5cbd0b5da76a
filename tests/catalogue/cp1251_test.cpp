#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/cp1251.h"

namespace {

using catalogue::cp1251ToUtf8;
using catalogue::firstUnconvertible;
using catalogue::utf8ToCp1251;

struct Pair {
    const char *utf8;
    const char *cp1251;
};

// The characters the catalogue uses, and a few neighbours in the table's irregular part.
const Pair kPairs[] = {
    {"Тpубы", "\xD2\x70\xF3\xE1\xFB"}, // Latin p between Cyrillic letters
    {"Трубы", "\xD2\xF0\xF3\xE1\xFB"},
    {"45БТ’1", "45\xC1\xD2\x92"
               "1"}, // right single quotation mark
    {"<РАУТАРУУККИ>", "<\xD0\xC0\xD3\xD2\xC0\xD0\xD3\xD3\xCA\xCA\xC8>"},
    {"ГОСТ 19425-74*", "\xC3\xCE\xD1\xD2 19425-74*"},
    {"«»", "\xAB\xBB"},
    {"АЯаяЁё", "\xC0\xDF\xE0\xFF\xA8\xB8"},
    {"№€‚ЂЏџ", "\xB9\x88\x82\x80\x8F\x9F"},
    {"ҐґІіЇїЄє", "\xA5\xB4\xB2\xB3\xAF\xBF\xAA\xBA"},
    {"\xC2\xA0\xC2\xAD", "\xA0\xAD"}, // no-break space, soft hyphen
    {"20x20x3 C_62", "20x20x3 C_62"},
};

TEST(Cp1251, KnownCharactersConvertBothWays)
{
    for (const Pair &p : kPairs) {
        EXPECT_EQ(utf8ToCp1251(p.utf8), p.cp1251) << p.utf8;
        EXPECT_EQ(cp1251ToUtf8(p.cp1251), p.utf8) << p.utf8;
        EXPECT_EQ(firstUnconvertible(p.utf8), std::string_view::npos) << p.utf8;
    }
}

TEST(Cp1251, EveryDefinedByteSurvivesTheRoundTrip)
{
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        const std::string utf8 = cp1251ToUtf8(one);
        if (b == 0x98) {
            EXPECT_EQ(utf8, "\xEF\xBF\xBD"); // U+FFFD
            EXPECT_EQ(utf8ToCp1251(utf8), "?");
            continue;
        }
        EXPECT_EQ(utf8ToCp1251(utf8), one) << "byte " << b;
    }
}

TEST(Cp1251, DistinctBytesGiveDistinctCharacters)
{
    std::set<std::string> seen;
    for (int b = 0; b < 256; ++b)
        EXPECT_TRUE(seen.insert(cp1251ToUtf8(std::string(1, static_cast<char>(b)))).second) << "byte " << b;
}

TEST(Cp1251, WhatCannotConvertBecomesAQuestionMark)
{
    struct Case {
        const char *utf8;
        const char *cp1251;
        std::size_t firstBad;
    };
    const Case cases[] = {
        {"a中b", "a?b", 1},             // not in the code page
        {"x\xF0\x9F\x99\x82", "x?", 1}, // outside the basic plane
        {"\xC3", "?", 0},               // truncated sequence
        {"\xC0\xAF", "??", 0},          // overlong encoding of '/'
        {"\xED\xA0\x80", "???", 0},     // a surrogate
        {"ok\xFF", "ok?", 2},           // not a lead byte
        {"\xD0\x90\x80", "\xC0?", 2},   // a stray continuation byte
    };
    for (const Case &c : cases) {
        EXPECT_EQ(utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
        EXPECT_EQ(firstUnconvertible(c.utf8), c.firstBad) << c.utf8;
    }
}

} // namespace
