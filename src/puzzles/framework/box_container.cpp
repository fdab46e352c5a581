/*
 * Finds a box's container two levels up the clip tree and closes the box through it, or by frame 1
 * without one.
 */
#include "puzzles/framework/box_container.hpp"

#include "engine/clip.hpp"
#include "puzzles/framework/down_button.hpp"

namespace lv {

BoxContainer* containerOf(const Clip& box) {
    Clip* holder = box.parent() ? box.parent()->parent() : nullptr;
    return dynamic_cast<BoxContainer*>(holder);
}

void closeBox(Clip& box) {
    if (BoxContainer* container = containerOf(box))
        container->setFun();
    else
        box.gotoAndStop(1);
}

void armBoxBackButton(Clip& box, PuzzleHost& host, std::function<void()> first) {
    Clip* back = box.child("Down_btn1");
    if (!back) return;
    // The handler keeps a reference to box, so the box must outlive it.
    armDownButton(*back, host, [&box, first = std::move(first)] {
        if (first) first();
        closeBox(box);
    });
}

}  // namespace lv
