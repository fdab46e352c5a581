// The picture selector: each tap on the picture turns it and its counter on by one, and the confirm
// button answers only while both stand on the target. The pictures start afresh at every entry.
#include "engine/stage.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/minigames/image_box_clip.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {
constexpr double kToOpenMs = 300;
}  // namespace

void ImageBoxClip::showSelector() {
    host_.arrows().showDownArrow(false);
    armBack();
    if (host_.record().ImageDone) return gotoAndStop(kOpenLabel);
    if (Clip* picture = child("d1")) armControl(*picture, true, [this] { nextPicture(); });
}

void ImageBoxClip::nextPicture() {
    Clip* picture = child("d1");
    Clip* counter = child("s1");
    Clip* button = child("crtbtn");
    if (!picture || !counter || !button) return;
    picture->nextFrame();
    counter->nextFrame();
    // Armed exactly while it would answer: a picture turned past the target leaves it dead.
    if (onTarget())
        armControl(*button, true, [this] { confirm(); });
    else
        disarmControl(*button);
}

bool ImageBoxClip::onTarget() const {
    Clip* picture = child("d1");
    Clip* counter = child("s1");
    return picture && counter && picture->currentFrame() == kTargetPicture && counter->currentFrame() == kTargetPicture;
}

void ImageBoxClip::confirm() {
    if (!onTarget()) return;
    hold_.lock();
    if (Clip* picture = child("d1")) disarmControl(*picture);
    if (Clip* button = child("crtbtn")) disarmControl(*button);
    host_.record().ImageDone = true;
    host_.progressChanged();
    host_.stage().timers().after(kToOpenMs, [this] { gotoAndStop(kOpenLabel); }, this);
}

}  // namespace lv
