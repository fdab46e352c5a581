/*
 * Reads, checks, writes and steps the stored levels; one table ties each store key to its field,
 * so reading and writing use the same keys.
 */
#include "shell/sound_settings.hpp"

#include <algorithm>

namespace lv {

namespace {

struct LevelKey {
    const char* key;
    int SoundLevels::*level;
};
constexpr LevelKey kLevelKeys[] = {{"musicLevel", &SoundLevels::music}, {"effectsLevel", &SoundLevels::effects}};

bool usable(const Value& v) {
    if (!v.isInteger()) return false;
    const std::int64_t n = v.asInteger();
    return n >= 0 && n <= SoundLevels::kFull && n % SoundLevels::kStep == 0;
}

}  // namespace

StoredLevels readSoundLevels(const Store& settings) {
    StoredLevels read;
    for (const LevelKey& k : kLevelKeys) {
        if (!settings.has(k.key)) continue;
        const Value v = settings.get(k.key);
        // Fresh full levels are returned, so a good musicLevel read before a bad effectsLevel is
        // dropped with it.
        if (!usable(v)) return {SoundLevels{}, std::string(k.key) + " must be a whole number from 0 to 100 in steps of 10"};
        read.levels.*k.level = static_cast<int>(v.asInteger());
    }
    return read;
}

void writeSoundLevels(Store& settings, SoundLevels levels) {
    for (const LevelKey& k : kLevelKeys) settings.set(k.key, Value(levels.*k.level));
}

int steppedLevel(int level, int steps) {
    // At 100 a step up gives 110, which is clamped back to 100.
    return std::clamp(level + steps * SoundLevels::kStep, 0, SoundLevels::kFull);
}

}  // namespace lv
