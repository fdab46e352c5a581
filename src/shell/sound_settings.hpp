#pragma once
// The player's sound levels, kept in the settings store beside the save (never in the save), so a
// new game or a lost save keeps them.
#include <optional>
#include <string>

#include "engine/sound.hpp"
#include "engine/store.hpp"

namespace lv {

struct StoredLevels {
    SoundLevels levels;                  // full levels where the store holds none
    std::optional<std::string> problem;  // "musicLevel must be ..." when a stored value is unusable
};

// A level left out is full; a stored one must be a whole number 0..100 in steps of 10. With any
// value wrong, none is taken.
StoredLevels readSoundLevels(const Store& settings);
void writeSoundLevels(Store& settings, SoundLevels levels);
// One step up (+1) or down (-1), kept within 0..100.
int steppedLevel(int level, int steps);

}  // namespace lv
