#include "puzzles/framework/overview_picture.hpp"

namespace lv {

namespace {

void hideTaken(Clip& in, const std::vector<ItemPicture>& items) {
    for (const ItemPicture& item : items)
        if (Clip* c = in.child(item.child)) c->setVisible(!catalogue::holds(item.taken));
}

void showPart(Clip* part, const catalogue::Condition& shown, const std::vector<ItemPicture>& items) {
    if (!part) return;
    bool on = catalogue::holds(shown);
    part->setVisible(on);
    if (on) hideTaken(*part, items);
}

}  // namespace

void OverviewPictureClip::onFrame(int frame) {
    stop();
    if (frame == 1) showProgress();
}

void OverviewPictureClip::showProgress() {
    if (currentFrame() != 1) return;
    hideTaken(*this, member_.standing);
    for (const OverviewPart& part : member_.parts) showPart(child(part.child), part.shown, part.items);
    Clip* box = child("box");
    if (!box) return;
    if (!member_.toFrame2) return showPart(box, member_.opened, member_.items);
    if (catalogue::holds(member_.opened)) box->gotoAndStop(2);
}

}  // namespace lv
