#pragma once
// What the game asks of the sound system: fire a named sound, silence everything.
#include <climits>
#include <string>

namespace lv {

// A loop count this large plays until stopAll(); scripts use it for music.
inline constexpr int kLoopForever = INT_MAX;

class SoundService {
public:
    virtual ~SoundService() = default;
    // loops counts plays: 0 and 1 both play once, kLoopForever never ends.
    virtual void play(const std::string& name, int loops = 0) = 0;
    virtual void stopAll() = 0;
};

}  // namespace lv
