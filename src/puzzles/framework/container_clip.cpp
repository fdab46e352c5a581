#include "puzzles/framework/container_clip.hpp"

#include <string>

#include "engine/stage.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {
constexpr double kRearmDelayMs = 1;  // after the tap that closed the box has been handled
}

void ContainerClip::onFrame(int frame) {
    stop();
    if (frame != 2) return;
    armBoxes();
    for (const Pickup& p : member_.standing)
        if (Clip* c = child(p.child)) armPickup(host_, p, *c);
}

Clip* ContainerClip::box(int n) const {
    Clip* dd = child("dd");
    return dd ? dd->child("box" + std::to_string(n)) : nullptr;
}

// A finished box stays small and no longer opens; one standing open (a solved puzzle) is left be.
void ContainerClip::armBoxes() {
    Clip* dd = child("dd");
    for (int n : member_.boxes) {
        Clip* b = box(n);
        if (!b || b->currentFrame() != 1 || MyVar::isTrue(host_.record().BoxOpenArr, n)) continue;
        indx[n] = dd->childIndex(b);
        armControl(*b, true, [this, n] { open(n); });
    }
}

void ContainerClip::open(int n) {
    Clip* b = box(n);
    if (!b) return;
    Bclip = b->weak_from_this();
    host_.bar().RemFun();
    disarmControl(*b);
    // Drawn over the other box while it is open, which its opaque close-up covers.
    b->parent()->raiseToTop(b);
    b->gotoAndStop(2);
}

void ContainerClip::setFun() {
    host_.bar().RemFun();
    auto current = Bclip.lock();
    Bclip.reset();
    if (!current || current->parent() != child("dd")) return;
    current->gotoAndStop(1);
    for (const auto& [n, depth] : indx)
        if (box(n) == current.get()) current->parent()->setChildIndex(current.get(), depth);
    host_.stage().timers().after(kRearmDelayMs, [this] { armBoxes(); }, this);
}

}  // namespace lv
