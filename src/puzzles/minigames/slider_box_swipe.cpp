// The four sliders of the slider box: each pointer move while one is held is one step, left or
// right as the finger went, whatever the distance; the puzzle is judged when the finger lifts.
#include <cmath>
#include <string>

#include "engine/stage.hpp"
#include "puzzles/framework/box_container.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/minigames/slider_box_clip.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {
constexpr double kToOpenMs = 200;

std::string numbered(const char* name, int n) { return name + std::to_string(n); }
}  // namespace

Clip* SliderBoxClip::slider(int n) const { return child(numbered("a", n)); }

// Only the stops' x positions count: the tracks are drawn to end there.
slider_box::Tracks SliderBoxClip::tracks() const {
    slider_box::Tracks t;
    for (int n = 1; n <= slider_box::kSliders; ++n) {
        Clip* l = child(numbered("l", n));
        Clip* r = child(numbered("r", n));
        if (l && r) t[n - 1] = {static_cast<int>(std::lround(l->x())), static_cast<int>(std::lround(r->x()))};
    }
    return t;
}

void SliderBoxClip::armSliders() {
    for (int n = 1; n <= slider_box::kSliders; ++n)
        if (Clip* s = slider(n)) armControl(*s, PointerKind::Press, true, [this, n] { press(n); });
}

// The handlers belong to this box: they end with it, however it leaves the stage.
void SliderBoxClip::press(int n) {
    if (dows || !slider(n)) return;
    dows = true;
    clip_ = n;
    Stage& stage = host_.stage();
    stage.onStageMove(kMoveKey, [this](const PointerEvent& e) { CheckDirection(e); }, this);
    stage.onStageRelease(kReleaseKey, [this](const PointerEvent&) { on_ups(); }, this);
}

void SliderBoxClip::CheckDirection(const PointerEvent& e) {
    if (!dows) return;
    prevX = curX;
    curX = static_cast<int>(std::lround(e.stage.x));
    slider_box::Positions x{};
    for (int n = 1; n <= slider_box::kSliders; ++n)
        if (Clip* s = slider(n)) x[n - 1] = static_cast<int>(std::lround(s->x()));
    auto step = prevX > curX ? slider_box::Step::Left : slider_box::Step::Right;
    if (!slider_box::step(x, tracks(), clip_, step)) return;
    for (int n = 1; n <= slider_box::kSliders; ++n)
        if (Clip* s = slider(n)) s->setX(x[n - 1]);
}

void SliderBoxClip::on_ups() {
    endDrag();
    if (solved()) win();
}

void SliderBoxClip::endDrag() {
    dows = false;
    clip_ = 0;
    host_.stage().offStageMove(kMoveKey);
    host_.stage().offStageRelease(kReleaseKey);
}

// Each slider's mark on its target's mark, pixel for pixel.
bool SliderBoxClip::solved() const {
    for (int n = 1; n <= slider_box::kSliders; ++n) {
        Clip* s = slider(n);
        Clip* target = child(numbered("hit", n));
        Clip* mark = s ? s->child("dd") : nullptr;
        Clip* goal = target ? target->child("dd") : nullptr;
        if (!mark || !goal || !mark->hitTestShapes(*goal)) return false;
    }
    return true;
}

void SliderBoxClip::win() {
    hold_.lock();
    host_.record().DragDone = true;
    host_.progressChanged();
    endDrag();
    for (int n = 1; n <= slider_box::kSliders; ++n)
        if (Clip* s = slider(n)) disarmControl(*s);
    host_.stage().timers().after(kToOpenMs, [this] { lv::closeBox(*this); }, this);
}

}  // namespace lv
