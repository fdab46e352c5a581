#include "platform/sound_mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace lv {
namespace {

#ifdef __EMSCRIPTEN__
// A page's audio context costs the tab a few per cent of a core while it runs, sound or silence:
// it is suspended whenever the last channel falls quiet and resumed by the next play. The runtime
// resumes it on the first touch too, so its resume() goes through only while a sound wants it.
void suspendOutput() {
    EM_ASM({
        const context = Module.SDL2 && Module.SDL2.audioContext;
        if (!context) return;
        if (!context.larkvaneResume) {
            context.larkvaneResume = context.resume.bind(context);
            context.resume = () => (context.larkvaneWanted ? context.larkvaneResume() : Promise.resolve());
        }
        context.larkvaneWanted = false;
        context.suspend();
    });
}

void suspendWhenQuiet(int endingChannel) {
    // The channel ending may still count as playing while its callback runs.
    if (Mix_Playing(-1) - Mix_Playing(endingChannel) == 0) suspendOutput();
}

void resumeOutput() {
    EM_ASM({
        const context = Module.SDL2 && Module.SDL2.audioContext;
        if (!context) return;
        context.larkvaneWanted = true;
        context.resume();
    });
}
#endif

constexpr int kMusicChannel = 0;  // reserved, so effects never cut the music off
constexpr int kChannels = 16;     // enough for quick taps to overlap
constexpr int kDeviceChunk = 1024;

}  // namespace

int mixerLoops(int plays) {
    if (plays >= kLoopForever) return -1;
    return std::max(plays, 1) - 1;
}

void MixerSound::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

MixerSound::MixerSound() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Log("Sound off: no audio (%s)", SDL_GetError());
        return;
    }
    // No format changes allowed: SDL converts for the hardware itself, so the synthesized
    // samples can be played as they are, without a converted copy of each.
    if (Mix_OpenAudioDevice(kSynthRate, AUDIO_S16SYS, 2, kDeviceChunk, nullptr, 0) != 0) {
        SDL_Log("Sound off: cannot open the audio device (%s)", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kMusicChannel + 1);
#ifdef __EMSCRIPTEN__
    Mix_ChannelFinished(suspendWhenQuiet);
    suspendOutput();
#endif
}

void MixerSound::prepare() {
    if (!open_ || prepared_) return;
    prepared_ = true;
    for (const SoundRecipe& recipe : soundRecipes()) {
        Clip& clip = clips_.emplace_back(Clip{std::string(recipe.name), recipe.music, recipe.make(), nullptr});
        const auto bytes = static_cast<Uint32>(clip.pcm.samples.size() * sizeof(clip.pcm.samples[0]));
        clip.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.pcm.samples.data()), bytes));
        if (!clip.chunk) SDL_Log("Sound %s not loaded: %s", clip.name.c_str(), Mix_GetError());
    }
}

MixerSound::~MixerSound() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    clips_.clear();  // chunks go before the device they were made for
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSound::play(const std::string& name, int loops) {
    if (!open_) return;
    prepare();
    const auto clip = std::find_if(clips_.begin(), clips_.end(), [&](const Clip& c) { return c.name == name; });
    if (clip == clips_.end()) {
        if (reportedUnknown_.insert(name).second) SDL_Log("No sound called %s", name.c_str());
        return;
    }
    if (!clip->chunk) return;  // reported when it failed to load
    const int channel = clip->music ? kMusicChannel : -1;
    if (Mix_PlayChannel(channel, clip->chunk.get(), mixerLoops(loops)) < 0)
        SDL_Log("Sound %s not played: %s", name.c_str(), Mix_GetError());
#ifdef __EMSCRIPTEN__
    resumeOutput();  // after the play: replacing a sound ends one, which may have suspended it
#endif
}

void MixerSound::setLevels(SoundLevels levels) {
    if (!open_) return;
    auto volume = [](int percent) { return std::clamp(percent, 0, SoundLevels::kFull) * MIX_MAX_VOLUME / SoundLevels::kFull; };
    Mix_Volume(-1, volume(levels.effects));  // every channel, the music's set again just below
    Mix_Volume(kMusicChannel, volume(levels.music));
}

void MixerSound::stopAll() {
    if (open_) Mix_HaltChannel(-1);
}

}  // namespace lv
