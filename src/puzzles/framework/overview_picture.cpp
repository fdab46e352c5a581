/*
 * Redraws a hotspot's overview picture from the record, which it only reads: each part is shown or
 * hidden by its condition, then the item pictures inside a shown part.
 */
#include "puzzles/framework/overview_picture.hpp"

namespace lv {

namespace {

void hideTaken(Clip& in, const std::vector<ItemPicture>& items, const MyVar& record) {
    for (const ItemPicture& item : items)
        if (Clip* c = in.child(item.child)) c->setVisible(!catalogue::holds(item.taken, record));
}

void showPart(Clip* part, const catalogue::Condition& shown, const std::vector<ItemPicture>& items,
              const MyVar& record) {
    if (!part) return;
    bool on = catalogue::holds(shown, record);
    part->setVisible(on);
    if (on) hideTaken(*part, items, record);
}

}  // namespace

void OverviewPictureClip::onFrame(int frame) {
    stop();
    if (frame == 1) showProgress();
}

void OverviewPictureClip::showProgress() {
    // On another frame the named children may be missing or different, so a late request is
    // ignored.
    if (currentFrame() != 1) return;
    hideTaken(*this, member_.standing, record_);
    for (const OverviewPart& part : member_.parts) showPart(child(part.child), part.shown, part.items, record_);
    Clip* box = child("box");
    if (!box) return;
    if (!member_.toFrame2) return showPart(box, member_.opened, member_.items, record_);
    // Moves the box forward only; nothing here returns it to frame 1.
    if (catalogue::holds(member_.opened, record_)) box->gotoAndStop(2);
}

}  // namespace lv
