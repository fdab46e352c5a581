#include "puzzles/framework/pickup.hpp"

#include "puzzles/framework/catalogue.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {

// The first icon flies into the bar; the others only raise the count beside it.
void takeCounted(PuzzleHost& host, int item) {
    bool first = liveRecord().IconCount <= 0;
    ++liveRecord().IconCount;
    if (first) {
        host.bar().ItextFun();
        host.bar().subtakeInv(item);
    } else {
        host.bar().subtakeInv1(item);
    }
}

}  // namespace

bool armPickup(PuzzleHost& host, const Pickup& p, Clip& clip) {
    if (p.taken.isSet(liveRecord())) {
        clip.setVisible(false);
        return false;
    }
    armControl(clip, p.onPress ? PointerKind::Press : PointerKind::Tap, true,
               [&host, &p, &clip] { takePickup(host, p, clip); });
    return true;
}

void takePickup(PuzzleHost& host, const Pickup& p, Clip& clip) {
    if (p.taken.isSet(liveRecord())) return;
    p.taken.set(liveRecord());
    if (p.count) ++(liveRecord().*p.count);
    if (p.finishesBox) catalogue::finishBoxIfDone(p.finishesBox);
    if (p.completesHotspot) catalogue::completeHotspotIfDone(p.completesHotspot);
    host.progressChanged();
    disarmControl(clip);
    clip.setVisible(false);
    if (p.counted)
        takeCounted(host, p.item);
    else
        host.bar().subtakeInv(p.item);
}

}  // namespace lv
