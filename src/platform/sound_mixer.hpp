#pragma once
// Plays the synthesized sounds through SDL_mixer. Without an audio device it stays silent:
// a game with no sound is still a game.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/sound.hpp"
#include "platform/sound_synth.hpp"

struct Mix_Chunk;

namespace lv {

// SDL_mixer's loop argument for a play count: it counts repeats, -1 meaning endless.
int mixerLoops(int plays);

class MixerSound final : public SoundService {
public:
    MixerSound();  // opens the device; the sounds are made by prepare()
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    // Effects take any free channel and may overlap; music replaces whatever the music
    // channel was playing. Unknown names are logged once and ignored.
    void play(const std::string& name, int loops = 0) override;
    void stopAll() override;
    void setLevels(SoundLevels levels) override;

    // Synthesizes every sound, once. Play does it too when nothing has yet, but the window calls
    // it after the first frame so the tens of milliseconds it takes never delay the first picture.
    void prepare();

    // False when no audio device could be opened; play and stopAll then do nothing.
    bool audible() const { return open_; }

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Clip {
        std::string name;
        bool music = false;
        StereoPcm pcm;  // the chunk plays straight from these samples, so they live as long
        std::unique_ptr<Mix_Chunk, FreeChunk> chunk;
    };

    bool open_ = false;
    bool prepared_ = false;
    std::vector<Clip> clips_;
    std::set<std::string> reportedUnknown_;
};

}  // namespace lv
