#include "services/play_clock.hpp"

#include <climits>

#include "engine/clip.hpp"
#include "state/ads_fields.hpp"

namespace lv {

namespace {
std::string twoDigits(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}
// A loaded save may hold any count up to the largest int; the clock stands there rather than wrap.
int plus(int value, int more) { return value > INT_MAX - more ? INT_MAX : value + more; }
}  // namespace

std::string PlayClock::clockText(int seconds) { return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60); }

void PlayClock::start() {
    timer_.start(host_.stage(), host_.mainClip());
    // A continued game shows its time at once, not only from the first tick.
    show();
}

void PlayClock::gametimer() {
    AdsFields& f = host_.fields();
    f.timerunss = plus(f.timerunss, 1);
    f.min = twoDigits(f.timerunss / 60);
    f.sec = twoDigits(f.timerunss % 60);
    f.score = plus(f.score, kPointsPerSecond);
    show();
}

void PlayClock::show() {
    Clip* display = host_.mainClip().child("tmt");
    if (Clip* text = display ? display->child("timer_txt") : nullptr)
        text->setText(clockText(host_.fields().timerunss));
}

}  // namespace lv
