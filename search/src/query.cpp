/*
 * Turns a search query into tokens and folds a standard's text into words comparable with them.
 * parseQuery splits the query into words and recognises profile families by a leading sign or a
 * typed stem, retrying in the other keyboard layout. Every other word gets folded forms and
 * designation keys in both layouts. standardWords folds a stored text into words, familiesOfWords
 * reads the families its stems name, and wordMatches compares one query word with one such word.
 * Family values are combined with bitwise or into an unsigned mask.
 */
#include "search/query.h"

#include <algorithm>
#include <array>
#include <utility>

#include "search/normalise.h"
#include "utf8.h"

namespace search {

namespace {

// Stems are stored folded by foldWord, so they compare byte for byte with folded words.
struct FamilyRule {
    Family family;
    std::vector<std::string> typed;      // folded beginnings of the words a user types
    std::vector<std::string> inStandard; // folded beginnings of words of the standards' texts
};

const std::vector<FamilyRule> &familyRules()
{
    // Built on the first call and kept; a function-local static is initialised once, even with
    // concurrent first calls.
    static const std::vector<FamilyRule> rules = [] {
        struct Text {
            Family family;
            std::vector<std::string_view> typed, inStandard;
        };
        // "тавр" begins "Тавры" but not "Двутавры": words are matched from their start.
        const Text texts[] = {
            {Angle, {"угол"}, {"уголк"}},
            {Channel, {"швелл"}, {"швеллер"}},
            {IBeam, {"двутавр"}, {"двутавр"}},
            {Tee, {"тавр"}, {"тавр"}},
            {Tube, {"труб"}, {"труб", "замкнут"}},
            {CSection, {"с-образ"}, {"с-образ"}},
            {ZSection, {"зет", "z-образ"}, {"зетов"}},
        };
        std::vector<FamilyRule> folded;
        for (const Text &text : texts) {
            FamilyRule rule{text.family, {}, {}};
            for (std::string_view stem : text.typed)
                rule.typed.push_back(foldWord(stem));
            for (std::string_view stem : text.inStandard)
                rule.inStandard.push_back(foldWord(stem));
            folded.push_back(std::move(rule));
        }
        return folded;
    }();
    return rules;
}

// A family sign at the start of a word: L or ∟ for angles, [ for channels, I for I-beams.
unsigned signAt(std::string_view word, std::size_t &signLength)
{
    // Only the first code point is read: forEachCodePoint cannot stop early, so later calls return
    // at once. signLength gets that code point's byte length and stays untouched for an empty
    // word.
    unsigned family = 0;
    bool first = true;
    detail::forEachCodePoint(word, [&](char32_t c, std::size_t, std::size_t length) {
        if (!first)
            return;
        first = false;
        signLength = length;
        if (c == 'L' || c == 'l' || c == 0x221F)
            family = Angle;
        else if (c == '[')
            family = Channel;
        else if (c == 'I' || c == 'i' || c == 0x0406 || c == 0x0456)
            family = IBeam;
    });
    return family;
}

bool hasDigit(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The families a word names, and what follows a sign ("20" of "I20"); 0 when it names none.
unsigned familiesNamed(std::string_view word, std::string_view &rest)
{
    // A sign counts only when nothing or a digit follows it. "L100x8" names angles with rest
    // "100x8", while "Lens" goes on to the stems.
    std::size_t signLength = 0;
    if (const unsigned sign = signAt(word, signLength)) {
        const std::string_view after = word.substr(signLength);
        if (after.empty() || (after.front() >= '0' && after.front() <= '9')) {
            rest = after;
            return sign;
        }
    }
    // Stems are tried in familyRules order, and the first one that begins the folded word wins,
    // leaving no rest. When nothing matches, rest is left as it was.
    const std::string folded = foldWord(word);
    for (const FamilyRule &rule : familyRules())
        for (const std::string &stem : rule.typed)
            if (folded.starts_with(stem)) {
                rest = {};
                return rule.family;
            }
    return 0;
}

// Both the text and its layout twin are folded and keyed, so a designation typed in the wrong
// layout can still match.
QueryToken textToken(QueryToken::Kind kind, std::string_view text)
{
    const std::string twin = layoutTwin(text);
    QueryToken token;
    token.kind = kind;
    token.word = foldWord(text);
    token.twinWord = foldWord(twin);
    token.key = designationKey(text);
    token.twinKey = designationKey(twin);
    return token;
}

} // namespace

std::vector<QueryToken> parseQuery(std::string_view utf8)
{
    std::vector<QueryToken> tokens;
    for (std::string_view word : splitWords(utf8)) {
        std::string_view rest;
        unsigned families = familiesNamed(word, rest);
        // twin is declared outside the if because rest may view into it, and it must live until
        // textToken has read rest.
        std::string twin;
        // Only a word that names no family is retried in the other layout. "Ш20" becomes "i20",
        // which names I-beams with rest "20".
        if (families == 0) {
            twin = layoutTwin(word);
            families = familiesNamed(twin, rest);
        }
        if (families != 0) {
            QueryToken family;
            family.kind = QueryToken::Kind::Family;
            family.families = families;
            tokens.push_back(std::move(family));
            // A bare sign or a family stem gives a family token alone.
            if (!rest.empty())
                tokens.push_back(textToken(QueryToken::Kind::Designation, rest));
            continue;
        }
        // Any digit makes a word a designation; otherwise it is a plain word.
        tokens.push_back(textToken(hasDigit(word) ? QueryToken::Kind::Designation : QueryToken::Kind::Word, word));
    }
    // Spaces do not matter inside a designation: a letter or two beside its numbers belongs
    // to it ("20 Б 1", "100 x 8").
    const auto isDesignation = [&](std::size_t i) {
        return i < tokens.size() && tokens[i].kind == QueryToken::Kind::Designation;
    };
    // A single pass from left to right that reads kinds it may already have changed. In "20 Б 1"
    // the "Б" joins because "20" precedes it. In "a b 20" only "b" joins, because "a" is checked
    // before "b" changes. Size counts folded bytes, one per letter.
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == QueryToken::Kind::Word && tokens[i].word.size() <= 2
            && (isDesignation(i + 1) || (i > 0 && isDesignation(i - 1))))
            tokens[i].kind = QueryToken::Kind::Designation;
    return tokens;
}

// The words must be folded to match the stems. Every rule with a stem that begins any word adds
// its family, so one text may name several; none gives 0.
unsigned familiesOfWords(const std::vector<std::string> &foldedWords)
{
    unsigned families = 0;
    for (const FamilyRule &rule : familyRules())
        for (const std::string &stem : rule.inStandard)
            for (const std::string &word : foldedWords)
                if (word.starts_with(stem))
                    families |= rule.family;
    return families;
}

std::vector<std::string> standardWords(std::string_view utf8)
{
    // Words the stored section texts misspell, and their spelling: a standard is found by
    // either, while its text stays as stored.
    static const std::pair<std::string, std::string> misspelt[] = {
        {foldWord("неравнополчные"), foldWord("неравнополочные")},
    };
    std::vector<std::string> words;
    std::string current;
    // An empty word is skipped; one is left by consecutive breaks or by characters foldWord drops.
    // A misspelt word is stored after its correct spelling, so either spelling finds the standard.
    const auto addWord = [&] {
        if (current.empty())
            return;
        for (const auto &[wrong, right] : misspelt)
            if (current == wrong)
                words.push_back(right);
        words.push_back(std::move(current));
        current.clear();
    };
    // Each code point is folded alone and appended, so a character foldWord drops, such as '/',
    // joins its neighbours instead of splitting them. Only the listed characters break words;
    // whitespace other than ' ' does not.
    detail::forEachCodePoint(utf8, [&](char32_t c, std::size_t at, std::size_t length) {
        const bool breaks = c == ' ' || c == '(' || c == ')' || c == '<' || c == '>' || c == ',' || c == '*' || c == '"'
                            || c == 0xAB || c == 0xBB;
        if (!breaks) {
            current += foldWord(utf8.substr(at, length));
            return;
        }
        addWord();
    });
    // The last word has no break after it.
    addWord();
    return words;
}

bool wordMatches(std::string_view queryWord, std::string_view standardWord)
{
    // An empty query word would be a prefix of every word.
    if (queryWord.empty())
        return false;
    if (standardWord.starts_with(queryWord))
        return true;
    const bool lettersOnly = std::none_of(queryWord.begin(), queryWord.end(),
                                          [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; });
    // Near matches apply only to letters-only words of four or more folded bytes, so numbers match
    // only as prefixes.
    if (!lettersOnly || queryWord.size() < 4)
        return false;
    // The shared start must be at least four bytes and leave at most two query bytes unmatched. A
    // query of four to six bytes needs four in common, a seven-byte one five.
    const auto [q, s] = std::mismatch(queryWord.begin(), queryWord.end(), standardWord.begin(), standardWord.end());
    const auto common = std::size_t(q - queryWord.begin());
    return common >= 4 && common + 2 >= queryWord.size();
}

} // namespace search
