// Feeds arbitrary bytes, as typed text, to the search: the normaliser, the layout twin, the
// query parser and the index over a sample of the delivered catalogue (every standard, a
// few rows of each, so that a run stays quick). Any crash, sanitizer report or broken
// promise of the result (its length, its order, its indices) is a fault.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "catalogue/delivered.h"
#include "catalogue/packet.h"
#include "catalogue/record.h"
#include "search/index.h"
#include "search/normalise.h"
#include "search/query.h"

namespace {

// The first rows of every section of the delivered catalogue, and every 50th row.
const std::vector<std::byte> &sampleBlock()
{
    static const std::vector<std::byte> block = [] {
        const catalogue::Catalogue delivered(catalogue::deliveredBlock());
        const auto type = std::size_t(delivered.fieldIndex("Type"));
        std::vector<std::vector<catalogue::Value>> rows;
        for (std::size_t row = 0; row < delivered.rowCount(); ++row) {
            const bool first = row == 0 || delivered.text(row, type) != delivered.text(row - 1, type);
            if (!first && row % 50 != 0)
                continue;
            std::vector<catalogue::Value> values{double(rows.size() + 1)};
            for (std::size_t field = 1; field < delivered.fields().size(); ++field)
                values.emplace_back(delivered.text(row, field)); // views into the delivered block
            rows.push_back(std::move(values));
        }
        return catalogue::writePacket(catalogue::profileFieldDescriptors(), catalogue::catalogueProperties(), rows);
    }();
    return block;
}

const search::Index &sampleIndex()
{
    static const search::Index index = [] {
        auto store = std::make_shared<const catalogue::Catalogue>(sampleBlock());
        std::vector<std::string> standards;
        const auto type = std::size_t(store->fieldIndex("Type"));
        for (std::size_t row = 0; row < store->rowCount(); ++row)
            if (standards.empty() || standards.back() != store->text(row, type))
                standards.emplace_back(store->text(row, type));
        return search::Index(store, std::move(standards));
    }();
    return index;
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    const std::string key = search::designationKey(text);
    require(key.find(' ') == std::string::npos);
    require(search::withoutTrailingSeparators(key).size() <= key.size());
    search::foldWord(text);
    // The twin is well-formed UTF-8 whatever came in, and has a twin of its own.
    const std::string twin = search::layoutTwin(text);
    search::layoutTwin(twin);
    for (std::string_view word : search::splitWords(text))
        require(!word.empty() && word.data() >= text.data() && word.data() + word.size() <= text.data() + text.size());
    search::parseQuery(text);

    const search::Index &index = sampleIndex();
    const std::size_t limit = size % 20;
    const std::vector<search::Match> found = index.find(text, limit);
    require(found.size() <= limit);
    for (std::size_t i = 0; i < found.size(); ++i) {
        const search::Match &m = found[i];
        require(m.kind == search::Match::Kind::Standard ? m.index < index.standards().size()
                                                        : m.index < index.store().rowCount());
        require((m.kind == search::Match::Kind::Standard) == (m.tier == search::Match::Tier::Standard));
        require(!m.byTwin || m.kind == search::Match::Kind::Profile);
        require(i == 0 || std::pair(found[i - 1].byTwin, found[i - 1].tier) <= std::pair(m.byTwin, m.tier));
    }
    return 0;
}
