// The winnability check asked of a live game's record: from a new game, where everything is still
// to be settled, which is the most it ever does; building it from the art, as the game does once at
// start; and the whole load of a stored game with it, as the title does before offering Continue.
#include <benchmark/benchmark.h>

#include "bench_game.hpp"
#include "engine/store.hpp"
#include "shell/ads.hpp"
#include "shell/load_check.hpp"
#include "shell/winnability.hpp"
#include "state/my_var.hpp"

namespace {

using namespace lv;

void BM_OutOfReachOfANewGame(benchmark::State& state) {
    auto h = bootForBenchmark(state);
    if (!h) return;
    const WinnabilityCheck check(h->runtime().library());
    for (auto _ : state) benchmark::DoNotOptimize(check.outOfReach(h->runtime().record(), h->runtime().game().inventory().held()));
}

BENCHMARK(BM_OutOfReachOfANewGame)->Unit(benchmark::kMicrosecond);

void BM_BuildingTheCheck(benchmark::State& state) {
    auto h = bootForBenchmark(state);
    if (!h) return;
    for (auto _ : state) benchmark::DoNotOptimize(WinnabilityCheck(h->runtime().library()));
}
BENCHMARK(BM_BuildingTheCheck)->Unit(benchmark::kMillisecond);

void BM_ReadingAPlayableGame(benchmark::State& state) {
    auto h = bootForBenchmark(state);
    if (!h) return;
    const WinnabilityCheck check(h->runtime().library());
    h->runtime().record().lastFrame = 4;  // a new game in the hall
    MemoryStore store;
    putGame(store, h->runtime().record(), h->runtime().game(), h->runtime().game().inventory().held());
    for (auto _ : state) {
        StoredGame game = readPlayableGame(store, check, h->runtime().record(), h->runtime().game(),
                                           h->runtime().game().inventory().held());
        if (!game.ok()) state.SkipWithError(game.problem.c_str());
    }
}
BENCHMARK(BM_ReadingAPlayableGame)->Unit(benchmark::kMicrosecond);

}  // namespace
