// Effects by name, the music loop and the mute toggle.
#include "shell/ads.hpp"
#include "state/my_var.hpp"

namespace lv {

// Muted effects are dropped, not queued.
void Ads::playSound(const std::string& name) {
    if (!ef_mut) services_.sound.play(name);
}

// The loop restarts only while the game clock runs and no pause, hint or mute is on; stopping
// everything first avoids two overlapping loops.
void Ads::soundFun_new() {
    if (!gametimeStart || timedeactive || MyVar::monVal || MyVar::Hint_clicked || ef_mut) return;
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

}  // namespace lv
