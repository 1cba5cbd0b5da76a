#include "search/index.h"

#include <algorithm>
#include <unordered_map>

#include "catalogue/cp1251.h"
#include "search/normalise.h"
#include "search/query.h"

namespace search {

struct Index::Section {
    std::vector<std::string> words;       // folded
    std::vector<std::string> namingWords; // those that name a standard's number: "ГОСТ", "EN", "Р"
    unsigned families = 0;
};

struct Index::Built {
    std::vector<Section> sections; // the standards, in their order, then sections of no standard
    // Every row's keys, in stored order (its designation's key, then its other names), in one
    // text, each followed by a line feed, which no query key holds: one find() over the text
    // visits every key.
    std::string keyText;
    struct Key {
        std::uint32_t offset;
        std::uint32_t length;
        std::uint32_t row;
        std::uint32_t section;
    };
    std::vector<Key> keys;
    std::vector<std::uint32_t> keyAt; // per byte of keyText: the key it belongs to
};

namespace {

using Tier = Match::Tier;

// "100x100x8" gives "100x8": the equal leg written once.
std::string equalLegShorthand(std::string_view key)
{
    const std::size_t first = key.find('x');
    if (first == std::string_view::npos)
        return {};
    const std::size_t second = key.find('x', first + 1);
    if (second == std::string_view::npos || key.find('x', second + 1) != std::string_view::npos)
        return {};
    const std::string_view leg = key.substr(0, first);
    if (leg.empty() || leg != key.substr(first + 1, second - first - 1) || second + 1 == key.size())
        return {};
    return std::string(leg) + std::string(key.substr(second));
}

// "IPE200" of the section "Двутавры IPE по EN 10365" gives "200": the series, which the
// standard's text names, left out; "L100x100x10" of an angle section gives "100x100x10".
std::string withoutSeries(std::string_view key, const std::vector<std::string> &words, bool angle)
{
    const std::size_t digit = key.find_first_of("0123456789");
    if (digit == 0 || digit == std::string_view::npos)
        return {};
    const std::string_view series = key.substr(0, digit);
    if ((angle && series == "L") || std::find(words.begin(), words.end(), series) != words.end())
        return std::string(key.substr(digit));
    return {};
}

bool hasDigit(std::string_view text)
{
    return text.find_first_of("0123456789") != std::string_view::npos;
}

// Digits (and '-') only, at least four: the number of a standard ("57837", "8732-78").
bool looksLikeStandardNumber(std::string_view word)
{
    return word.size() >= 4 && word.find_first_not_of("0123456789-") == std::string_view::npos;
}

bool fitsAnyWord(const QueryToken &token, const std::vector<std::string> &words)
{
    return std::any_of(words.begin(), words.end(), [&](const std::string &w) {
        return wordMatches(token.word, w) || wordMatches(token.twinWord, w);
    });
}

// A designation token fits a standard only by the start of one of its words ("8732").
bool beginsAnyWord(const QueryToken &token, const std::vector<std::string> &words)
{
    return std::any_of(words.begin(), words.end(), [&](const std::string &w) {
        return (!token.word.empty() && w.starts_with(token.word))
               || (!token.twinWord.empty() && w.starts_with(token.twinWord));
    });
}

constexpr int noMatch = int(Tier::Contains) + 1;

// Lowers best[row] to the tier of every key holding q that the allowed sections own: Exact
// for a key equal to exact (q without its trailing separators), Prefix for one beginning
// with q, Contains for the rest.
void scan(const Index::Built &b, std::string_view q, std::string_view exact, const std::vector<char> &allowed,
          std::vector<std::uint8_t> &best)
{
    const std::string_view text(b.keyText);
    const auto lower = [&](std::size_t at, int tier) {
        const Index::Built::Key &k = b.keys[b.keyAt[at]];
        if (allowed[k.section] && tier < best[k.row])
            best[k.row] = std::uint8_t(tier);
    };
    for (std::size_t at = text.find(q); at != std::string_view::npos; at = text.find(q, at + 1)) {
        const Index::Built::Key &k = b.keys[b.keyAt[at]];
        lower(at, at != k.offset             ? int(Tier::Contains)
                  : k.length == exact.size() ? int(Tier::Exact)
                                             : int(Tier::Prefix));
    }
    if (exact.size() < q.size()) // keys never end in a separator: the equal ones hold exact only
        for (std::size_t at = text.find(exact); at != std::string_view::npos; at = text.find(exact, at + 1)) {
            const Index::Built::Key &k = b.keys[b.keyAt[at]];
            if (at == k.offset && k.length == exact.size())
                lower(at, int(Tier::Exact));
        }
}

} // namespace

Index::Index(std::shared_ptr<const catalogue::Catalogue> store, std::vector<std::string> standards)
    : store_(std::move(store)), standards_(std::move(standards))
{
    if (!store_)
        throw catalogue::CatalogueError("search: no catalogue to index");
}

Index::~Index() = default;

const Index::Built &Index::built() const
{
    std::call_once(once_, [this] {
        auto b = std::make_unique<Built>();
        std::unordered_map<std::string, std::uint32_t> sectionOf;
        const auto addSection = [&](const std::string &cp1251) {
            Section section;
            section.words = standardWords(catalogue::cp1251ToUtf8(cp1251));
            for (std::size_t w = 0; w + 1 < section.words.size(); ++w)
                if (!hasDigit(section.words[w]) && section.words[w + 1].front() >= '0'
                    && section.words[w + 1].front() <= '9')
                    section.namingWords.push_back(section.words[w]);
            section.families = familiesOfWords(section.words);
            b->sections.push_back(std::move(section));
            return std::uint32_t(b->sections.size() - 1);
        };
        for (const std::string &text : standards_)
            sectionOf.emplace(text, addSection(text)); // a repeated text keeps its first place

        const catalogue::Catalogue &store = *store_;
        const int typeField = store.fieldIndex("Type");
        const int markaField = store.fieldIndex("Marka");
        if (typeField < 0 || markaField < 0)
            throw catalogue::CatalogueError("search: the catalogue has no Type or Marka field");
        const std::string sloped = foldWord("уклон");
        const std::string slopedMark = foldWord("У");
        const auto addKey = [&](std::string_view key, std::size_t row, std::uint32_t section) {
            if (key.empty())
                return;
            b->keys.push_back(
                {std::uint32_t(b->keyText.size()), std::uint32_t(key.size()), std::uint32_t(row), section});
            b->keyText += key;
            b->keyText += '\n';
            b->keyAt.resize(b->keyText.size(), std::uint32_t(b->keys.size() - 1));
        };
        for (std::size_t row = 0; row < store.rowCount(); ++row) {
            const std::string type(store.text(row, std::size_t(typeField)));
            auto found = sectionOf.find(type);
            if (found == sectionOf.end())
                found = sectionOf.emplace(type, addSection(type)).first;
            const std::uint32_t id = found->second;
            const Section &section = b->sections[id];
            const std::string key(withoutTrailingSeparators(
                designationKey(catalogue::cp1251ToUtf8(store.text(row, std::size_t(markaField))))));
            addKey(key, row, id);
            const std::string bare = withoutSeries(key, section.words, section.families & Angle);
            addKey(bare, row, id);
            if (section.families & Angle)
                addKey(equalLegShorthand(bare.empty() ? key : bare), row, id);
            // The sloped channels are "20У" in the standard, "20" in the catalogue.
            const bool slopedChannel = (section.families & Channel)
                                       && std::any_of(section.words.begin(), section.words.end(),
                                                      [&](const std::string &w) { return w.starts_with(sloped); });
            if (slopedChannel && !key.empty())
                addKey(key + slopedMark, row, id);
        }
        built_ = std::move(b);
    });
    return *built_;
}

std::vector<Match> Index::find(std::string_view utf8Query, std::size_t limit) const
{
    std::vector<QueryToken> tokens = parseQuery(utf8Query);
    if (tokens.empty() || limit == 0)
        return {};
    const Built &b = built();

    // Beside a designation, a short word that names a standard's number ("EN", "ТУ") and a
    // standard's number ("57837") narrow to the standards, as they do alone.
    const auto designations = std::count_if(
        tokens.begin(), tokens.end(), [](const QueryToken &t) { return t.kind == QueryToken::Kind::Designation; });
    for (QueryToken &token : tokens) {
        if (token.kind != QueryToken::Kind::Designation)
            continue;
        const bool namesStandard =
            !hasDigit(token.word) && std::any_of(b.sections.begin(), b.sections.end(), [&](const Section &s) {
                return std::find(s.namingWords.begin(), s.namingWords.end(), token.word) != s.namingWords.end();
            });
        const bool standardNumber = designations > 1 && looksLikeStandardNumber(token.word)
                                    && std::any_of(b.sections.begin(), b.sections.end(),
                                                   [&](const Section &s) { return beginsAnyWord(token, s.words); });
        if (namesStandard || standardNumber)
            token.kind = QueryToken::Kind::Word;
    }

    // A word that fits no standard is part of a designation ("ДБ").
    for (QueryToken &token : tokens)
        if (token.kind == QueryToken::Kind::Word
            && std::none_of(b.sections.begin(), b.sections.end(),
                            [&](const Section &s) { return fitsAnyWord(token, s.words); }))
            token.kind = QueryToken::Kind::Designation;

    std::string key, twinKey;
    for (const QueryToken &token : tokens)
        if (token.kind == QueryToken::Kind::Designation) {
            key += token.key;
            twinKey += token.twinKey;
        }

    // The sections the family words and other words leave.
    std::vector<char> allowed(b.sections.size(), 1);
    for (std::size_t s = 0; s < b.sections.size(); ++s)
        for (const QueryToken &token : tokens)
            if ((token.kind == QueryToken::Kind::Family && !(token.families & b.sections[s].families))
                || (token.kind == QueryToken::Kind::Word && !fitsAnyWord(token, b.sections[s].words))) {
                allowed[s] = 0;
                break;
            }

    // Profiles, tier by tier, in stored order; what only the layout twin finds comes after
    // everything the text as typed finds.
    std::vector<Match> tiers[noMatch], twinTiers[noMatch]; // indexed by Tier; Standard unused
    const std::string_view exact = withoutTrailingSeparators(key);
    const std::string_view twinExact = withoutTrailingSeparators(twinKey);
    const bool withKey = !exact.empty();
    const bool withTwin = twinKey != key && !twinExact.empty();
    if (withKey || withTwin) {
        std::vector<std::uint8_t> best(store_->rowCount(), std::uint8_t(noMatch));
        std::vector<std::uint8_t> twinBest(withTwin ? best.size() : 0, std::uint8_t(noMatch));
        if (withKey)
            scan(b, key, exact, allowed, best);
        if (withTwin)
            scan(b, twinKey, twinExact, allowed, twinBest);
        for (std::size_t row = 0; row < best.size(); ++row) {
            std::vector<Match> *into = tiers;
            int tier = best[row];
            const bool byTwin = tier == noMatch && withTwin;
            if (byTwin) {
                into = twinTiers;
                tier = twinBest[row];
            }
            if (tier < noMatch && into[tier].size() < limit)
                into[tier].push_back({Match::Kind::Profile, Tier(tier), row, byTwin});
        }
    }

    std::vector<Match> result = std::move(tiers[0]);
    for (std::size_t s = 0; s < standards_.size() && result.size() < limit; ++s) {
        if (!allowed[s])
            continue;
        bool fits = false; // some word must have said something about this standard
        bool failed = false;
        for (const QueryToken &token : tokens) {
            if (token.kind != QueryToken::Kind::Designation) {
                fits = true;
                continue;
            }
            if (token.word.empty() && token.twinWord.empty())
                continue;
            if (!beginsAnyWord(token, b.sections[s].words)) {
                failed = true;
                break;
            }
            fits = true;
        }
        if (fits && !failed)
            result.push_back({Match::Kind::Standard, Tier::Standard, s});
    }
    for (const std::vector<Match> *group :
         {&tiers[int(Tier::Prefix)], &tiers[int(Tier::Contains)], &twinTiers[int(Tier::Exact)],
          &twinTiers[int(Tier::Prefix)], &twinTiers[int(Tier::Contains)]})
        for (const Match &m : *group) {
            if (result.size() >= limit)
                break;
            result.push_back(m);
        }
    if (result.size() > limit)
        result.resize(limit);
    return result;
}

} // namespace search
