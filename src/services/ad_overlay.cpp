#include "services/ad_overlay.hpp"

#include <cmath>

namespace lv {

void AdOverlay::onFrame(int) {
    stop();
    // Taps on the full-screen ad go no further: its picture covers the game and has no handler.
    if (Clip* close = child("close")) {
        close->setButtonMode(true);
        close->on(PointerKind::Tap, "adClose", [this](const PointerEvent&) {
            ads_.closeCurrent();
            sync();
        });
    }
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
