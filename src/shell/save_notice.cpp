/*
 * Hides itself when a frame is entered and, once shown, lets a stage timer start the fade that
 * hides it again.
 */
#include "shell/save_notice.hpp"

#include <utility>

#include "engine/stage.hpp"

namespace lv {

void SaveNotice::onFrame(int) {
    stop();
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
}

void SaveNotice::show(const std::string& reason) {
    if (Clip* title = child("title")) title->setText(kTitle);
    if (Clip* line = child("reason")) line->setText(reason);
    // An earlier fade leaves the clip at alpha 0, so it must be made opaque again.
    setAlpha(1);
    setVisible(true);
    Stage* s = stage();
    if (!s) return;
    s->timers().after(kShownMs, [this, s] {
        TweenSpec fade;
        fade.alpha = 0.0;
        fade.onComplete = [this] { setVisible(false); };
        s->tweens().to(*this, kFadeSeconds, std::move(fade), s->nowMs());
    }, this);
}

}  // namespace lv
