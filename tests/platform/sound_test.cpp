/*
 * Checks the synthesized sounds sample by sample, then checks playback by asking SDL_mixer what
 * its channels are doing. The sample tests share one cached set of sounds and measure length,
 * peak, fades, loudness and the music's loop seam, with limits taken from one table of
 * expectations. The playback tests must choose the audio driver before they construct a
 * MixerSound, and the fixture takes that choice back after each test.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/sound_mixer.hpp"
#include "platform/sound_synth.hpp"

namespace lv {
namespace {

// Synthesized once for the whole test binary: the music takes a while in a debug build.
const StereoPcm& synthesized(const std::string& name) {
    // The first call runs every recipe, whichever name it asks for; later calls just look up. The
    // references stay valid until the program ends, and at() throws for an unknown name.
    static const std::map<std::string, StereoPcm> all = [] {
        std::map<std::string, StereoPcm> sounds;
        for (const SoundRecipe& r : soundRecipes()) sounds.emplace(std::string(r.name), r.make());
        return sounds;
    }();
    return all.at(name);
}

// Null when no recipe has the name.
const SoundRecipe* recipe(const std::string& name) {
    const auto recipes = soundRecipes();
    const auto it = std::find_if(recipes.begin(), recipes.end(), [&](const SoundRecipe& r) { return r.name == name; });
    return it == recipes.end() ? nullptr : &*it;
}

// Samples lie left, right, left, right, so frame f is at 2f and 2f + 1, and the result covers both
// channels. The range must lie inside the sound. Widening to int first lets -32768 become 32768
// without overflow.
int peakOf(const StereoPcm& pcm, std::size_t firstFrame, std::size_t frames) {
    int peak = 0;
    for (std::size_t i = 2 * firstFrame; i < 2 * (firstFrame + frames); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(pcm.samples[i])));
    return peak;
}

// Decibels below full scale: 32767 gives 0 and half of that about -6. Silence gives minus
// infinity, which the lower limit on the level catches.
double dbfs(int peak) { return 20.0 * std::log10(peak / 32767.0); }

// The loudness the ear compares of short sounds: their strongest 20 ms.
double loudest20ms(const StereoPcm& pcm) { return loudestRms(pcm, 0.020); }

struct Expected {
    std::string name;
    double minSeconds;
    double maxSeconds;
    bool music;
};

// Needs one row for each recipe: the first test compares the counts, so a new sound fails there
// until it is listed.
const Expected kSounds[] = {
    {"Button", 0.04, 0.08, false},
    {"object", 0.25, 0.40, false},
    {"numtext", 0.03, 0.07, false},
    {"rattle", 0.12, 0.30, false},
    {"bgSound", 40.0, 60.0, true},
};

TEST(SoundSynth, EverySoundHasItsLengthAndAHeadroomedLevel) {
    EXPECT_EQ(soundRecipes().size(), std::size(kSounds));
    for (const Expected& e : kSounds) {
        SCOPED_TRACE(e.name);
        const SoundRecipe* r = recipe(e.name);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->music, e.music);
        const StereoPcm& pcm = synthesized(e.name);
        EXPECT_GE(pcm.seconds(), e.minSeconds);
        EXPECT_LE(pcm.seconds(), e.maxSeconds);
        const double peak = dbfs(peakOf(pcm, 0, pcm.frames()));
        // As samples, the two limits mean a peak between about 3277 and 23198 of 32767.
        EXPECT_LT(peak, -3.0);
        EXPECT_GT(peak, -20.0);
    }
}

// Each effect must start and end within 16 of 32767, about -66 dB, and still be under 30% of its
// peak during the onset. Music is left out because it loops, and has its seam tested instead.
TEST(SoundSynth, EffectsFadeInAndOutWithoutAClick) {
    const std::size_t onset = kSynthRate / 4000;  // the first quarter millisecond
    for (const Expected& e : kSounds) {
        if (e.music) continue;
        SCOPED_TRACE(e.name);
        const StereoPcm& pcm = synthesized(e.name);
        EXPECT_LE(peakOf(pcm, 0, 1), 16);
        EXPECT_LE(peakOf(pcm, pcm.frames() - 1, 1), 16);
        EXPECT_LT(peakOf(pcm, 0, onset), 0.3 * peakOf(pcm, 0, pcm.frames()));
    }
}

// Levels here are linear, so a factor of 2.5 is 20 x log10(2.5), about 8 dB.
TEST(SoundSynth, EveryEffectStandsWellAboveTheLoudestMomentOfTheMusic) {
    const double music = loudest20ms(synthesized("bgSound"));
    for (const Expected& e : kSounds) {
        if (e.music) continue;
        SCOPED_TRACE(e.name);
        EXPECT_GE(loudest20ms(synthesized(e.name)), 2.5 * music);  // 8 dB
    }
}

TEST(SoundSynth, MusicRunsFromItsEndIntoItsStartWithoutAJump) {
    const StereoPcm& pcm = synthesized("bgSound");
    const std::size_t n = pcm.frames();
    const std::size_t around = 64;
    for (std::size_t channel = 0; channel < 2; ++channel) {
        // The modulo makes the loop: frame n is frame 0 again, so the window can run across the
        // seam.
        auto at = [&](std::size_t frame) { return static_cast<int>(pcm.samples[2 * (frame % n) + channel]); };
        int neighbourStep = 0;
        // Finds the largest step among the 64 on either side, leaving out i = n - 1, which is the
        // seam itself. Counting it would let a jump excuse itself.
        for (std::size_t i = n - around; i < n + around; ++i)
            if (i != n - 1) neighbourStep = std::max(neighbourStep, std::abs(at(i + 1) - at(i)));
        EXPECT_LE(std::abs(at(0) - at(n - 1)), 2 * neighbourStep) << "channel " << channel;
    }
}

// Runs every recipe again and compares it with the cached copy, so random numbers must start from
// the same seed and no state may carry over from the first run.
TEST(SoundSynth, SameSamplesOnEveryRun) {
    for (const SoundRecipe& r : soundRecipes()) {
        SCOPED_TRACE(std::string(r.name));
        EXPECT_EQ(r.make().samples, synthesized(std::string(r.name)).samples);
    }
}

// SDL_mixer counts repeats after the first play, so 5 plays are 4 repeats, and -1 repeats without
// end. Zero and negative counts are held at 0, since passing -1 on for them would loop forever.
TEST(MixerLoops, CountsRepeatsAndMapsForeverToEndless) {
    const struct {
        int plays;
        int repeats;
    } cases[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 1}, {5, 4}, {kLoopForever, -1}};
    for (const auto& c : cases) EXPECT_EQ(mixerLoops(c.plays), c.repeats) << "plays " << c.plays;
}

// Picks the audio driver for one test, whatever the environment says.
class MixerSoundTest : public ::testing::Test {
protected:
    // Call this before constructing a MixerSound. The override priority makes the hint win over an
    // environment variable.
    static void useDriver(const char* driver) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    void TearDown() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
};

// Channel 0 belongs to music, so two effects leave it idle. Each "object" lasts at least a quarter
// of a second and is still playing when counted. The unknown name leaves the count at 3: two
// effects and the music.
TEST_F(MixerSoundTest, EffectsOverlapOnFreeChannelsAndMusicHasItsOwn) {
    useDriver("dummy");
    MixerSound sound;
    ASSERT_TRUE(sound.audible());
    sound.play("object");
    sound.play("object");
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_Playing(0), 0);
    sound.play("bgSound", kLoopForever);
    EXPECT_EQ(Mix_Playing(0), 1);
    sound.play("no such sound");
    EXPECT_EQ(Mix_Playing(-1), 3);
    sound.stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// Levels are percentages of the mixer's maximum of 128, so 50 gives 64 and 20 gives 25, rounded
// down. A volume of -1 asks without changing anything. Default levels put the music back at full.
TEST_F(MixerSoundTest, LevelsSetTheMusicChannelAndTheEffectChannelsApart) {
    useDriver("dummy");
    MixerSound sound;
    ASSERT_TRUE(sound.audible());
    sound.setLevels({50, 20});
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    for (int channel = 1; channel < 16; ++channel) EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 5) << channel;
    sound.setLevels({});
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
}

// With no device opened, play and stopAll must still be harmless to call.
TEST_F(MixerSoundTest, StaysSilentWithoutAnAudioDevice) {
    useDriver("no-such-driver");
    MixerSound sound;
    EXPECT_FALSE(sound.audible());
    sound.play("Button");
    sound.stopAll();
}

}  // namespace
}  // namespace lv
