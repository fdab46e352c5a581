#include <string>
#include <utility>

#include "engine/stage.hpp"
#include "puzzles/framework/catalogue.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/minigames/pair_match_pointer.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {

constexpr const char* kRest = "dd5";  // the tip's mark at rotation 0
constexpr const char* kFar = "dd10";  // and at the far end of the swing

}  // namespace

void PointerDialClip::armCentre() {
    Clip* centre = child("centerbtn");
    if (!centre) return;
    const bool unpressed = centre->currentFrame() == 1;
    if (unpressed) centre->setGlow(pointerDialTiles().highlight);
    armControl(*centre, unpressed, [this] { centerFun(); });
}

// The first press sets the pointer going; every press, the first too, may catch the next mark.
// A press off the next mark changes nothing, so the player simply waits for the pointer to return.
void PointerDialClip::centerFun() {
    Clip* centre = child("centerbtn");
    if (!centre) return;
    centre->setGlow(std::nullopt);
    centre->gotoAndStop(2);
    if (!swinging_) {
        swinging_ = true;
        if (tipOn(kRest)) swing(kSwingAngle);
    }
    if (!host_.record().BottleClue) return;
    for (int k = 0; k < kMarks; ++k) {
        if (reached_[k]) continue;
        if (!tipOn(("dd" + std::to_string(k + 1)).c_str())) return;
        reached_[k] = true;
        if (Clip* lamp = child("cc" + std::to_string(k + 1))) lamp->setAlpha(1);
        return markHit();
    }
}

// Out to the far mark and back to rest, again and again, until the dial is solved or left.
void PointerDialClip::swing(double toAngle) {
    Clip* hand = child("handMc");
    if (!hand) return;
    TweenSpec spec;
    spec.rotation = toAngle;
    spec.onComplete = [this, toAngle] {
        if (toAngle == kSwingAngle && tipOn(kFar)) swing(0);
        else if (toAngle == 0 && tipOn(kRest)) swing(kSwingAngle);
    };
    Stage& stage = host_.stage();
    stage.tweens().to(*hand, kSwingSeconds, std::move(spec), stage.nowMs());
}

bool PointerDialClip::tipOn(const char* mark) const {
    Clip* hand = child("handMc");
    Clip* tip = hand ? hand->child("dd") : nullptr;
    Clip* target = child(mark);
    return tip && target && tip->hitTestObject(*target);
}

// Only the dial's own swing stops: anything else moving in the game goes on.
void PointerDialClip::markHit() {
    for (bool r : reached_)
        if (!r) return;
    markSolved();
    catalogue::completeHotspotIfDone(23, host_.record());
    host_.stage().tweens().killOf(*this);
    if (Clip* centre = child("centerbtn")) disarmControl(*centre);
    openAfter(kToOpenMs);
}

}  // namespace lv
