// The price rules of a bill at two sizes, each iteration timing the large bill and the small
// one and reporting large/small as "ratio" (see PairTimer.h):
// - committing the price with tax of one line, which recomputes that line's two prices
//   (10,000 lines against 10: nothing per commit may walk every line, so about 1);
// - a new exchange rate, which rescales every line's prices (10,000 lines against 1,000:
//   linear, so about 10).
// The bill is a new one in a shown window of the demo account set, its lines written into the
// grid over every unit of the demo items; the paints a change causes are part of the cost.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BillFixture.h"

namespace {

using qv::bench::BillFixture;
using qv::bench::TimePair;

void BM_RecomputeOneLine(benchmark::State& state) {
    TimePair(state, 10000, 10, "us", 1e6,
             [](BillFixture& bill, bool flip) { bill.CommitPrice(flip ? "117" : "234.56"); });
}
BENCHMARK(BM_RecomputeOneLine)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_RescaleAllLines(benchmark::State& state) {
    TimePair(state, 10000, 1000, "ms", 1e3, [](BillFixture& bill, bool flip) {
        if (flip)
            bill.ChangeRate("7.0000", 6.8);
        else
            bill.ChangeRate("6.8000", 7.0);
    });
}
BENCHMARK(BM_RescaleAllLines)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
