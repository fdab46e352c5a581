/*
 * Shows the state that ads_ holds through a set of named child clips and passes taps on them back
 * to it. onFrame arms the taps, then sync reads one AdScreen and sets visibility, the progress bar
 * and the countdown from it; a child that is absent is skipped.
 */
#include "services/ad_overlay.hpp"

#include <cmath>

#include "engine/stage.hpp"

namespace lv {

void AdOverlay::onFrame(int) {
    stop();
    // Taps anywhere on a full-screen ad go no further: its picture covers the game.
    for (const char* creative : {"smart_banner", "standard_banner", "ad_cta"})
        armTap(creative, [this] { ads_.clickThrough(); });
    armTap("ad_close", [this] { ads_.close(); });
    sync();
}

void AdOverlay::armTap(const char* name, std::function<void()> action) {
    Clip* c = child(name);
    if (!c) return;
    c->setButtonMode(true);
    c->on(PointerKind::Tap, "adTap", [action = std::move(action)](const PointerEvent&) { action(); });
}

void AdOverlay::sync() {
    const AdScreen screen = ads_.screen();
    const bool full = screen.fullScreen.has_value();
    // Only the change from shown to gone reaches the stage, so the old flag is tested before it is
    // overwritten.
    if (fullScreenShown_ && !full && stage()) stage()->overlayClosed();
    fullScreenShown_ = full;
    const bool rewarded = screen.fullScreen == AdFormat::Rewarded;
    const struct {
        const char* name;
        bool shown;
    } parts[] = {
        {"smart_banner", !full && screen.banner == BannerSize::Smart},
        {"standard_banner", !full && screen.banner == BannerSize::Standard},
        {"interstitial", screen.fullScreen == AdFormat::Interstitial},
        {"rewarded", rewarded},
        {"ad_cta", full},
        {"progress_track", rewarded},
        {"progress_fill", rewarded},
        {"ad_close", full && screen.closeShown},
    };
    for (const auto& part : parts)
        if (Clip* c = child(part.name)) c->setVisible(part.shown);
    if (Clip* fill = child("progress_fill")) fill->setScaleX(screen.progress);
    showCountdown(screen);
}

void AdOverlay::showCountdown(const AdScreen& screen) {
    Clip* countdown = child("countdown");
    if (!countdown) return;
    const bool rewarded = screen.fullScreen == AdFormat::Rewarded;
    const bool waiting = screen.fullScreen && !screen.closeShown;
    // An interstitial's countdown goes once its close button shows; a rewarded ad's stays, to say
    // the reward is earned.
    countdown->setVisible(waiting || (rewarded && screen.closeShown));
    if (!countdown->visible()) return;
    // Rounded up, so 4200 ms left reads "5 s" and "0 s" appears only when no time is left.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(screen.msLeft / 1000))) + " s";
    if (!rewarded)
        countdown->setText("Close in " + seconds);
    else
        countdown->setText(screen.closeShown ? "Reward earned" : "Reward in " + seconds);
}

}  // namespace lv
