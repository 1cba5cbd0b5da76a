#include "search/index.h"

#include <algorithm>
#include <unordered_map>

#include "catalogue/cp1251.h"
#include "search/normalise.h"
#include "search/query.h"

namespace search {

struct Index::Section {
    std::vector<std::string> words; // folded
    unsigned families = 0;
};

struct Index::Built {
    std::vector<Section> sections; // the standards, in their order, then sections of no standard
    // Every row's keys, in stored order: its designation's key, then its other names.
    std::string keyText;
    struct Key {
        std::uint32_t offset;
        std::uint32_t length;
        std::uint32_t row;
        std::uint32_t section;
    };
    std::vector<Key> keys;

    std::string_view key(const Key &k) const { return std::string_view(keyText).substr(k.offset, k.length); }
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

// How a key compares with a query's designation key q (exact: q without its trailing
// separators); Contains is the worst tier, so no match at all is reported past it.
constexpr int noMatch = int(Tier::Contains) + 1;

int compare(std::string_view key, std::string_view q, std::string_view exact)
{
    if (key == exact)
        return int(Tier::Exact);
    if (key.size() < q.size())
        return noMatch;
    if (key.starts_with(q))
        return int(Tier::Prefix);
    if (key.find(q, 1) != std::string_view::npos)
        return int(Tier::Contains);
    return noMatch;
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
            b->keys.push_back({std::uint32_t(b->keyText.size()), std::uint32_t(key.size()), std::uint32_t(row), section});
            b->keyText += key;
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
            if (section.families & Angle)
                addKey(equalLegShorthand(key), row, id);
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

    // Profiles, tier by tier, in stored order.
    std::vector<Match> tiers[noMatch]; // indexed by Tier; Standard unused
    const std::string_view exact = withoutTrailingSeparators(key);
    const std::string_view twinExact = withoutTrailingSeparators(twinKey);
    const bool withTwin = twinKey != key && !twinExact.empty();
    if (!exact.empty() || withTwin) {
        std::size_t row = static_cast<std::size_t>(-1);
        int best = noMatch;
        const auto flush = [&] {
            if (best < noMatch && tiers[best].size() < limit)
                tiers[best].push_back({Match::Kind::Profile, Tier(best), row});
        };
        for (const Built::Key &k : b.keys) {
            if (!allowed[k.section])
                continue;
            if (k.row != row) {
                flush();
                row = k.row;
                best = noMatch;
            }
            const std::string_view text = b.key(k);
            if (!exact.empty())
                best = std::min(best, compare(text, key, exact));
            if (withTwin)
                best = std::min(best, compare(text, twinKey, twinExact));
        }
        flush();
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
    for (const Tier t : {Tier::Prefix, Tier::Contains})
        for (const Match &m : tiers[int(t)]) {
            if (result.size() >= limit)
                break;
            result.push_back(m);
        }
    if (result.size() > limit)
        result.resize(limit);
    return result;
}

} // namespace search
