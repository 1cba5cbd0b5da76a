// Reading one numeric field of every row of the delivered catalogue through the store,
// beside its floor: the same loop over a plain std::vector<double>.

#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "catalogue/delivered.h"
#include "catalogue/catalogue.h"

namespace {

const catalogue::Catalogue &store()
{
    static const catalogue::Catalogue s(catalogue::deliveredBlock());
    return s;
}

std::size_t ixField()
{
    return static_cast<std::size_t>(store().fieldIndex("Ix"));
}

double sum(std::span<const double> values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

void BM_ColumnFloor(benchmark::State &state)
{
    const auto column = store().column(ixField());
    const std::vector<double> values(column.begin(), column.end());
    for (auto _ : state)
        benchmark::DoNotOptimize(sum(values));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_ColumnFloor);

// The column is parsed on the first read, before timing starts, as a window would have it.
void BM_Column(benchmark::State &state)
{
    const std::size_t field = ixField();
    store().column(field);
    for (auto _ : state)
        benchmark::DoNotOptimize(sum(store().column(field)));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * store().rowCount()));
}
BENCHMARK(BM_Column);

// One value at a time, each checked against the rows and fields.
void BM_Number(benchmark::State &state)
{
    const std::size_t field = ixField();
    store().column(field);
    for (auto _ : state) {
        double total = 0;
        for (std::size_t row = 0; row < store().rowCount(); ++row)
            total += store().number(row, field);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * store().rowCount()));
}
BENCHMARK(BM_Number);

// Opening a store and the first read of a column, which parses every row's text.
void BM_ColumnFirstRead(benchmark::State &state)
{
    const std::size_t field = ixField();
    for (auto _ : state) {
        const catalogue::Catalogue fresh(catalogue::deliveredBlock());
        benchmark::DoNotOptimize(fresh.column(field).data());
    }
}
BENCHMARK(BM_ColumnFirstRead);

} // namespace
