#pragma once
// A sound service that only remembers what it was asked, so tests can check the game's cues.
#include <string>
#include <vector>

#include "engine/sound.hpp"

namespace lv {

struct SoundEvent {
    enum class Kind { Play, StopAll };
    Kind kind = Kind::Play;
    std::string name;  // empty for StopAll
    int loops = 0;

    bool operator==(const SoundEvent&) const = default;
};

class RecordingSound final : public SoundService {
public:
    void play(const std::string& name, int loops = 0) override;
    void stopAll() override;
    void setLevels(SoundLevels levels) override { levels_ = levels; }
    SoundLevels levels() const { return levels_; }

    const std::vector<SoundEvent>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    std::vector<SoundEvent> events_;
    SoundLevels levels_;
};

}  // namespace lv
