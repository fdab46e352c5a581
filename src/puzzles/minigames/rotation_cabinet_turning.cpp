// The rings turn one step per tap under the input lock; the handle turns two degrees per pointer
// move while it is held, one way or the other as the finger circles, whatever the distance moved.
// The cabinet is judged when a ring comes to rest and when the finger lifts.
#include <utility>

#include "engine/stage.hpp"
#include "engine/tween_sequence.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/minigames/rotation_cabinet_angles.hpp"
#include "puzzles/minigames/rotation_cabinet_clip.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {

namespace rc = rotation_cabinet;

constexpr double kRingSeconds = 0.5;
constexpr double kGlowInSeconds = 1, kGlowOutSeconds = 2;
constexpr double kToOpenMs = 300;
constexpr Glow kWinGlow{.color = 0x91E600, .alpha = 1, .blurX = 30, .blurY = 30};

struct Ring {
    const char* name;
    double step;
};
constexpr Ring kRings[] = {{"r1", rc::kRing1Step}, {"r2", rc::kRing2Step}};

double readAngle(const Clip* c) { return c ? rc::normalised(c->rotation()) : 0; }

}  // namespace

void RotationCabinetClip::armTurning() {
    for (const Ring& ring : kRings) {
        Clip* r = child(ring.name);
        if (!r) continue;
        r->setVisible(true);
        armControl(*r, true, [this, &ring] { MoveFun(ring.name, ring.step); });
    }
    if (Clip* handle = child("handle1")) armControl(*handle, PointerKind::Press, true, [this] { dwn_Fun(); });
}

void RotationCabinetClip::MoveFun(const char* ring, double step) {
    Clip* r = child(ring);
    if (!r || hold_.held() || dragging_) return;
    const double curpos = readAngle(r) + step;
    hold_.lock();
    TweenSpec turn;
    turn.rotation = curpos;
    turn.onComplete = [this, r, curpos] {
        r->setRotation(rc::normalised(curpos));
        hold_.unlock();
        RotCheckFun();
    };
    Stage& stage = host_.stage();
    stage.tweens().to(*r, kRingSeconds, std::move(turn), stage.nowMs());
}

// The handlers belong to this cabinet: they end with it, however it leaves the stage.
void RotationCabinetClip::dwn_Fun() {
    Clip* ball = child("ball");
    if (!ball || dragging_ || !child("handle1")) return;
    const Point at = globalToLocal(host_.stage().pointer());
    ball->setPosition(at.x, at.y);
    downHit = true;
    dragging_ = true;
    Stage& stage = host_.stage();
    stage.onStageMove(kMoveKey, [this](const PointerEvent& e) { moveFun(e); }, this);
    stage.onStageRelease(kReleaseKey, [this](const PointerEvent&) { upFun(); }, this);
}

// The ball keeps the last gesture angle, also from one drag to the next.
void RotationCabinetClip::moveFun(const PointerEvent& e) {
    Clip* ball = child("ball");
    Clip* handle = child("handle1");
    if (!dragging_ || !ball || !handle) return;
    const Point at = globalToLocal(e.stage);
    const double deg = rc::gestureAngle(at.x - ball->x(), at.y - ball->y());
    const double turn = rc::handleTurn(deg, readAngle(ball));
    ball->setRotation(deg);
    handle->setRotation(rc::normalised(handle->rotation() + turn));
}

void RotationCabinetClip::upFun() {
    if (!dragging_) return;
    endDrag();
    RotCheckFun();
}

void RotationCabinetClip::endDrag() {
    dragging_ = false;
    host_.stage().offStageMove(kMoveKey);
    host_.stage().offStageRelease(kReleaseKey);
}

void RotationCabinetClip::RotCheckFun() {
    if (!downHit || host_.record().RotateDone || currentFrame() != frameOfLabel(kRingsLabel)) return;
    if (!rc::atTargets({readAngle(child("handle1")), readAngle(child("r1")), readAngle(child("r2"))})) return;
    win();
}

// The glow runs with input off; at its end only the cabinet's own tweens stop, so a pickup flying
// into the bar meanwhile still lands.
void RotationCabinetClip::win() {
    Clip* handle = child("handle1");
    if (!handle) return;
    markSolved();
    for (const char* name : {"r1", "r2", "handle1"})
        if (Clip* c = child(name)) disarmControl(*c);
    TweenSpec glowIn, glowOut;
    glowIn.glow = kWinGlow;
    glowOut.glow = kWinGlow;
    glowOut.glow->alpha = 0;
    TweenSequence glow(*this);
    glow.then(*handle, kGlowInSeconds, glowIn).then(*handle, kGlowOutSeconds, glowOut).onComplete([this] {
        host_.stage().tweens().killOf(*this);
        openAfter(kToOpenMs);
    });
    host_.stage().tweens().run(glow, host_.stage().nowMs());
}

}  // namespace lv
