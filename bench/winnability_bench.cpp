// The winnability check asked of a live game's record: from a new game, where everything is still
// to be settled, which is the most it ever does.
#include <benchmark/benchmark.h>

#include "bench_game.hpp"
#include "shell/ads.hpp"
#include "shell/winnability.hpp"
#include "state/my_var.hpp"

namespace {

using namespace lv;

void BM_OutOfReachOfANewGame(benchmark::State& state) {
    auto h = bootForBenchmark(state);
    if (!h) return;
    const WinnabilityCheck check(h->runtime().library());
    for (auto _ : state) benchmark::DoNotOptimize(check.outOfReach(h->runtime().game()));
    MyVar::reset_fun();
}

BENCHMARK(BM_OutOfReachOfANewGame)->Unit(benchmark::kMicrosecond);

}  // namespace
