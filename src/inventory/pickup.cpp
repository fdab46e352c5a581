// The pickup animations: a found item grows at the middle of the stage, then flies into slot 0.
// Each is one tween sequence owned by the picture layer `called`, which holds input from the first
// step to the end of the landing bounce.
#include "engine/stage.hpp"
#include "inventory/inventory.hpp"
#include "state/ads_fields.hpp"

namespace lv {

namespace {

constexpr Point kPickupCentre{390, 200};
constexpr Point kFlightEnd{40, 90};
constexpr double kNewIconY = 74.2;
constexpr double kParkedX = -500;
constexpr double kPause = 0.1;

TweenSpec toScale(double s) {
    TweenSpec spec;
    spec.scaleX = spec.scaleY = s;
    return spec;
}

}  // namespace

void Inventory::subtakeInv(int n) {
    host_.playSound("object");
    std::vector<int>& order = held_.array;
    order.insert(order.begin(), n);
    host_.progressChanged();
    RemFun();
    showPage(0);  // where the strip is heading
    Clip* landing = icon(n);
    if (landing) landing->setY(kNewIconY);
    Clip* called = layer("called");
    Clip* drops = layer("drops");
    Clip* strip = content();
    if (!called || !drops || !strip || !landing) return;
    takeLayers(*called, *drops);
    called->setAlpha(1);
    called->setVisible(true);
    called->gotoAndStop(n);
    Point at = host_.mainClip().globalToLocal(host_.stage().pointer());
    called->setPosition(at.x, at.y);
    called->setScale(0);
    drops->setPosition(kPickupCentre.x, kPickupCentre.y);
    drops->setAlpha(0);
    drops->setScale(1.2);

    // The backdrop and the picture open side by side, each counted in `zm` as it ends; the strip
    // comes home with them uncounted.
    auto counted = [this] { ++held_.zm; };
    TweenSpec stripHome;
    stripHome.y = 0;
    TweenSpec fadeIn;
    fadeIn.alpha = 0.7;
    fadeIn.onComplete = counted;
    TweenSpec grow = toScale(1.5);
    grow.x = kPickupCentre.x;
    grow.y = kPickupCentre.y;
    grow.onComplete = counted;
    TweenSpec settle = toScale(1);
    settle.alpha = 1;
    settle.ease = Ease::BounceOut;
    TweenSpec fly = toScale(0.4);
    fly.bezier = {kFlightEnd};
    fly.ease = Ease::SineIn;

    TweenSequence flight(*called);
    flight.then(*strip, 0.2, std::move(stripHome))
        .with(*drops, 0.3, std::move(fadeIn))
        .with(*called, 0.3, std::move(grow))
        .call([this, called, drops] { openingDone(*called, *drops); })
        .then(*drops, 0.3, std::move(settle))
        .wait(kPause)
        .call([drops] { drops->setX(kParkedX); })
        .then(*called, 0.4, std::move(fly));
    NewScale(flight, *landing);
    host_.stage().tweens().run(flight, host_.stage().nowMs());
}

// The layers carry one flight at a time: a pickup started while another is in the air ends that
// one where it stands; its item is already in the bar and is laid out as this one lands.
void Inventory::takeLayers(Clip& called, Clip& drops) {
    host_.DisabledFunc(called);
    host_.stage().tweens().killOf(called);
    host_.stage().tweens().killOf(drops);
    held_.zm = 0;
}

// Both opening tweens have ended: the backdrop settles behind the picture.
void Inventory::openingDone(Clip& called, Clip& drops) {
    held_.zm = 0;
    drops.setPosition(called.x(), called.y());
    drops.setScale(1.2);
}

void Inventory::landed() {
    if (Clip* called = layer("called")) {
        called->setGlow(std::nullopt);
        called->setX(kParkedX);
        called->setScale(1);
    }
    if (Clip* drops = layer("drops")) drops->setX(kParkedX);
    ItextFun();
    funloop();
}

// The end of both flights: the picture reaches the bar, the bar is laid out and the icon in slot 0
// bounces into place; then input is free again.
void Inventory::NewScale(TweenSequence& flight, Clip& first) {
    TweenSpec bounce = toScale(1);
    bounce.ease = Ease::BounceOut;
    flight
        .call([this, &first] {
            landed();
            first.setScale(0.8);
        })
        .then(first, 0.5, std::move(bounce))
        .onComplete([this] {
            if (Clip* called = layer("called")) host_.EnabledFunc(*called);
        });
}

// Another of the counted item: the picture pulses at the middle and the count goes up.
void Inventory::subtakeInv1(int n) {
    host_.playSound("object");
    host_.progressChanged();
    RemFun();
    Clip* called = layer("called");
    Clip* drops = layer("drops");
    const std::vector<int>& order = held_.array;
    Clip* first = order.empty() ? nullptr : icon(order.front());
    if (!called || !drops || !first) return;
    takeLayers(*called, *drops);
    called->setAlpha(1);
    called->setVisible(true);
    called->gotoAndStop(n);
    called->setPosition(kPickupCentre.x, kPickupCentre.y);
    called->setScale(1);
    drops->setPosition(kPickupCentre.x, kPickupCentre.y);
    TweenSequence pulse(*called);
    pulse.then(*called, 0.4, toScale(1.8)).then(*called, 0.4, toScale(1));
    NewScale(pulse, *first);
    host_.stage().tweens().run(pulse, host_.stage().nowMs());
}

}  // namespace lv
