// Choosing profiles by requirement over the delivered catalogue, beside its floor: three
// bounds over every row and the sort of the survivors by mass, done with bare vectors. And
// what the selection window does on each key typed while a member is checked: the
// selection, then the check of every row it keeps.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "catalogue/dataset.h"
#include "catalogue/delivered.h"
#include "catalogue/requirement.h"
#include "design/check.h"

namespace {

struct Setup {
    catalogue::CatalogueDataSet data;
    std::unique_ptr<catalogue::RequirementQuery> query;
    catalogue::Requirement requirement;
    std::vector<double> wx, h, a, mass;

    Setup()
    {
        data.open(catalogue::deliveredBlock());
        query = std::make_unique<catalogue::RequirementQuery>(data.store());
        const auto field = [&](const char *name) { return std::size_t(data.fieldIndex(name)); };
        // About a fifth of the rows survive: Wx ≥ 50 cm³, h ≤ 40 cm, A ≥ 10 cm².
        requirement.bounds[field("Wx")] = {50.0, {}};
        requirement.bounds[field("H")] = {{}, 40.0};
        requirement.bounds[field("A")] = {10.0, {}};
        const auto copy = [&](const char *name) {
            const auto c = data.store()->column(field(name));
            return std::vector<double>(c.begin(), c.end());
        };
        wx = copy("Wx");
        h = copy("H");
        a = copy("A");
        mass = copy("P");
    }
};

const Setup &setup()
{
    static const Setup s;
    return s;
}

void BM_Select(benchmark::State &state)
{
    const Setup &s = setup();
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<std::uint32_t> rows = s.query->select(s.requirement);
        found = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_Select);

void BM_SelectFloor(benchmark::State &state)
{
    const Setup &s = setup();
    std::size_t found = 0;
    for (auto _ : state) {
        std::vector<std::uint32_t> rows;
        for (std::uint32_t r = 0; r < s.wx.size(); ++r)
            if (s.wx[r] >= 50.0 && s.h[r] <= 40.0 && s.a[r] >= 10.0)
                rows.push_back(r);
        std::sort(rows.begin(), rows.end(), [&](std::uint32_t x, std::uint32_t y) { return s.mass[x] < s.mass[y]; });
        found = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_SelectFloor);

void BM_SelectAndCheck(benchmark::State &state)
{
    const Setup &s = setup();
    static const std::vector<std::optional<design::Profile>> profiles = design::catalogueProfiles(*s.data.store());
    design::Member column;
    column.steel = *design::Steel::grade("С255");
    column.N = 500.0;
    column.lx = column.ly = 3.0;
    std::size_t passing = 0;
    for (auto _ : state) {
        passing = 0;
        const std::vector<design::Verdict> verdicts = design::verdicts(profiles, column);
        for (std::uint32_t row : s.query->select(s.requirement))
            passing += verdicts[row].passes();
        benchmark::DoNotOptimize(passing);
    }
    state.counters["passing"] = double(passing);
}
BENCHMARK(BM_SelectAndCheck);

} // namespace
