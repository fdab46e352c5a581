/*
 * Takes the unit from its closed door through the inner door and the slot to the thrown switch,
 * one frame per state, with onFrame setting up the one shown. Using the remote and throwing the
 * switch are both recorded before their fades start, so a fade cut short loses no progress. While
 * the slot or the lever waits, an enter-frame handler keeps the red stripe running; the back
 * buttons and the switch end it.
 */
#include "puzzles/minigames/tower_unit.hpp"

#include <string>

#include "engine/stage.hpp"
#include "engine/tween_sequence.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/framework/door.hpp"
#include "puzzles/framework/down_button.hpp"
#include "state/my_var.hpp"
#include "state/views.hpp"

namespace lv {

namespace {

constexpr int kLights = 4;
constexpr double kStripeStep = 5;         // how far each frame's tween aims
constexpr double kStripeSeconds = 0.5;
constexpr double kRemoteFadeSeconds = 0.3;
constexpr double kRedFadeSeconds = 0.4;
constexpr double kGreenFadeSeconds = 0.8;
constexpr double kSwitchedPauseSeconds = 0.5;

TweenSpec alphaTo(double a) {
    TweenSpec s;
    s.alpha = a;
    return s;
}
TweenSpec xTo(double x) {
    TweenSpec s;
    s.x = x;
    return s;
}

bool switched(const MyVar& record) { return MyVar::isTrue(record.OpenArr, kTowerUnitSwitched); }
std::string light(const char* colour, int k) { return colour + std::to_string(k); }

}  // namespace

void TowerUnit::onFrame(int frame) {
    stop();
    if (frame == 1) {
        host_.arrows().showDownArrow(true);
        if (host_.record().Line_Done && !switched(host_.record())) armDoor1();
        return;
    }
    const std::string label = currentLabel();
    if (label == kInnerDoorLabel) {
        armDoorOnto(host_, *this, "door2", kSlotLabel);
        host_.arrows().showDownArrow(false);
        armBack("Down_btn1");
    } else if (label == kSlotLabel) {
        showSlot();
    } else if (label == kRemoteInLabel) {
        showRemoteInPlace();
    } else if (label == kSwitchedLabel) {
        showSwitched();
    }
}

void TowerUnit::armDoor1() {
    // Only the frame is checked here: a caller must test Line_Done and the switch itself, as
    // onFrame does. On another frame the call does nothing.
    if (currentFrame() == 1) armDoorOnto(host_, *this, "door1", kInnerDoorLabel);
}

// Both back buttons lead to the closed cabinet; the signal ends with the way back.
void TowerUnit::armBack(const char* button) {
    Clip* back = child(button);
    if (!back) return;
    armDownButton(*back, host_, [this] {
        host_.stage().offEnterFrame(kSignalKey);
        gotoAndStop(1);
    });
}

void TowerUnit::showSlot() {
    host_.arrows().showDownArrow(false);
    armBack("Down_btn2");
    // Started before the jump below, so the stripe is already running when the player is sent
    // straight on to a4.
    startSignal();
    if (MyVar::isTrue(host_.record().RemoteHitArr, kRemote)) return gotoAndStop(kRemoteInLabel);
    if (Clip* remote = child("mcNew")) remote->setAlpha(0);
    if (Clip* slot = child("box1")) armControl(*slot, true, [this] { useRemote(); });
}

void TowerUnit::startSignal() {
    Clip* stripe = child("red4");
    if (!stripe) return;
    // Must be read while the stripe is at rest: a start in mid-run would make its shifted x the
    // new starting point. showRemoteInPlace avoids that by asking first whether the handler
    // exists.
    bx_ = stripe->x();
    // Owned by the unit: it ends whenever the unit leaves the stage, by whatever route.
    host_.stage().onEnterFrame(kSignalKey, [this] { linePlay(); }, this);
}

void TowerUnit::linePlay() {
    Clip* stripe = child("red4");
    if (!stripe) return;
    stripe->setMask(child("line"));
    Clip* lead = stripe->child("d1");
    Clip* end = child("dd1");
    // Set back before the new tween, whose goal counts from the stripe's present x on every frame:
    // with bx_ at 100 it aims at 105 after a reset, and at 107 once the stripe has reached 102.
    if (lead && end && lead->hitTestObject(*end)) stripe->setX(bx_);
    host_.stage().tweens().to(*stripe, kStripeSeconds, xTo(stripe->x() + kStripeStep),
                              host_.stage().nowMs());
}

void TowerUnit::useRemote() {
    Clip* icon = host_.bar().icon(kRemote);
    // Asked before the icon is looked at, so a second tap ends quietly and is not refused.
    if (MyVar::isTrue(host_.record().RemoteHitArr, kRemote)) return;
    if (!icon || icon->currentFrame() != 2) return host_.refuse(*this);
    hold_.lock();
    MyVar::setFlag(host_.record().RemoteHitArr, kRemote, true);
    host_.progressChanged();
    host_.bar().coomonremo();
    if (Clip* slot = child("box1")) disarmControl(*slot);
    Clip* remote = child("mcNew");
    if (!remote) {
        // No fade will run to release the hold, so it is released here.
        hold_.unlock();
        return gotoAndStop(kRemoteInLabel);
    }
    TweenSequence reveal(*this);
    reveal.then(*remote, kRemoteFadeSeconds, alphaTo(1)).call([this] {
        hold_.unlock();
        gotoAndStop(kRemoteInLabel);
    });
    host_.stage().tweens().run(reveal, host_.stage().nowMs());
}

void TowerUnit::showRemoteInPlace() {
    host_.arrows().showDownArrow(false);
    armBack("Down_btn2");
    if (!host_.stage().hasEnterFrame(kSignalKey)) startSignal();
    for (int k = 1; k <= kLights; ++k)
        if (Clip* green = child(light("green", k))) green->setAlpha(0);
    if (Clip* lever = child("open1door")) armControl(*lever, true, [this] { switchOn(); });
}

void TowerUnit::switchOn() {
    MyVar::setFlag(host_.record().OpenArr, kTowerUnitSwitched, true);
    host_.progressChanged();
    hold_.lock();
    if (Clip* lever = child("open1door")) disarmControl(*lever);
    // A way back now would leave for frame 1 while the sequence still means to go on to a5.
    if (Clip* back = child("Down_btn2")) disarmControl(*back);
    // The fourth red light, "red4", is also the stripe that linePlay moves, so without this it
    // would go on sliding while it fades out below.
    host_.stage().offEnterFrame(kSignalKey);
    if (Clip* tower = child("towerMc")) tower->gotoAndStop(2);
    TweenSequence lights(*this);
    lights.wait(0);
    for (int k = 1; k <= kLights; ++k) {
        if (Clip* red = child(light("red", k))) lights.with(*red, kRedFadeSeconds, alphaTo(0));
        if (Clip* green = child(light("green", k))) lights.with(*green, kGreenFadeSeconds, alphaTo(1));
    }
    lights.wait(kSwitchedPauseSeconds).call([this] { gotoAndStop(kSwitchedLabel); });
    host_.stage().tweens().run(lights, host_.stage().nowMs());
}

void TowerUnit::showSwitched() {
    // Also when built straight on this state: the lights as the switch left them.
    for (int k = 1; k <= kLights; ++k) {
        if (Clip* red = child(light("red", k))) red->setAlpha(0);
        if (Clip* green = child(light("green", k))) green->setAlpha(1);
    }
    // Ends the hold from switchOn, which spans the fades and the pause and so lasts until this
    // state is shown.
    hold_.unlock();
    host_.arrows().showDownArrow(true);
}

}  // namespace lv
