// Opening and filtering the catalogue, each beside its floor: the least work that touches
// the same bytes (a plain pass over the rows; a bare loop comparing every Type).

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "catalogue/cp1251.h"
#include "catalogue/dataset.h"
#include "catalogue/packet.h"
#include "catalogue/record.h"

namespace {

constexpr std::size_t kRows = 4400;
constexpr std::size_t kSections = 32;

// Section texts as long as the catalogue's (37 to 74 characters), in Windows-1251.
std::string sectionText(std::size_t i)
{
    std::string t = catalogue::utf8ToCp1251("Гнутые замкнутые сварные профили прямоугольного сечения по ГОСТ ");
    t += std::to_string(30245 + i);
    t.resize(37 + (i * 7) % 38, 'x');
    return t;
}

struct Catalogue {
    std::vector<std::byte> block;
    std::string filterA, filterB, typeA;

    Catalogue()
    {
        std::vector<catalogue::ProfileRow> rows(kRows);
        for (std::size_t r = 0; r < kRows; ++r) {
            rows[r].type = sectionText(r * kSections / kRows);
            rows[r].marka = std::to_string(100 + r) + "x100x10";
            for (std::size_t v = 0; v < rows[r].values.size(); ++v)
                rows[r].values[v] = std::to_string((r * 31 + (v + 3) * 7) % 1000) + ".25";
        }
        block = catalogue::writeCatalogue(rows);
        typeA = sectionText(17);
        filterA = "Type = '" + typeA + "'";
        filterB = "Type = '" + sectionText(18) + "'";
    }
};

const Catalogue &data()
{
    static const Catalogue c;
    return c;
}

std::uint16_t get16(const std::byte *p)
{
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(p[0]) | std::to_integer<unsigned>(p[1]) << 8);
}

void BM_OpenFloor(benchmark::State &state)
{
    const auto &block = data().block;
    for (auto _ : state) {
        // One pass: skip the header by its first-row offset, then every row's statuses, its
        // number and its 21 length-prefixed texts.
        const std::byte *p = block.data() + 4 + get16(block.data() + 4 + 22);
        std::size_t sum = 0;
        for (std::size_t r = 0; r < kRows; ++r) {
            p += 7 + 8;
            for (int f = 0; f < 21; ++f) {
                const auto n = std::to_integer<std::size_t>(*p);
                sum += n;
                p += 1 + n;
            }
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(p);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_OpenFloor);

void BM_Open(benchmark::State &state)
{
    const auto &block = data().block;
    for (auto _ : state) {
        catalogue::CatalogueDataSet set;
        set.open(block);
        benchmark::DoNotOptimize(set.recordCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_Open);

void BM_FilterFloor(benchmark::State &state)
{
    const catalogue::Packet packet = catalogue::readPacket(data().block);
    std::vector<std::string_view> types;
    for (std::size_t r = 0; r < packet.rowCount; ++r)
        types.push_back(std::get<std::string_view>(packet.at(r, 1)));
    const std::string_view want = data().typeA;
    for (auto _ : state) {
        std::size_t n = 0;
        for (const std::string_view t : types)
            n += t == want;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_FilterFloor);

// Alternates between two sections, so that every call parses its expression anew.
void BM_Filter(benchmark::State &state)
{
    catalogue::CatalogueDataSet set;
    set.open(data().block);
    bool a = false;
    for (auto _ : state) {
        a = !a;
        set.setFilter(a ? data().filterA : data().filterB);
        benchmark::DoNotOptimize(set.recordCount());
    }
}
BENCHMARK(BM_Filter);

} // namespace
