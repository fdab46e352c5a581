// Start-up cost of making every sound of the game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/sound_synth.hpp"

static void BM_SynthesizeAllSounds(benchmark::State& state) {
    for (auto _ : state)
        for (const lv::SoundRecipe& r : lv::soundRecipes()) benchmark::DoNotOptimize(r.make());
}
BENCHMARK(BM_SynthesizeAllSounds)->Unit(benchmark::kMillisecond);

// Not a speed: how loud each sound is, as counters (peak sample, and the root mean square of its
// loudest 20 ms, which is what the ear compares), so a tap can be held against the music.
static void BM_SoundLevels(benchmark::State& state) {
    const lv::SoundRecipe& r = lv::soundRecipes()[static_cast<std::size_t>(state.range(0))];
    lv::StereoPcm pcm;
    for (auto _ : state) pcm = r.make();
    int peak = 0;
    for (std::int16_t s : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    state.SetLabel(std::string(r.name));
    state.counters["peak"] = peak;
    state.counters["loudest20ms"] = lv::loudestRms(pcm, 0.020);
}
BENCHMARK(BM_SoundLevels)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);
