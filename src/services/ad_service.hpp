#pragma once
// Advertising as a mobile ad network offers it: a banner, interstitials between scenes and
// rewarded videos. The simulated network stands in on the desktop and in tests; an overlay
// draws what it is showing.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace lv {

enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdEvent {
    enum class Kind { Loaded, FailedToLoad, Shown, Closed, RewardGranted };
    Kind kind = Kind::Loaded;
    AdFormat format = AdFormat::Banner;
    std::string error;  // why a load failed

    bool operator==(const AdEvent&) const = default;
};

class AdService {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~AdService() = default;
    virtual void setListener(Listener listener) = 0;

    // Nothing loads or shows before this.
    virtual void init(const std::string& bannerUnit) = 0;

    virtual void showBanner() = 0;  // loads first when needed, appears once loaded
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;  // hides and drops it; the next showBanner loads anew

    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual bool showInterstitial() = 0;  // false, and nothing happens, unless ready

    virtual void loadRewarded() = 0;
    virtual bool isRewardedReady() const = 0;
    virtual bool showRewarded() = 0;  // false, and nothing happens, unless ready
};

struct SimulatedAdConfig {
    double fillRate = 1.0;        // chance that a load succeeds
    std::uint64_t seed = 1;       // the same seed gives the same fills
    bool forceFailure = false;    // every load fails, as without a network
    double latencyMs = 800.0;     // from a load request to loaded or failed
    double interstitialMs = 5000.0;  // before the interstitial may be closed
    double rewardedMs = 15000.0;  // length of the rewarded video
};

// What an overlay needs to draw the simulated ads.
struct AdScreen {
    bool bannerVisible = false;
    std::optional<AdFormat> fullScreen;  // the interstitial or rewarded video on screen
    double timeLeftMs = 0;               // of the interstitial's wait or the video
};

// Owns no clock: the engine moves it on with advance(), so tests decide when time passes.
class SimulatedAdService final : public AdService {
public:
    explicit SimulatedAdService(SimulatedAdConfig config = {});

    void setListener(Listener listener) override { listener_ = std::move(listener); }
    void init(const std::string& bannerUnit) override;
    void showBanner() override;
    void hideBanner() override;
    void destroyBanner() override;
    void loadInterstitial() override { startLoad(AdFormat::Interstitial); }
    bool isInterstitialReady() const override { return slot(AdFormat::Interstitial) == Load::Ready; }
    bool showInterstitial() override { return showFullScreen(AdFormat::Interstitial, config_.interstitialMs); }
    void loadRewarded() override { startLoad(AdFormat::Rewarded); }
    bool isRewardedReady() const override { return slot(AdFormat::Rewarded) == Load::Ready; }
    bool showRewarded() override { return showFullScreen(AdFormat::Rewarded, config_.rewardedMs); }

    // Lets ms of time pass: loads finish, the full-screen countdown runs.
    void advance(double ms);
    // A load or a full-screen ad is under way: time must pass for what is shown to change.
    bool busy() const;
    // Told after every request that changes what is shown or starts something that takes time.
    void setChangeListener(std::function<void()> listener) { changeListener_ = std::move(listener); }
    AdScreen screen() const { return {bannerVisible_, showing_, timeLeftMs_}; }
    // The player tapped the full-screen ad's close button.
    void closeCurrent();
    const std::string& bannerUnit() const { return bannerUnit_; }

private:
    enum class Load { None, Loading, Ready };

    Load& slot(AdFormat format) { return loads_[static_cast<std::size_t>(format)]; }
    Load slot(AdFormat format) const { return loads_[static_cast<std::size_t>(format)]; }
    void startLoad(AdFormat format);
    void finishLoad(AdFormat format);
    void revealBanner();
    bool showFullScreen(AdFormat format, double lengthMs);
    void emit(AdEvent::Kind kind, AdFormat format, std::string error = {});
    void changed() const;
    double nextRandom();

    SimulatedAdConfig config_;
    std::uint64_t random_;
    Listener listener_;
    std::function<void()> changeListener_;
    bool initialised_ = false;
    std::string bannerUnit_;
    std::array<Load, 3> loads_{};
    std::array<double, 3> loadLeftMs_{};
    bool bannerWanted_ = false;
    bool bannerVisible_ = false;
    std::optional<AdFormat> showing_;
    double timeLeftMs_ = 0;
    bool rewardEarned_ = false;
};

}  // namespace lv
