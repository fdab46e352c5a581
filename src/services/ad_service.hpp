#pragma once
// Advertising as a mobile ad network offers it: a banner in the strip below the play area,
// interstitials between scenes and rewarded videos. The simulated network stands in on the desktop
// and in tests; an overlay draws what it is showing.
#include <functional>
#include <string>

namespace lv {

enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdEvent {
    enum class Kind {
        FailedToLoad,      // format and reason
        Received,          // format, width and height
        ScreenPresented,   // an interstitial covers the game
        ScreenDismissed,   // and is gone
        LeftApplication,   // the player followed an ad out of the game
        RewardedOpened,
        RewardedStarted,
        RewardedClosed,    // format Rewarded; `rewarded`: it was watched to its reward
        RewardGranted,
    };
    Kind kind = Kind::Received;
    AdFormat format = AdFormat::Banner;
    std::string reason;
    int width = 0, height = 0;
    bool rewarded = false;

    bool operator==(const AdEvent&) const = default;
};

class AdService {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~AdService() = default;
    virtual bool supported() const = 0;
    virtual std::string version() const = 0;
    virtual void setListener(Listener listener) = 0;

    // Nothing loads or shows before this.
    virtual void init(const std::string& bannerUnit) = 0;

    // A banner spanning the strip, or the standard 320 x 50 one, centred at the bottom. It shows as
    // soon as it is loaded; a new request replaces the banner there is.
    virtual void showSmartBanner() = 0;
    virtual void showStandardBanner() = 0;
    virtual void destroyBanner() = 0;

    // False, and nothing happens, while a load of the same kind is still under way.
    virtual bool loadInterstitial(bool showWhenLoaded) = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;  // nothing unless ready

    virtual bool loadRewarded() = 0;
    virtual bool rewardedReady() const = 0;
    virtual void showRewarded() = 0;  // nothing unless ready
};

}  // namespace lv
