#include "puzzles/minigames/exit_door_clip.hpp"

#include <string>

#include "engine/clip_path.hpp"
#include "engine/stage.hpp"
#include "engine/tween_sequence.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/framework/door.hpp"
#include "puzzles/minigames/exit_door_motion.hpp"
#include "state/my_var.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

namespace {

using M = MyVar;

constexpr int kHotspot = 10;
constexpr int kUnlockItem = 41;
constexpr int kUnlockFlag = 6;       // PaperHitArr entry of the torn strip
constexpr int kInnerDoorOpen = 9;    // OpenArr
constexpr int kStrips = 5;
constexpr double kFadeSeconds = 0.4;

// The states after the cover, by the art's labels.
constexpr const char* kLockLabel = "a2";
constexpr const char* kUnlockingLabel = "a22";  // the lock played open
constexpr const char* kInnerDoorLabel = "a3";
constexpr const char* kStripFrameLabel = "a4";
constexpr const char* kDoorLabel = "a5";
constexpr const char* kEscapeLabel = "a6";  // played through to the escape
constexpr const char* kOpenLabel = "a7";

// The played stretches: input is held from the first frame to the unlock frame.
constexpr int kUnlockingFirst = 3, kUnlockingLast = 24;
constexpr int kEscapeFirst = 28, kEscapeUnlock = 158, kEscapeLast = 159;

bool within(int frame, int first, int last) { return frame >= first && frame <= last; }

// The door swings out towards the middle of the doorway, the garden path's vanishing point.
const Perspective kDoorway{55, {440, 270}};

}  // namespace

ExitDoorClip::ExitDoorClip(MinigameHost& host) : host_(host), hold_(host, *this) { setPerspective(kDoorway); }

void ExitDoorClip::onFrame(int frame) {
    exit_door::pose(*this, frame);
    if (within(frame, kUnlockingFirst, kUnlockingLast)) {
        if (frame == kUnlockingFirst) hold_.lock();
        if (frame == kUnlockingLast) hold_.unlock();
        return;
    }
    if (within(frame, kEscapeFirst, kEscapeLast)) {
        if (frame == kEscapeFirst) escapeBegins();
        if (frame == kEscapeUnlock) hold_.unlock();
        if (frame == kEscapeLast) escapeEnds();
        return;
    }
    stop();
    const std::string state = currentLabel();
    if (frame == 1) return atStart();
    if (state == kLockLabel) return atLock();
    if (state == kInnerDoorLabel) return atInnerDoor();
    if (state == kStripFrameLabel) return atStripFrame();
    if (state == kDoorLabel) return atDoor();
    // kOpenLabel: the door stands open, and nothing more happens here.
}

void ExitDoorClip::atStart() {
    if (M::isTrue(host_.record().PaperHitArr, kUnlockFlag)) return gotoAndStop(kInnerDoorLabel);
    armDoorOnto(host_, *this, "door1", kLockLabel);
}

void ExitDoorClip::atLock() {
    if (M::isTrue(host_.record().PaperHitArr, kUnlockFlag)) return gotoAndStop(kInnerDoorLabel);
    if (Clip* inserted = child("ncNew")) inserted->setAlpha(0);
    Clip* lock = child("box1");
    if (lock) armControl(*lock, true, [this, lock] { insertStrip(*lock); });
}

// The record first: leaving at any moment after the tap keeps the lock open and the strip used.
void ExitDoorClip::insertStrip(Clip& lock) {
    Clip* icon = host_.bar().icon(kUnlockItem);
    if (M::isTrue(host_.record().PaperHitArr, kUnlockFlag)) return;
    if (!icon || !icon->visible() || icon->currentFrame() != 2) return host_.refuse(*this);
    hold_.lock();
    host_.bar().RemFun();
    M::setFlag(host_.record().PaperHitArr, kUnlockFlag, true);
    host_.progressChanged();
    host_.bar().coomonremo();
    disarmControl(lock);
    Clip* inserted = child("ncNew");
    auto unlockAndPlay = [this] {
        hold_.unlock();
        gotoAndPlay(kUnlockingLabel);
    };
    if (!inserted) return unlockAndPlay();
    fadeIn(*inserted, unlockAndPlay);
}

void ExitDoorClip::atInnerDoor() {
    armDoorOnto(host_, *this, "open9door", kStripFrameLabel, entryOf(&MyVar::OpenArr, kInnerDoorOpen));
}

void ExitDoorClip::atStripFrame() {
    // The strips already placed show whatever comes next, also once all five are in.
    showPlacedStrips();
    if (host_.record().PaperHitCount >= kStrips) return doorStep();
    Clip* frame = child("box1");
    if (frame)
        armControl(*frame, true, [this] {
            if (!host_.bar().PaperHitChkFun()) host_.refuse(*this);
        });
}

void ExitDoorClip::showPlacedStrips() {
    for (int k = 1; k <= kStrips; ++k) {
        Clip* s = strip(host_.record().PaperArr[static_cast<std::size_t>(k)]);
        if (!s) continue;
        s->setAlpha(M::isTrue(host_.record().PaperHitArr, k) ? 1 : 0);
        s->setTabEnabled(false);
    }
}

Clip* ExitDoorClip::strip(int item) const {
    return findClip(const_cast<ExitDoorClip*>(this), "box1/paper" + std::to_string(item));
}

void ExitDoorClip::PaperHittedFun() {
    Clip* s = currentLabel() == kStripFrameLabel ? strip(host_.record().PaperCount) : nullptr;
    if (!s || s->alpha() != 0) return;
    host_.bar().RemFun();
    ++host_.record().PaperHitCount;
    host_.progressChanged();
    host_.bar().coomonremo();
    hold_.lock();
    fadeIn(*s, [this] {
        hold_.unlock();
        if (host_.record().PaperHitCount < kStrips) return;
        if (Clip* frame = child("box1")) disarmControl(*frame);
        doorStep();
    });
}

void ExitDoorClip::doorStep() {
    if (M::isTrue(host_.record().OpenArr, kFrontDoorOpen)) return gotoAndStop(kDoorLabel);
    armDoorOnto(host_, *this, "door", kDoorLabel);
}

void ExitDoorClip::atDoor() {
    if (M::isTrue(host_.record().OpenArr, kFrontDoorOpen)) return gotoAndStop(kOpenLabel);
    if (Clip* door = child("open10door"))
        armDoor(host_, *door, true, entryOf(&MyVar::OpenArr, kFrontDoorOpen), [this] { gotoAndPlay(kEscapeLabel); });
}

// The escape: nothing of the game answers any more, the clock stands at the score reached.
void ExitDoorClip::escapeBegins() {
    hold_.lock();
    M::setFlag(host_.record().FrmArr, kHotspot, true);
    host_.record().downPressed = false;
    host_.record().TopCount = 0;
    host_.arrows().hideArrows();
    host_.allremovedfuns();
    host_.progressChanged();
}

void ExitDoorClip::escapeEnds() {
    stop();
    host_.allremovedfuns();
    host_.showEscapeScreen();
}

// The fade is owned by this clip: once it has left the stage, nothing of it runs.
void ExitDoorClip::fadeIn(Clip& c, std::function<void()> then) {
    Stage& stage = host_.stage();
    TweenSequence fade(*this);
    TweenSpec to;
    to.alpha = 1;
    fade.then(c, kFadeSeconds, to).onComplete(std::move(then));
    stage.tweens().run(fade, stage.nowMs());
}


PuzzleGate minigames::exitDoorGate() {
    PuzzleGate g{.symbol = "Symbol111copy_332", .thing = "the front door",
                 .items = {{kUnlockItem, entryOf(&MyVar::PaperHitArr, kUnlockFlag)}},
                 .solved = entryOf(&MyVar::OpenArr, kFrontDoorOpen)};
    for (std::size_t k = 1; k < kPaperItems.size() && k <= kStrips; ++k)
        g.items.push_back({kPaperItems[k], entryOf(&MyVar::PaperHitArr, static_cast<int>(k))});
    return g;
}

}  // namespace lv
