// The compression check over the whole delivered catalogue, beside its floor: the same
// buckling utilisation (φ about x and y by formulas (8)–(9), the smaller one) computed in a
// bare loop over plain arrays of A, ix, iy and Ry. The profiles are read once, outside the
// timing, as the selection window reads them once per catalogue. The check decides every
// row with design::verdicts, as the selection window does; BM_CheckCompressionWorking gives
// every row its full Result (all intermediate values), as the table tool prints them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "catalogue/delivered.h"
#include "design/check.h"

namespace {

constexpr double force = 800.0, length = 4.0; // kN, m

struct Setup {
    std::vector<design::Profile> profiles;
    std::vector<std::optional<design::Profile>> stored; // as catalogueProfiles gives them
    design::Member member;
    std::vector<double> a, ix, iy, ry; // the floor's arrays: rows with a steel row only

    Setup()
    {
        const catalogue::Catalogue store(catalogue::deliveredBlock());
        for (const std::optional<design::Profile> &p : design::catalogueProfiles(store))
            if (p) {
                profiles.push_back(*p);
                stored.push_back(p);
            }
        member.kind = design::MemberKind::Compression;
        member.steel = *design::Steel::grade("С255");
        member.N = force;
        member.lx = member.ly = length;
        for (const design::Profile &p : profiles) {
            const design::Result r = design::check(p, member);
            if (!r.checked)
                continue;
            a.push_back(p.A);
            ix.push_back(p.ix);
            iy.push_back(p.iy);
            ry.push_back(r.steel.Ry);
        }
    }
};

const Setup &setup()
{
    static const Setup s;
    return s;
}

void BM_CheckCompression(benchmark::State &state)
{
    const Setup &s = setup();
    std::size_t passing = 0;
    for (auto _ : state) {
        passing = 0;
        for (const design::Verdict &v : design::verdicts(s.stored, s.member))
            passing += v.passes();
        benchmark::DoNotOptimize(passing);
    }
    state.counters["rows"] = double(s.stored.size());
    state.counters["passing"] = double(passing);
}
BENCHMARK(BM_CheckCompression);

void BM_CheckCompressionWorking(benchmark::State &state)
{
    const Setup &s = setup();
    std::size_t passing = 0;
    for (auto _ : state) {
        passing = 0;
        for (const design::Profile &p : s.profiles) {
            const design::Result r = design::check(p, s.member);
            passing += r.passes();
        }
        benchmark::DoNotOptimize(passing);
    }
    state.counters["rows"] = double(s.profiles.size());
    state.counters["passing"] = double(passing);
}
BENCHMARK(BM_CheckCompressionWorking);

// Type b about both axes; the check also works out types, the strength and the
// intermediate values it reports.
double phiB(double lambdaBar)
{
    if (lambdaBar >= 4.4)
        return 7.6 / (lambdaBar * lambdaBar);
    const double delta = 9.87 * (1.0 - 0.04 + 0.09 * lambdaBar) + lambdaBar * lambdaBar;
    return std::min(1.0, 19.74 / (delta + std::sqrt(delta * delta - 39.48 * lambdaBar * lambdaBar)));
}

void BM_CheckCompressionFloor(benchmark::State &state)
{
    const Setup &s = setup();
    std::size_t passing = 0;
    for (auto _ : state) {
        passing = 0;
        for (std::size_t r = 0; r < s.a.size(); ++r) {
            const double root = std::sqrt(s.ry[r] / design::elasticModulus);
            const double phi = std::min(phiB(length * 100.0 / s.ix[r] * root), phiB(length * 100.0 / s.iy[r] * root));
            passing += force * 10.0 / (phi * s.a[r] * s.ry[r]) <= 1.0;
        }
        benchmark::DoNotOptimize(passing);
    }
    state.counters["rows"] = double(s.a.size());
    state.counters["passing"] = double(passing);
}
BENCHMARK(BM_CheckCompressionFloor);

} // namespace
