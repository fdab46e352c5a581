/*
 * Passes the game's ad requests to the ad service and answers the events that come back, logging
 * as it goes. Calls go out through the show, preload and destroy methods; events return through
 * the listener set in start() to onEvent(), which picks a reaction from a table. Some reactions
 * issue new requests, so a dismissed interstitial leads to the next preload without the game
 * asking. Whether a load is pending or ready is asked of the service, not kept here.
 */
#include "services/advertising.hpp"

#include <array>

namespace lv {
namespace {

using Kind = AdEvent::Kind;

struct Reaction {
    Kind kind;
    // Literals only: the table keeps the bare pointer for the whole run.
    const char* line;  // null: the reaction writes its own
    void (Advertising::*then)(const AdEvent&);
};

}  // namespace

void Advertising::start(const std::string& bannerUnit) {
    // Without support neither init nor the listener is reached, so no event arrives and no
    // reaction runs.
    if (!ads_.supported()) {
        log("Advertising is not supported on this device.");
        return;
    }
    log("Advertising is supported.");
    log("Initialising advertising...");
    ads_.init(bannerUnit);
    // The listener captures this object by bare pointer, so it must outlive the service's use of
    // the listener.
    ads_.setListener([this](const AdEvent& event) { onEvent(event); });
    log("Advertising " + ads_.version() + " initialised.");
}

void Advertising::onEvent(const AdEvent& event) {
    static const std::array<Reaction, 9> kReactions{{
        {Kind::FailedToLoad, nullptr, &Advertising::failedToLoad},
        {Kind::Received, nullptr, &Advertising::received},
        {Kind::ScreenPresented, "Screen Presented.", nullptr},
        {Kind::ScreenDismissed, "Screen Dismissed.", &Advertising::nextInterstitial},
        {Kind::LeftApplication, "Leave Application.", nullptr},
        {Kind::RewardedOpened, "Rewarded video opened.", nullptr},
        {Kind::RewardedStarted, "Rewarded video started.", nullptr},
        {Kind::RewardedClosed, "Rewarded video closed.", &Advertising::rewardedClosed},
        {Kind::RewardGranted, nullptr, nullptr},  // the walkthrough opens on close, reward or not
    }};
    for (const Reaction& r : kReactions) {
        if (r.kind != event.kind) continue;
        // The line goes out before the handler runs, so log lines from a follow-up request come
        // after the event that caused it.
        if (r.line) log(r.line);
        if (r.then) (this->*r.then)(event);
        return;
    }
}

// Reactions can combine: a rewarded video that fails during play, with the walkthrough still
// locked, is requested again and a standard banner is requested too. A failed smart banner during
// play is likewise followed by a standard one; a failed interstitial only reloads itself.
void Advertising::failedToLoad(const AdEvent& event) {
    log("ERROR receiving ad, reason: '" + event.reason + "'");
    const bool interstitial = event.format == AdFormat::Interstitial;
    if (interstitial) preloadInterstitialAd();
    if (!host_.walkthroughUnlocked() && event.format == AdFormat::Rewarded) preloadRewardedVideoAd();
    if (!interstitial && host_.gamePlayed()) showAdBottomCenter();
}

// A 320 by 50 banner logs "Received ad:false:320x50" after the tag; the flag is true for
// interstitials alone.
void Advertising::received(const AdEvent& event) {
    const char* interstitial = event.format == AdFormat::Interstitial ? "true" : "false";
    log(std::string("Received ad:") + interstitial + ":" + std::to_string(event.width) + "x" +
        std::to_string(event.height));
}

void Advertising::nextInterstitial(const AdEvent&) { preloadInterstitialAd(); }

void Advertising::rewardedClosed(const AdEvent& event) {
    // Once the walkthrough is unlocked, a closed video neither loads another nor reaches the host.
    if (host_.walkthroughUnlocked()) return;
    // The next video is asked for whether or not this one was watched to its end.
    if (event.format == AdFormat::Rewarded) preloadRewardedVideoAd();
    host_.rewardedVideoClosed();
}

void Advertising::showSmartBanner() {
    if (!ads_.supported()) return;
    log("->display smart banner.");
    ads_.showSmartBanner();
    log("Requested show smart banner.");
}

void Advertising::showAdBottomCenter() {
    if (!ads_.supported()) return;
    log("->display ad bottom center...");
    ads_.showStandardBanner();
    log("Requested show ad bottom center.");
}

void Advertising::destroyAd() {
    if (!ads_.supported()) return;
    log("Destroying ad.");
    ads_.destroyBanner();
    log("->ad destroyed");
}

void Advertising::showInterstitialAd() {
    loadInterstitial(true, "Loading interstitial..", "Waiting for interstitial to auto-show.");
}

void Advertising::preloadInterstitialAd() {
    loadInterstitial(false, "Preoading interstitial..", "Waiting for interstitial to preload.");
}

void Advertising::loadInterstitial(bool showWhenLoaded, const char* requestLine, const char* waitLine) {
    if (!ads_.supported()) return;
    log(requestLine);
    // False means a load of this kind is still under way; this request is dropped, not queued.
    if (!ads_.loadInterstitial(showWhenLoaded)) {
        log("Can't load right now- did you wait for the old interstitial to finish?");
        return;
    }
    log(waitLine);
}

void Advertising::showPendingInterstitial() {
    if (!ads_.supported()) return;
    if (!ads_.interstitialReady()) {
        log("The interstitial is not yet preloaded!");
        return;
    }
    log("Showing preloaded interstitial.");
    ads_.showInterstitial();
}

void Advertising::preloadRewardedVideoAd() {
    if (ads_.supported()) {
        log("Preloading rewarded video..");
        if (!ads_.loadRewarded()) {
            log("Can't load right now- did you wait for the old rewarded video to finish?");
            return;
        }
    }
    log("Waiting for rewarded video to preload.");
}

void Advertising::showPendingRewardedVideo() {
    if (!ads_.supported()) return;
    if (!ads_.rewardedReady()) {
        log("The rewarded video is not yet preloaded!");
        return;
    }
    log("Showing preloaded rewarded video.");
    ads_.showRewarded();
    log("Waiting for rewarded video display...");
}

}  // namespace lv
