// Effects by name, the music loop and the mute toggle.
#include "shell/ads.hpp"
#include "shell/sound_settings.hpp"
#include "state/my_var.hpp"

namespace lv {

// Muted effects are dropped, not queued.
void Ads::playSound(const std::string& name) {
    if (!ef_mut) services_.sound.play(name);
}

void Ads::soundFun_new() {
    if (!gametimeStart || timedeactive || record().monVal || record().Hint_clicked || ef_mut) return;
    services_.sound.stopAll();
    services_.sound.play("bgSound", kLoopForever);
}

// Does not test ef_mut, so toggleSound clears it first.
void Ads::BgonFun() { services_.sound.play("bgSound", kLoopForever); }

void Ads::toggleSound(Clip& toggle) {
    if (!ef_mut) {
        ef_mut = true;
        services_.sound.stopAll();
        toggle.gotoAndStop(2);
    } else {
        ef_mut = false;
        toggle.gotoAndStop(1);
        BgonFun();
    }
}

void Ads::applyStoredLevels() {
    const StoredLevels stored = readSoundLevels(services_.preferences);
    if (stored.problem) {
        // Kept aside, not written over: the player's file is never lost, and none of it is half-taken.
        services_.log.info("Sound levels: " + *stored.problem + "; playing at full levels");
        services_.preferences.setAside("bad");
    }
    levels_ = stored.levels;
    services_.sound.setLevels(levels_);
}

void Ads::stepSoundLevel(int SoundLevels::*level, int steps) {
    levels_.*level = steppedLevel(levels_.*level, steps);
    services_.sound.setLevels(levels_);
    writeSoundLevels(services_.preferences, levels_);
    services_.preferences.flush();
}

}  // namespace lv
