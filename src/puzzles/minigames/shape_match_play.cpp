// The play on "a2": a press fades its display to the side's next shape with input held, then the
// two shapes shown are checked; a pair flashes the beam, fades out and leaves play, and both
// displays step on and are checked again.
#include "engine/stage.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/minigames/shape_match_clip.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace sm = shape_match;

Clip* ShapeMatchClip::display(Side s) const { return child(s == kLeft ? "r1" : "r2"); }

void ShapeMatchClip::press(Side s) {
    Clip* shapes = display(s);
    if (!shapes || hold_.held()) return;
    host_.playSound("numtext");
    lastPressed_ = s;
    hold_.lock();
    sm::step(sides_[s]);
    Stage& stage = host_.stage();
    TweenSpec out;
    out.alpha = 0;
    out.onComplete = [this, s] { stepped(s); };
    stage.tweens().to(*shapes, kFadeOutSeconds, std::move(out), stage.nowMs());
}

void ShapeMatchClip::stepped(Side s) {
    Clip* shapes = display(s);
    if (!shapes) return hold_.unlock();
    if (Clip* beam = child("Laser")) beam->setVisible(false);
    shapes->gotoAndStop(sm::shown(sides_[s]));
    Stage& stage = host_.stage();
    TweenSpec in;
    in.alpha = 1;
    in.onComplete = [this] {
        hold_.unlock();
        if (Clip* beam = child("Laser")) beam->setVisible(false);
        checkPair();
    };
    stage.tweens().to(*shapes, kFadeInSeconds, std::move(in), stage.nowMs());
}

void ShapeMatchClip::checkPair() {
    Clip* left = display(kLeft);
    Clip* right = display(kRight);
    if (left && right && sm::isPair(left->currentFrame(), right->currentFrame())) return pairFound();
    sm::wrap(sides_[lastPressed_]);
}

void ShapeMatchClip::pairFound() {
    hold_.lock();
    ++found_;
    Stage& stage = host_.stage();
    if (Clip* beam = child("Laser")) {
        beam->setVisible(true);
        stage.timers().after(kBeamMs, [beam] { beam->setVisible(false); }, beam);
    }
    for (Side s : {kLeft, kRight}) {
        TweenSpec out;
        out.alpha = 0;
        if (Clip* shapes = display(s)) stage.tweens().to(*shapes, kPairFadeSeconds, std::move(out), stage.nowMs());
    }
    stage.timers().after(kNextCheckMs, [this] { pairGone(); }, this);
}

void ShapeMatchClip::pairGone() {
    hold_.unlock();
    if (Clip* beam = child("Laser")) beam->setVisible(false);
    if (found_ < sm::kShapes) return takePairOut();
    // The clue is the point of the puzzle: it is kept with the win, not only once the open panel shows.
    host_.record().BottleClue = true;
    markSolved();
    disarmButtons();
    openAfter(kToSolvedMs);
}

void ShapeMatchClip::takePairOut() {
    for (Side s : {kLeft, kRight}) {
        Clip* shapes = display(s);
        if (!shapes) continue;
        shapes->setAlpha(1);
        sm::takeOut(sides_[s], shapes->currentFrame());
        shapes->gotoAndStop(sm::shown(sides_[s]));
    }
    checkPair();
}

void ShapeMatchClip::disarmButtons() {
    for (const char* name : {"c1", "c2"})
        if (Clip* button = child(name)) disarmControl(*button);
}

}  // namespace lv
