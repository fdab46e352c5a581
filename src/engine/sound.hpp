#pragma once
// What the game asks of the sound system: fire a named sound, silence everything.
#include <climits>
#include <string>

namespace lv {

// A loop count this large plays until stopAll(); scripts use it for music.
inline constexpr int kLoopForever = INT_MAX;

// How loud the music and the effects play, each in per cent of their full level.
struct SoundLevels {
    static constexpr int kFull = 100;
    static constexpr int kStep = 10;
    int music = kFull;
    int effects = kFull;
    bool operator==(const SoundLevels&) const = default;
};

class SoundService {
public:
    virtual ~SoundService() = default;
    // loops counts plays: 0 and 1 both play once, kLoopForever never ends.
    virtual void play(const std::string& name, int loops = 0) = 0;
    virtual void stopAll() = 0;
    // Applies to what plays now and to everything played later.
    virtual void setLevels(SoundLevels levels) = 0;
};

}  // namespace lv
