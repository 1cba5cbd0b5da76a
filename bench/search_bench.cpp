// The search beside its floor: one typical four-character query over every row of the
// delivered catalogue, against a bare scan comparing pre-normalised keys with the query's.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/cp1251.h"
#include "catalogue/delivered.h"
#include "search/index.h"
#include "search/normalise.h"

namespace {

// Both benchmarks search for this same designation, so their timings compare.
constexpr const char *typical = "20Б1";

// Built once from the delivered block and shared by every benchmark in this file.
std::shared_ptr<const catalogue::Catalogue> store()
{
    static const auto s = std::make_shared<const catalogue::Catalogue>(catalogue::deliveredBlock());
    return s;
}

// Collects Type texts, skipping a row whose Type equals the previous entry; a Type that recurs
// after a different one is appended again.
std::vector<std::string> standards()
{
    std::vector<std::string> texts;
    const auto type = std::size_t(store()->fieldIndex("Type"));
    for (std::size_t row = 0; row < store()->rowCount(); ++row)
        if (texts.empty() || texts.back() != store()->text(row, type))
            texts.emplace_back(store()->text(row, type));
    return texts;
}

void BM_Search(benchmark::State &state)
{
    const search::Index index(store(), standards());
    index.find(typical, 15); // the index is built on first use, not timed
    for (auto _ : state)
        benchmark::DoNotOptimize(index.find(typical, 15));
}

void BM_SearchFloor(benchmark::State &state)
{
    // Keys are made outside the timing; Marka text is turned from Windows-1251 into UTF-8 first,
    // matching the UTF-8 query literal.
    std::vector<std::string> keys;
    const auto marka = std::size_t(store()->fieldIndex("Marka"));
    for (std::size_t row = 0; row < store()->rowCount(); ++row)
        keys.push_back(search::designationKey(catalogue::cp1251ToUtf8(store()->text(row, marka))));
    const std::string query = search::designationKey(typical);
    for (auto _ : state) {
        // The branches are exclusive, so each key counts once, under the first of exact, prefix or
        // contains that matches.
        std::size_t exact = 0, prefix = 0, contains = 0;
        for (const std::string &key : keys) {
            if (key == query)
                ++exact;
            else if (key.starts_with(query))
                ++prefix;
            else if (key.find(query) != std::string::npos)
                ++contains;
        }
        // Using the sum keeps the scan from being optimised away.
        benchmark::DoNotOptimize(exact + prefix + contains);
    }
}

} // namespace

BENCHMARK(BM_Search);
BENCHMARK(BM_SearchFloor);
