// Feeds arbitrary bytes to the packet reader and to the data set, which must agree on what
// they accept, and to the filter parser. Any crash, sanitizer report or disagreement is a fault.

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/dataset.h"
#include "catalogue/packet.h"
#include "catalogue/record.h"

namespace {

// A fixed small catalogue for the filter expressions.
catalogue::CatalogueDataSet &filterTarget()
{
    // Built once. The static data set keeps reading this block across runs, so the block must live
    // as long as the set.
    static std::vector<std::byte> block = [] {
        std::vector<catalogue::ProfileRow> rows;
        for (const char *type : {"abc", "abc*", "ab", "*", "x'y"}) {
            catalogue::ProfileRow &row = rows.emplace_back();
            row.type = type;
            row.marka = "m";
            row.values.fill("0.0000");
        }
        return catalogue::writeCatalogue(rows);
    }();
    static catalogue::CatalogueDataSet set;
    // The set persists between runs and is opened only the first time; each run then replaces its
    // filter.
    if (!set.active())
        set.open(block);
    return set;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::span<const std::byte> block(reinterpret_cast<const std::byte *>(data), size);

    bool read = false;
    std::size_t rows = 0;
    try {
        const catalogue::Packet packet = catalogue::readPacket(block);
        // The reader must yield one value per field for every row.
        if (packet.values.size() != packet.rowCount * packet.fields.size())
            std::abort();
        for (const catalogue::Value &v : packet.values) {
            // Text values are views into the input; each one's bytes must lie wholly inside the
            // given block.
            if (const auto *text = std::get_if<std::string_view>(&v)) {
                const auto *first = reinterpret_cast<const std::byte *>(text->data());
                if (first < block.data() || first + text->size() > block.data() + block.size())
                    std::abort();
            }
        }
        read = true;
        rows = packet.rowCount;
    } catch (const catalogue::PacketError &) {
    }

    catalogue::CatalogueDataSet set;
    try {
        set.open(block);
        // The data set must accept exactly the blocks readPacket accepts and report the same row
        // count; opening a block the reader rejected is a disagreement.
        if (!read || set.totalCount() != rows)
            std::abort();
        // Every cell of every record is read both as text and as a number, to run each conversion
        // over arbitrary content.
        for (std::size_t r = 0; r < set.recordCount(); ++r) {
            for (std::size_t f = 0; f < set.fields().size(); ++f) {
                (void)set.text(r, f);
                (void)set.number(r, f);
            }
        }
        // The first field holds numbers, so a FilterError is expected here and is caught below.
        set.setFilter(std::string(set.fields()[0].name) + " = 'a*'");
    } catch (const catalogue::PacketError &) {
        // A PacketError from the data set after readPacket succeeded is a disagreement.
        if (read)
            std::abort();
    } catch (const catalogue::FilterError &) {
        // the first field holds numbers
    }

    catalogue::CatalogueDataSet &target = filterTarget();
    try {
        // The raw input becomes the filter text. After filtering, the record count may never
        // exceed the total.
        target.setFilter(std::string_view(reinterpret_cast<const char *>(data), size));
        if (target.recordCount() > target.totalCount())
            std::abort();
    } catch (const catalogue::FilterError &) {
    }
    return 0;
}
