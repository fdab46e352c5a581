// Frame times while an item flies into the bar: the real game, headless, drawn at the design size
// after every 1/30 s of the pickup. Reports the median and 99th percentile of single frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_game.hpp"
#include "engine/stage.hpp"
#include "services/simulated_ad_service.hpp"
#include "services/splash.hpp"
#include "shell/ads.hpp"

namespace {

using namespace lv;

constexpr double kPickupMs = 1800;  // the flight and the landing bounce, with room to spare

void BM_PickupFlightFrames(benchmark::State& state) {
    auto h = bootForBenchmark(state);
    if (!h) return;
    std::string error;
    h->wait(Splash::kToTitleMs + SimulatedAdConfig{}.interstitialCloseMs);
    h->tapClip("**/ad_close", &error);  // the interstitial the splash ends on
    h->tapClip("play_btn", &error);
    h->wait(50);
    h->tapClip("next_btn", &error);
    h->wait(1500);
    std::vector<double> ms;
    for (auto _ : state) {
        // Twelve items one after another, so the bar fills as it does in play.
        for (int item : {14, 9, 19, 2, 17, 31, 36, 6, 15, 23, 25, 26}) {
            h->runtime().game().inventory().subtakeInv(item);
            for (double t = 0; t < kPickupMs; t += Stage::kFrameMs) {
                h->wait(Stage::kFrameMs);
                const auto start = std::chrono::steady_clock::now();
                h->render();
                ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["frames"] = static_cast<double>(ms.size());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

BENCHMARK(BM_PickupFlightFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
