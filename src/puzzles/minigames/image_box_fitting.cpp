// The fitting behind the door: the rod and the screw go in, one per tap, in either order, each
// fading into its place with input off.
#include "engine/stage.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/minigames/image_box_clip.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {

constexpr double kFadeSeconds = 0.3;

struct Fitting {
    int item;
    bool MyVar::*fitted;
    const char* shown;  // the child of box1 that shows it in place
};

const Fitting kFittings[] = {{25, &MyVar::rod_hitted, "ncNew"}, {26, &MyVar::screw_hitted, "ncNew1"}};

bool bothFitted(const MyVar& record) { return record.rod_hitted && record.screw_hitted; }

}  // namespace

void ImageBoxClip::showFitting() {
    host_.arrows().showDownArrow(false);
    armBack();
    if (bothFitted(host_.record())) return gotoAndStop(kSelectorLabel);
    Clip* fitting = child("box1");
    if (!fitting) return;
    for (const Fitting& f : kFittings)
        if (Clip* shown = fitting->child(f.shown)) shown->setAlpha(host_.record().*f.fitted ? 1 : 0);
    armControl(*fitting, true, [this] { fit(); });
}

void ImageBoxClip::fit() {
    Clip* fitting = child("box1");
    if (!fitting) return;
    for (const Fitting& f : kFittings) {
        Clip* icon = host_.bar().icon(f.item);
        if (host_.record().*f.fitted || !icon || icon->currentFrame() != 2) continue;
        hold_.lock();
        host_.bar().RemFun();
        host_.record().*f.fitted = true;
        host_.bar().coomonremo();
        host_.progressChanged();
        Clip* shown = fitting->child(f.shown);
        if (!shown) return fitted();
        TweenSpec fade;
        fade.alpha = 1;
        fade.onComplete = [this] { fitted(); };
        host_.stage().tweens().to(*shown, kFadeSeconds, fade, host_.stage().nowMs());
        return;
    }
    host_.refuse(*this);
}

void ImageBoxClip::fitted() {
    hold_.unlock();
    if (bothFitted(host_.record())) gotoAndStop(kSelectorLabel);
}

}  // namespace lv
