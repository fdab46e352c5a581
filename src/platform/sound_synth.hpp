#pragma once
// The game's sounds, built from code at start-up so the repository carries no audio files.
// Every function here is pure: same output on every run, nothing touches a device.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace lv {

// Nothing the game plays reaches 5 kHz: this rate keeps the 53 s tune at 4.7 MB in memory.
inline constexpr int kSynthRate = 22050;

// Interleaved left/right 16-bit samples at kSynthRate.
struct StereoPcm {
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return samples.size() / 2; }
    double seconds() const { return static_cast<double>(frames()) / kSynthRate; }
};

StereoPcm synthButton();   // soft pop for buttons
StereoPcm synthObject();   // rising two-note chime for picking something up
StereoPcm synthNumtext();  // small tick for dial and keypad steps
StereoPcm synthRattle();   // a short locked rattle for a tap the game turns down
StereoPcm synthBgSound();  // calm background tune; its end runs straight into its start

struct SoundRecipe {
    std::string_view name;
    bool music;  // the looping background, which gets a channel of its own
    StereoPcm (*make)();
};

// How loud a sound is to the ear: the root mean square of its loudest window (both sides), in
// sample units. A tap is held against the music with it.
double loudestRms(const StereoPcm& pcm, double windowSeconds);

// Every sound the game can play by name.
std::span<const SoundRecipe> soundRecipes();

}  // namespace lv
