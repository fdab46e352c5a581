/*
 * Hands an item lying in a close-up to the player. armPickup shows or hides the clip by its marker
 * and ties a tap or press to takePickup, which sets the marker, lets the catalogue finish what
 * depends on it, and sends the item to the bar. The marker is checked in both, so an item once
 * taken is not given twice.
 */
#include "puzzles/framework/pickup.hpp"

#include "puzzles/framework/catalogue.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {

// The first icon flies into the bar; the others only raise the count beside it.
void takeCounted(PuzzleHost& host, int item) {
    bool first = host.record().IconCount <= 0;
    ++host.record().IconCount;
    if (first) {
        host.bar().ItextFun();
        host.bar().subtakeInv(item);
    } else {
        host.bar().subtakeInv1(item);
    }
}

}  // namespace

bool armPickup(PuzzleHost& host, const Pickup& p, Clip& clip) {
    if (p.taken.isSet(host.record())) {
        clip.setVisible(false);
        return false;
    }
    // The handler keeps references to p and clip, so both must outlive the arming.
    armControl(clip, p.onPress ? PointerKind::Press : PointerKind::Tap, true,
               [&host, &p, &clip] { takePickup(host, p, clip); });
    return true;
}

void takePickup(PuzzleHost& host, const Pickup& p, Clip& clip) {
    if (p.taken.isSet(host.record())) return;
    p.taken.set(host.record());
    if (p.count) ++(host.record().*p.count);
    if (p.finishesBox) catalogue::finishBoxIfDone(p.finishesBox, host.record());
    if (p.completesHotspot) catalogue::completeHotspotIfDone(p.completesHotspot, host.record());
    host.progressChanged();
    disarmControl(clip);
    clip.setVisible(false);
    if (p.counted)
        takeCounted(host, p.item);
    else
        host.bar().subtakeInv(p.item);
}

}  // namespace lv
