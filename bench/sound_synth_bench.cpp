// Start-up cost of making every sound of the game.
#include <benchmark/benchmark.h>

#include "platform/sound_synth.hpp"

static void BM_SynthesizeAllSounds(benchmark::State& state) {
    for (auto _ : state)
        for (const lv::SoundRecipe& r : lv::soundRecipes()) benchmark::DoNotOptimize(r.make());
}
BENCHMARK(BM_SynthesizeAllSounds)->Unit(benchmark::kMillisecond);
