// The real game as a player sees it: the whole walkthrough played headless with the real art, a
// frame drawn every 1/30 s of game time at 1x, 1.5x and 2x. A frame's time is what the game spends
// on it (the input since the frame before, the clock's step, the drawing); a window at 60 Hz drops
// one for every frame over 16.7 ms. Peak RSS is the process's own, counted from the boot, with the
// game's own choice of where large buffers live.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/harness.hpp"
#include "app/script_runner.hpp"
#include "platform/large_buffers.hpp"

namespace {

using namespace lv;

constexpr double kSixtyHertzMs = 1000.0 / 60;

// Starts a new peak at what the process holds now, once freed memory went back to the system.
void restartPeakRss() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakRssMb() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

void playthroughFrames(benchmark::State& state, double scale) {
    std::vector<double> ms;
    double peakMb = 0;
    keepLargeBuffersMapped();
    for (auto _ : state) {
        restartPeakRss();
        HarnessSetup setup;
        setup.artDir = LARKVANE_ART_DIR;
        setup.outputScale = scale;
        std::string error;
        auto harness = Harness::boot(setup, &error);
        if (!harness) {
            state.SkipWithError(error.c_str());
            return;
        }
        std::ifstream script(LARKVANE_SOURCE_DIR "/tests/scripts/walkthrough.script");
        harness->drawFrames([&](double frameMs) { ms.push_back(frameMs); });
        ScriptResult result = runScript(*harness, script);
        if (result.exitCode != kScriptDone) {
            state.SkipWithError(result.message.c_str());
            return;
        }
        peakMb = std::max(peakMb, peakRssMb());
    }
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["frames"] = static_cast<double>(ms.size()) / static_cast<double>(state.iterations());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["max_ms"] = ms.back();
    state.counters["frames_over_16ms"] =
        static_cast<double>(ms.end() - std::upper_bound(ms.begin(), ms.end(), kSixtyHertzMs)) /
        static_cast<double>(state.iterations());
    state.counters["peak_rss_mb"] = peakMb;
}

BENCHMARK_CAPTURE(playthroughFrames, 1x, 1.0)->Name("BM_PlaythroughFrames/1x")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(playthroughFrames, 1.5x, 1.5)->Name("BM_PlaythroughFrames/1.5x")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(playthroughFrames, 2x, 2.0)->Name("BM_PlaythroughFrames/2x")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
