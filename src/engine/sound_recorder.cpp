/*
 * Appends each call to one list, so plays and stops keep their order.
 */
#include "engine/sound_recorder.hpp"

namespace lv {

void RecordingSound::play(const std::string& name, int loops) {
    events_.push_back({SoundEvent::Kind::Play, name, loops});
}

void RecordingSound::stopAll() { events_.push_back({SoundEvent::Kind::StopAll, {}, 0}); }

}  // namespace lv
