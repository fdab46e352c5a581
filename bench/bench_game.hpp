#pragma once
// The real game booted headless for a benchmark, or the benchmark skipped with the reason.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/harness.hpp"

namespace lv {

inline std::unique_ptr<Harness> bootForBenchmark(benchmark::State& state) {
    HarnessSetup setup;
    setup.artDir = LARKVANE_ART_DIR;
    std::string error;
    auto h = Harness::boot(setup, &error);
    if (!h) state.SkipWithError(error.c_str());
    return h;
}

}  // namespace lv
