/*
 * Turns free text into forms that search can compare. foldWord and designationKey reduce UTF-8 to
 * one byte per kept symbol, with letters upper-cased and Latin look-alikes merged into their
 * Cyrillic bytes, so 'A' and 'а' compare equal. designationKey also writes numbers canonically and
 * marks separators as 'x'. layoutTwin retypes text as if the other keyboard layout had been
 * active, and splitWords cuts text at whitespace. All of them read input through forEachCodePoint,
 * so a malformed byte arrives as U+FFFD.
 */
#include "search/normalise.h"

#include <array>
#include <utility>

#include "utf8.h"

namespace search {

namespace {

using detail::forEachCodePoint;

constexpr bool isDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}
constexpr bool isCyrillic(char32_t c)
{
    return c >= 0x0400 && c <= 0x04FF;
}

constexpr bool isSpace(char32_t c)
{
    // The ASCII control range covers tab through carriage return, so splitWords also breaks at
    // line ends.
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F
           || c == 0x205F || c == 0x3000;
}

constexpr bool isSeparator(char32_t c)
{
    // designationKey turns any of these into 'x', so 100x8 and 100*8 give one key.
    return c == 'x' || c == 'X' || c == 0x0445 || c == 0x0425 || c == 0x00D7 || c == '*' || c == 0x2715 || c == 0x2716;
}

// The folded byte of a letter; 0 for anything else.
unsigned char foldLetter(char32_t c)
{
    // Lower-case Latin is raised first so both cases reach the look-alike table: 'c' becomes 'C'
    // and then 0xD1.
    if (c >= 'a' && c <= 'z')
        c -= 'a' - 'A';
    if (c >= 'A' && c <= 'Z') {
        // Latin capitals that look like Cyrillic ones become those (Windows-1251 bytes).
        static constexpr std::pair<char, unsigned char> lookAlikes[] = {
            {'A', 0xC0}, {'B', 0xC2}, {'C', 0xD1}, {'E', 0xC5}, {'H', 0xCD}, {'K', 0xCA},
            {'M', 0xCC}, {'O', 0xCE}, {'P', 0xD0}, {'T', 0xD2}, {'X', 0xD5}, {'Y', 0xD3},
        };
        for (const auto &[latin, cyrillic] : lookAlikes)
            if (latin == char(c))
                return cyrillic;
        // A Latin capital with no look-alike keeps its ASCII code, which is below 0x80 and so
        // never collides with a Cyrillic byte.
        return static_cast<unsigned char>(c);
    }
    // Lower-case Cyrillic moves to its capital, and the 32 capitals then map in order onto
    // 0xC0–0xDF: 0x0431 becomes 0x0411 and then 0xC1.
    if (c >= 0x0430 && c <= 0x044F)
        c -= 0x20;
    if (c >= 0x0410 && c <= 0x042F)
        return static_cast<unsigned char>(0xC0 + (c - 0x0410));
    if (c == 0x0401 || c == 0x0451) // Ё
        return 0xC5;
    if (c == 0x0406 || c == 0x0456) // the Ukrainian І looks like the Latin I
        return 'I';
    // Zero means "not a letter", which is why callers can test the result directly in a condition.
    return 0;
}

// Keys of the two layouts, position for position.
constexpr std::u32string_view qwerty = U"qwertyuiop[]asdfghjkl;'zxcvbnm,./`QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>?~";
constexpr std::u32string_view jcuken = U"йцукенгшщзхъфывапролджэячсмитьбю.ёЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,Ё";
// layoutTwin indexes one table with a position found in the other, so they must stay the same
// length.
static_assert(qwerty.size() == jcuken.size());

// Writes a number's digits and point canonically: no leading zeros before the point, no
// trailing zeros after it, no point without a fraction.
void appendNumber(std::string &out, std::string_view whole, std::string_view fraction)
{
    // At least one digit is kept, so "000" becomes "0" rather than empty. Whole "08" with fraction
    // "50" is written "8.5".
    while (whole.size() > 1 && whole.front() == '0')
        whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    // The "0" fallback covers an empty whole part; designationKey always passes at least one
    // digit.
    out += whole.empty() ? std::string_view("0") : whole;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
}

} // namespace

// Keeps digits, points and hyphens, turns a comma into a point and a letter into its folded byte,
// and drops everything else, spaces included. The result need not be valid UTF-8.
std::string foldWord(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    forEachCodePoint(utf8, [&](char32_t c, std::size_t, std::size_t) {
        if (isDigit(c) || c == '.' || c == '-')
            out += char(c);
        else if (c == ',')
            out += '.';
        else if (const unsigned char letter = foldLetter(c))
            out += char(letter);
    });
    return out;
}

std::string designationKey(std::string_view utf8)
{
    // First the symbols that count: digits, points, separators, letters.
    std::string symbols;
    symbols.reserve(utf8.size());
    // Unlike foldWord, this drops hyphens. The separator test comes before foldLetter, or 'X'
    // would fold to its look-alike byte. Because foldLetter only returns capitals and high bytes,
    // a lower-case 'x' in the key always stands for a separator.
    forEachCodePoint(utf8, [&](char32_t c, std::size_t, std::size_t) {
        if (isDigit(c) || c == '.')
            symbols += char(c);
        else if (c == ',')
            symbols += '.';
        else if (isSeparator(c))
            symbols += 'x';
        else if (const unsigned char letter = foldLetter(c))
            symbols += char(letter);
    });

    // Then the numbers written canonically; a point counts only between digits.
    std::string key;
    key.reserve(symbols.size());
    std::size_t i = 0;
    const auto digitAt = [&](std::size_t k) { return k < symbols.size() && symbols[k] >= '0' && symbols[k] <= '9'; };
    while (i < symbols.size()) {
        // A point not taken as a fraction is dropped here: "5." gives "5" and ".5" gives "5".
        if (!digitAt(i)) {
            if (symbols[i] != '.')
                key += symbols[i];
            ++i;
            continue;
        }
        const std::size_t wholeStart = i;
        while (digitAt(i))
            ++i;
        const std::string_view whole(symbols.data() + wholeStart, i - wholeStart);
        std::string_view fraction;
        // The point is taken only when a digit follows. "8.x" writes 8, drops the point on the
        // next round and gives "8x".
        if (i < symbols.size() && symbols[i] == '.' && digitAt(i + 1)) {
            const std::size_t fractionStart = ++i;
            while (digitAt(i))
                ++i;
            fraction = std::string_view(symbols.data() + fractionStart, i - fractionStart);
        }
        // Worked through: "100 x 08,50" gives symbols "100x08.50" and then key "100x8.5".
        appendNumber(key, whole, fraction);
    }
    return key;
}

// "100x" and "100" then compare equal. The result views key, which must outlive it.
std::string_view withoutTrailingSeparators(std::string_view key)
{
    while (!key.empty() && key.back() == 'x')
        key.remove_suffix(1);
    return key;
}

// The first pass fixes the direction for the whole text. If any code point is Cyrillic, Cyrillic
// letters map to their QWERTY keys; otherwise QWERTY characters map to ЙЦУКЕН letters. Characters
// in neither table pass through.
std::string layoutTwin(std::string_view utf8)
{
    bool cyrillic = false;
    forEachCodePoint(utf8, [&](char32_t c, std::size_t, std::size_t) { cyrillic = cyrillic || isCyrillic(c); });
    std::string out;
    // Each ASCII character may become a two-byte Cyrillic one.
    out.reserve(utf8.size() * 2);
    forEachCodePoint(utf8, [&](char32_t c, std::size_t, std::size_t) {
        if (cyrillic) {
            // Letters only: a point typed in ЙЦУКЕН is meant as a point. A capital is its key
            // unshifted ("Б" is ",", not "<"): in QWERTY those keys are punctuation.
            if (c >= 0x0410 && c <= 0x042F)
                c += 0x20;
            else if (c == 0x0401)
                c = 0x0451;
            // Only Cyrillic code points are looked up, so a point or comma, which the ЙЦУКЕН table
            // also holds, stays as typed. For example, 'ш' sits at index 7, where QWERTY has 'i'.
            const std::size_t at = isCyrillic(c) ? jcuken.find(c) : std::u32string_view::npos;
            detail::appendUtf8(out, at == std::u32string_view::npos ? c : qwerty[at]);
        } else {
            const std::size_t at = qwerty.find(c);
            detail::appendUtf8(out, at == std::u32string_view::npos ? c : jcuken[at]);
        }
    });
    return out;
}

// Returns views into utf8, which must outlive them. Runs of whitespace give no empty words, and
// empty input gives none.
std::vector<std::string_view> splitWords(std::string_view utf8)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    bool inWord = false;
    forEachCodePoint(utf8, [&](char32_t c, std::size_t at, std::size_t) {
        const bool space = isSpace(c);
        // A word ends where the first whitespace after it starts, at byte offset at.
        if (space && inWord)
            words.push_back(utf8.substr(start, at - start));
        else if (!space && !inWord)
            start = at;
        inWord = !space;
    });
    // A word that runs to the end of the text has no whitespace to close it.
    if (inWord)
        words.push_back(utf8.substr(start));
    return words;
}

} // namespace search
