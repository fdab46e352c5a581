// The four sockets of the slider box, filled one star icon per tap, in order.
#include <string>

#include "engine/stage.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/minigames/slider_box_clip.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {
constexpr int kIconItem = 40;
constexpr double kFadeSeconds = 0.4;
constexpr double kToSlidersMs = 100;

Clip* socketIcon(Clip& sockets, int k) { return sockets.child("Icon" + std::to_string(k)); }
}  // namespace

// Runs through every socket, so socketNum_ ends as the highest empty one: with 1 and 2 filled it
// becomes 3, then 4. Zero means all are full and leaves the sockets unarmed.
void SliderBoxClip::setUpSockets() {
    Clip* sockets = child("box1");
    if (!sockets) return;
    socketNum_ = 0;
    for (int k = 1; k <= kSockets; ++k) {
        bool filled = MyVar::isTrue(host_.record().IconHitArr, k);
        if (Clip* icon = socketIcon(*sockets, k)) icon->setAlpha(filled ? 1 : 0);
        if (!filled) socketNum_ = k;
    }
    if (socketNum_ > 0) armControl(*sockets, true, [this] { placeIcon(); });
}

void SliderBoxClip::placeIcon() {
    Clip* star = host_.bar().icon(kIconItem);
    Clip* sockets = child("box1");
    const int k = host_.record().IconHitCount + 1;
    // Sockets fill from 1 up, so the highest empty one is the last to go and its flag tells that
    // no room is left.
    if (!sockets || k < 1 || k > kSockets || socketNum_ == 0 || MyVar::isTrue(host_.record().IconHitArr, socketNum_))
        return;
    if (!star || star->currentFrame() != 2 || host_.record().IconCount < 1) return host_.refuse(*this);
    star->gotoAndStop(1);
    host_.bar().RemFun();
    --host_.record().IconCount;
    // The count is already lowered here: two icons leave 1 and take the first branch, the last
    // icon leaves 0 and takes the other.
    if (host_.record().IconCount >= 1)
        host_.bar().ItextFun();
    else
        host_.bar().IconTakeFun();
    // Kept before the fade, so leaving midway does not lose the icon: setUpSockets draws its
    // socket filled next time.
    host_.record().IconHitCount = k;
    MyVar::setFlag(host_.record().IconHitArr, k, true);
    host_.progressChanged();
    if (k == kSockets) disarmControl(*sockets);

    Clip* icon = socketIcon(*sockets, k);
    if (!icon) return iconPlaced();
    hold_.lock();
    TweenSpec fade;
    fade.alpha = 1;
    fade.onComplete = [this] { iconPlaced(); };
    host_.stage().tweens().to(*icon, kFadeSeconds, fade, host_.stage().nowMs());
}

void SliderBoxClip::iconPlaced() {
    hold_.unlock();
    if (host_.record().IconHitCount < kSockets) return;
    // Locked again for the short wait after the fourth icon; showSliders releases it once the
    // sliders are shown.
    hold_.lock();
    host_.stage().timers().after(kToSlidersMs, [this] { gotoAndStop(kSlidersLabel); }, this);
}

}  // namespace lv
