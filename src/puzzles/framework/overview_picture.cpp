#include "puzzles/framework/overview_picture.hpp"

namespace lv {

void OverviewPictureClip::onFrame(int frame) {
    stop();
    Clip* box = frame == 1 ? child("box") : nullptr;
    if (!box) return;
    bool opened = catalogue::holds(member_.opened);
    if (member_.toFrame2) {
        if (opened) box->gotoAndStop(2);
        return;
    }
    box->setVisible(opened);
    if (!opened) return;
    for (const ItemPicture& item : member_.items)
        if (Clip* c = box->child(item.child)) c->setVisible(!catalogue::holds(item.taken));
}

}  // namespace lv
