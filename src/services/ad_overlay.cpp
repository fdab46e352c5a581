#include "services/ad_overlay.hpp"

#include <cmath>

#include "engine/stage.hpp"

namespace lv {

void AdOverlay::onFrame(int) {
    stop();
    // Taps on the full-screen ad go no further: its picture covers the game and has no handler.
    Stage* s = stage();
    if (!s) return;
    s->onStageRelease("adClose", [this](const PointerEvent& e) {
        Clip* close = child("close");
        if (close && close->visible() && close->hitTestPoint(e.stage, true)) ads_.closeCurrent();
        sync();
    }, this);
    sync();
}

void AdOverlay::sync() {
    AdScreen screen = ads_.screen();
    if (Clip* banner = child("banner")) banner->setVisible(screen.bannerVisible && !screen.fullScreen);
    bool full = screen.fullScreen.has_value();
    if (Clip* f = child("full")) f->setVisible(full);
    bool waiting = full && screen.timeLeftMs > 0;
    if (Clip* close = child("close"))
        close->setVisible(full && (!waiting || *screen.fullScreen == AdFormat::Rewarded));
    if (Clip* countdown = child("countdown"); countdown) {
        countdown->setVisible(waiting);
        if (!waiting) return;
        int seconds = static_cast<int>(std::ceil(screen.timeLeftMs / 1000));
        countdown->setText(*screen.fullScreen == AdFormat::Rewarded ? "Reward in " + std::to_string(seconds) + " s"
                                                                     : "Close in " + std::to_string(seconds) + " s");
    }
}

}  // namespace lv
