// The holder of box 2: each of the four diamonds has a socket of its own, and the bar's matching
// service tells the box which one was just given.
#include <string>

#include "engine/stage.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/minigames/diamond_holder_clip.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {
constexpr int kDiamonds = 4;
constexpr double kFadeSeconds = 0.4;

Clip* socket(const Clip& holder, int item) { return holder.child("diamond" + std::to_string(item)); }
}  // namespace

void DiamondHolderClip::setUpSockets() {
    Clip* holder = child("box1");
    if (!holder) return;
    for (int k = 1; k <= kDiamonds; ++k) {
        Clip* s = socket(*holder, host_.record().DiamondArr[static_cast<std::size_t>(k)]);
        if (!s) continue;
        s->setAlpha(MyVar::isTrue(host_.record().DiamondHitArr, k) ? 1 : 0);
        s->setTabEnabled(false);
    }
    armControl(*holder, true, [this] {
        if (!host_.bar().DiamondHitChkFun()) host_.refuse(*this);
    });
}

// The record is written first: leaving during the fade keeps the diamond in its socket.
void DiamondHolderClip::DiamondHittedFun() {
    Clip* holder = child("box1");
    Clip* s = holder ? socket(*holder, host_.record().DiamondCount) : nullptr;
    if (!s || s->alpha() != 0 || currentLabel() != kHolderLabel) return;
    host_.bar().RemFun();
    ++host_.record().DiamondHitCount;
    host_.bar().coomonremo();
    host_.progressChanged();
    hold_.lock();
    TweenSpec fade;
    fade.alpha = 1;
    fade.onComplete = [this] { diamondPlaced(); };
    host_.stage().tweens().to(*s, kFadeSeconds, std::move(fade), host_.stage().nowMs());
}

void DiamondHolderClip::diamondPlaced() {
    hold_.unlock();
    if (host_.record().DiamondHitCount < kDiamonds) return;
    if (Clip* holder = child("box1")) disarmControl(*holder);
    gotoAndStop(kPuzzleLabel);
}

}  // namespace lv
