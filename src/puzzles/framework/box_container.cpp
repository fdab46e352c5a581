/*
 * Finds the container around an open box and closes the box through it, or rewinds the box itself
 * when there is none.
 */
#include "puzzles/framework/box_container.hpp"

#include "engine/clip.hpp"
#include "puzzles/framework/control_arming.hpp"

namespace lv {

BoxContainer* containerOf(const Clip& box) {
    // dynamic_cast passes null through, so a box without a grandparent counts as standing alone.
    Clip* holder = box.parent() ? box.parent()->parent() : nullptr;
    return dynamic_cast<BoxContainer*>(holder);
}

void closeBox(Clip& box) {
    if (BoxContainer* container = containerOf(box))
        container->setFun();
    else
        box.gotoAndStop(1);
}

void armBoxBackButton(Clip& box, std::function<void()> first) {
    Clip* back = box.child("Down_btn1");
    if (!back) return;
    // Holds box and back without owning them; both must outlive this handler.
    armControl(*back, true, [&box, back, first = std::move(first)] {
        if (first) first();
        disarmControl(*back);
        closeBox(box);
    });
}

}  // namespace lv
