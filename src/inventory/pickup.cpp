// The pickup animations: a found item grows at the middle of the stage, then flies into slot 0.
#include "engine/stage.hpp"
#include "inventory/inventory.hpp"
#include "state/ads_fields.hpp"

namespace lv {

namespace {

constexpr Point kPickupCentre{390, 200};
constexpr Point kFlightEnd{40, 90};
constexpr double kNewIconY = 74.2;
// Clips are put away by moving them here; their alpha and visibility stay as they were, so a new
// pickup sets both again.
constexpr double kParkedX = -500;
constexpr double kPauseMs = 100;

TweenSpec toScale(double s) {
    TweenSpec spec;
    spec.scaleX = spec.scaleY = s;
    return spec;
}

}  // namespace

// Starts a chain in which each step is called when the one before it ends: two opening tweens,
// openingTweenDone(), flight(), landed(), NewScale(), and at last EnabledFunc(). The item is put
// in the order and reported as progress before the layers are looked up, so it counts as taken
// even when there is nothing to animate.
void Inventory::subtakeInv(int n) {
    host_.playSound("object");
    host_.DisabledFunc();
    std::vector<int>& order = host_.fields().array;
    // The front is slot 0, and NewScale() bounces whatever icon is at the front: taking 9 with {4,
    // 7} held gives {9, 4, 7}.
    order.insert(order.begin(), n);
    host_.progressChanged();
    RemFun();
    if (Clip* i = icon(n)) i->setY(kNewIconY);
    Clip* called = layer("called");
    Clip* drops = layer("drops");
    Clip* strip = content();
    if (!called || !drops || !strip) return;
    called->setAlpha(1);
    called->setVisible(true);
    called->gotoAndStop(n);
    // The pointer is converted to the main clip's coordinates, so the picture starts at scale 0
    // under the tap and grows towards the centre.
    Point at = host_.mainClip().globalToLocal(host_.stage().pointer());
    called->setPosition(at.x, at.y);
    called->setScale(0);
    drops->setPosition(kPickupCentre.x, kPickupCentre.y);
    drops->setAlpha(0);
    drops->setScale(1.2);
    host_.DisabledFunc();

    Stage& stage = host_.stage();
    TweenSpec stripHome;
    stripHome.y = 0;
    stage.tweens().to(*strip, 0.2, std::move(stripHome), stage.nowMs());
    TweenSpec fadeIn;
    fadeIn.alpha = 0.7;
    fadeIn.onComplete = [this] { openingTweenDone(); };
    stage.tweens().to(*drops, 0.3, std::move(fadeIn), stage.nowMs());
    TweenSpec grow = toScale(1.5);
    grow.x = kPickupCentre.x;
    grow.y = kPickupCentre.y;
    grow.onComplete = [this] { openingTweenDone(); };
    stage.tweens().to(*called, 0.3, std::move(grow), stage.nowMs());
}

// The backdrop and the picture open side by side; the second to finish goes on.
void Inventory::openingTweenDone() {
    // The first tween to finish raises the counter to 1 and returns; the second makes it 2 and
    // resets it to 0, ready for the next pickup.
    int& zm = host_.fields().zm;
    if (++zm < 2) return;
    zm = 0;
    Clip* called = layer("called");
    Clip* drops = layer("drops");
    if (!called || !drops) return;
    drops->setPosition(called->x(), called->y());
    drops->setScale(1.2);
    TweenSpec settle = toScale(1);
    settle.alpha = 1;
    settle.ease = Ease::BounceOut;
    settle.onComplete = [this, called] { host_.stage().timers().after(kPauseMs, [this] { flight(); }, called); };
    Stage& stage = host_.stage();
    stage.tweens().to(*drops, 0.3, std::move(settle), stage.nowMs());
}

// The backdrop is put away at once, so the picture flies alone, shrinking from 1.5 to 0.4 of its
// size.
void Inventory::flight() {
    Clip* called = layer("called");
    Clip* drops = layer("drops");
    if (!called || !drops) return;
    drops->setX(kParkedX);
    host_.DisabledFunc();
    TweenSpec fly = toScale(0.4);
    fly.bezier = {kFlightEnd};
    fly.ease = Ease::SineIn;
    fly.onComplete = [this] { landed(); };
    Stage& stage = host_.stage();
    stage.tweens().to(*called, 0.4, std::move(fly), stage.nowMs());
}

// Both kinds of pickup end here. The scale goes back to 1 because flight() leaves the picture at
// 0.4.
void Inventory::landed() {
    if (Clip* called = layer("called")) {
        called->setGlow(std::nullopt);
        called->setX(kParkedX);
        called->setScale(1);
    }
    if (Clip* drops = layer("drops")) drops->setX(kParkedX);
    ItextFun();
    NewScale();
}

// Input comes back only when this bounce completes, half a second after landing. funloop() runs
// before the icon's scale is set.
void Inventory::NewScale() {
    funloop();
    const std::vector<int>& order = host_.fields().array;
    Clip* first = order.empty() ? nullptr : icon(order.front());
    if (!first) return;
    first->setScale(0.8);
    TweenSpec bounce = toScale(1);
    bounce.ease = Ease::BounceOut;
    bounce.onComplete = [this] { host_.EnabledFunc(); };
    Stage& stage = host_.stage();
    stage.tweens().to(*first, 0.5, std::move(bounce), stage.nowMs());
}

// Another of the counted item: the picture pulses at the middle and the count goes up.
void Inventory::subtakeInv1(int n) {
    // The order list is not touched, since the item already has its slot; n only picks the
    // picture's frame.
    host_.DisabledFunc();
    host_.playSound("object");
    host_.progressChanged();
    RemFun();
    Clip* called = layer("called");
    Clip* drops = layer("drops");
    if (!called || !drops) return;
    called->setAlpha(1);
    called->setVisible(true);
    called->gotoAndStop(n);
    called->setPosition(kPickupCentre.x, kPickupCentre.y);
    called->setScale(1);
    drops->setPosition(kPickupCentre.x, kPickupCentre.y);
    TweenSequence pulse(*called);
    // Scale goes 1 to 1.8 and back in 0.8 seconds, then straight to landed(), without the flight
    // or the zm counter.
    pulse.then(*called, 0.4, toScale(1.8)).then(*called, 0.4, toScale(1)).onComplete([this] { landed(); });
    host_.stage().tweens().run(pulse, host_.stage().nowMs());
}

}  // namespace lv
