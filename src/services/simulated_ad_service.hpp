#pragma once
// The game's own house ads standing in for an ad network: requests answer after a latency and
// fill as configured; the full-screen ads keep their own time. It owns no clock: advance() moves
// it on, so tests decide when time passes.
#include <array>
#include <optional>

#include "engine/page_opener.hpp"
#include "services/ad_service.hpp"
#include "services/simulated_ad_config.hpp"

namespace lv {

enum class BannerSize { None, Smart, Standard };

// What an overlay needs to draw the simulated ads.
struct AdScreen {
    BannerSize banner = BannerSize::None;
    std::optional<AdFormat> fullScreen;  // the interstitial or rewarded video on screen
    bool closeShown = false;             // the full-screen ad may be closed by its button
    double progress = 0;                 // of the rewarded video, 0..1
    double msLeft = 0;                   // until the video ends, or the interstitial may be closed
};

class SimulatedAdService final : public AdService {
public:
    // A tap on a house ad opens publisherPage through pages.
    SimulatedAdService(SimulatedAdConfig config, PageOpener& pages, std::string publisherPage);

    bool supported() const override { return config_.supported; }
    std::string version() const override { return "house ads 1.0"; }
    void setListener(Listener listener) override { listener_ = std::move(listener); }
    void init(const std::string& bannerUnit) override;
    void showSmartBanner() override { requestBanner(BannerSize::Smart); }
    void showStandardBanner() override { requestBanner(BannerSize::Standard); }
    void destroyBanner() override;
    bool loadInterstitial(bool showWhenLoaded) override;
    bool interstitialReady() const override { return slot(AdFormat::Interstitial).ready; }
    void showInterstitial() override;
    bool loadRewarded() override { return startLoad(AdFormat::Rewarded); }
    bool rewardedReady() const override { return slot(AdFormat::Rewarded).ready; }
    void showRewarded() override;

    // Lets ms of time pass: loads answer, the full-screen ad runs on.
    void advance(double ms);
    // Something is under way that time will change: a load, or a full-screen ad still running.
    bool busy() const;
    // Told after every change to what is shown or under way.
    void setChangeListener(std::function<void()> listener) { changeListener_ = std::move(listener); }
    AdScreen screen() const;
    // The player closed the full-screen ad: with its button, or early with the system's back key.
    void close();
    // The player tapped the ad itself: its page opens outside the game.
    void clickThrough();
    const std::string& bannerUnit() const { return bannerUnit_; }

private:
    struct Slot {
        bool loading = false;
        bool ready = false;
        bool showWhenLoaded = false;
        double msLeft = 0;
    };

    Slot& slot(AdFormat format) { return slots_[static_cast<std::size_t>(format)]; }
    const Slot& slot(AdFormat format) const { return slots_[static_cast<std::size_t>(format)]; }
    void requestBanner(BannerSize size);
    bool startLoad(AdFormat format);
    void finishLoad(AdFormat format);
    bool fills();
    void runFullScreen(double ms);
    void emit(AdEvent event);
    void changed() const;
    double nextRandom();

    SimulatedAdConfig config_;
    PageOpener& pages_;
    std::string publisherPage_;
    std::uint64_t random_;
    Listener listener_;
    std::function<void()> changeListener_;
    bool initialised_ = false;
    std::string bannerUnit_;
    std::array<Slot, 3> slots_{};
    BannerSize bannerRequested_ = BannerSize::None;
    BannerSize bannerShown_ = BannerSize::None;
    std::optional<AdFormat> showing_;
    double shownMs_ = 0;  // how long the full-screen ad has been on screen
    bool rewardEarned_ = false;
};

}  // namespace lv
