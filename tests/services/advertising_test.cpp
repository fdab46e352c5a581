/*
 * Tests the advertising logic by itself, between a simulated ad service and a host that records
 * what it is told. Game wires the three together; a test makes a request, moves the service's
 * clock with advance, and compares the exact log lines. Host::take empties the record, so each
 * comparison covers only what came since the previous one, and a forgotten take shifts lines into
 * the next check. No real time passes, which lets latencies be checked to the millisecond.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/page_opener.hpp"
#include "services/advertising.hpp"
#include "services/simulated_ad_service.hpp"

namespace lv {
namespace {

using Lines = std::vector<std::string>;

// The main object as the advertising sees it, recording what it is asked.
struct Host final : AdvertisingHost, Log {
    bool gamePlayed() const override { return played; }
    bool walkthroughUnlocked() const override { return unlocked; }
    void rewardedVideoClosed() override { ++videosClosed; }
    // The host is its own log, so one object collects both the lines and the callbacks.
    Log& log() override { return *this; }
    void info(const std::string& line) override { lines.push_back(line); }
    // Debug lines are dropped; the comparisons see info lines only.
    void debug(const std::string&) override {}
    // The lines since the last call, without their tag.
    Lines take() {
        Lines out;
        for (const std::string& l : lines) {
            // Searching backwards from position 0 can match only at the very start, so this
            // demands the tag as a prefix of each line before it is cut off.
            EXPECT_EQ(l.rfind(Advertising::kTag, 0), 0u) << l;
            out.push_back(l.substr(std::string(Advertising::kTag).size()));
        }
        lines.clear();
        return out;
    }

    bool played = false, unlocked = false;
    int videosClosed = 0;
    Lines lines;
};

struct Game {
    explicit Game(SimulatedAdConfig config = {}) : service(config, pages, "https://example.org/more") {
        // Starts the advertising and throws away the lines that writes, so that a test begins with
        // an empty record.
        advertising.start("banner-unit");
        host.take();
    }
    // Members are built in the order they are declared: service takes pages, and advertising takes
    // service and host, so advertising has to stay last.
    RecordingPageOpener pages;
    SimulatedAdService service;
    Host host;
    Advertising advertising{service, host};
};

// These are compared letter for letter with what is logged, spelling included.
constexpr const char* kPreloadInterstitial[] = {"Preoading interstitial..", "Waiting for interstitial to preload."};
constexpr const char* kPreloadRewarded[] = {"Preloading rewarded video..", "Waiting for rewarded video to preload."};

// Joins expected lines in the order they should be logged. The left side is taken by value, so the
// caller's list stays as it was. Lines is only an alias of a standard vector, so the operator is
// found because the tests stand in the same namespace.
Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Taking the array by reference keeps its length N, so the two-line constants above become lists
// of two without a count being passed.
template <std::size_t N>
Lines lines(const char* const (&l)[N]) {
    return Lines(l, l + N);
}

TEST(Advertising, StartInitialisesWhereSupportedAndOtherwiseDoesNothingButSayIt) {
    RecordingPageOpener pages;
    SimulatedAdService supported({}, pages, "");
    Host host;
    Advertising(supported, host).start("banner-unit");
    EXPECT_EQ(host.take(), (Lines{"Advertising is supported.", "Initialising advertising...",
                                  "Advertising house ads 1.0 initialised."}));
    EXPECT_EQ(supported.bannerUnit(), "banner-unit");

    SimulatedAdService unsupported({.supported = false}, pages, "");
    Advertising ads(unsupported, host);
    ads.start("banner-unit");
    EXPECT_EQ(host.take(), Lines{"Advertising is not supported on this device."});
    // Without support these calls must write nothing at all. preloadRewardedVideoAd is left out of
    // the list because it still writes its waiting line, which is checked on its own below.
    for (void (Advertising::*call)() : {&Advertising::showSmartBanner, &Advertising::showAdBottomCenter,
                                        &Advertising::destroyAd, &Advertising::showInterstitialAd,
                                        &Advertising::preloadInterstitialAd, &Advertising::showPendingInterstitial,
                                        &Advertising::showPendingRewardedVideo})
        (ads.*call)();
    EXPECT_TRUE(host.take().empty());
    ads.preloadRewardedVideoAd();
    EXPECT_EQ(host.take(), Lines{"Waiting for rewarded video to preload."});
    // Long enough for a late answer to turn up, had that preload reached the service.
    unsupported.advance(10000);
    EXPECT_TRUE(host.take().empty());
}

// The clock is never advanced here, so these are the lines written by the calls themselves, before
// any banner is answered.
TEST(Advertising, BannerCallsWriteTheirLines) {
    Game g;
    g.advertising.showSmartBanner();
    g.advertising.showAdBottomCenter();
    g.advertising.destroyAd();
    EXPECT_EQ(g.host.take(), (Lines{"->display smart banner.", "Requested show smart banner.",
                                    "->display ad bottom center...", "Requested show ad bottom center.",
                                    "Destroying ad.", "->ad destroyed"}));
}

TEST(Advertising, AnInterstitialArrivesAfterTheLatencyIsShownAndMakesWayForTheNext) {
    Game g({.latencyMs = 600});
    g.advertising.preloadInterstitialAd();
    EXPECT_EQ(g.host.take(), lines(kPreloadInterstitial));
    g.advertising.showPendingInterstitial();
    EXPECT_EQ(g.host.take(), Lines{"The interstitial is not yet preloaded!"});
    // With a latency of 600 ms nothing may arrive at 599; the one millisecond that follows brings
    // the ad.
    g.service.advance(599);
    EXPECT_TRUE(g.host.take().empty());
    g.service.advance(1);
    EXPECT_EQ(g.host.take(), Lines{"Received ad:true:800x530"});
    g.advertising.showPendingInterstitial();
    EXPECT_EQ(g.host.take(), (Lines{"Showing preloaded interstitial.", "Screen Presented."}));
    g.service.advance(5000);  // it closes itself
    // Dismissal asks for the next interstitial by itself, and another 600 ms makes that one ready.
    EXPECT_EQ(g.host.take(), Lines{"Screen Dismissed."} + lines(kPreloadInterstitial));
    g.service.advance(600);
    EXPECT_TRUE(g.service.interstitialReady());
}

TEST(Advertising, AnInterstitialAskedForWithDisplayShowsItselfOnArrival) {
    Game g({.latencyMs = 600});
    g.advertising.showInterstitialAd();
    EXPECT_EQ(g.host.take(), (Lines{"Loading interstitial..", "Waiting for interstitial to auto-show."}));
    g.service.advance(600);
    EXPECT_EQ(g.host.take(), (Lines{"Received ad:true:800x530", "Screen Presented."}));
}

TEST(Advertising, ALoadAskedForWhileOneRunsIsRefusedLoggedAndDropped) {
    Game g({.latencyMs = 600});
    // The second interstitial request is refused although it differs from the first in wanting
    // display, while a rewarded video may load beside an interstitial. A refusal must not turn the
    // running preload into an auto-show: on arrival there is no "Screen Presented." line and
    // nothing full-screen.
    g.advertising.preloadInterstitialAd();
    g.advertising.showInterstitialAd();
    g.advertising.preloadRewardedVideoAd();
    g.advertising.preloadRewardedVideoAd();
    const Lines expected = lines(kPreloadInterstitial) +
                           Lines{"Loading interstitial..",
                                 "Can't load right now- did you wait for the old interstitial to finish?"} +
                           lines(kPreloadRewarded) +
                           Lines{"Preloading rewarded video..",
                                 "Can't load right now- did you wait for the old rewarded video to finish?"};
    EXPECT_EQ(g.host.take(), expected);
    g.service.advance(600);
    EXPECT_EQ(g.host.take(), (Lines{"Received ad:true:800x530", "Received ad:false:800x530"}))
        << "the refused interstitial was not shown on arrival";
    EXPECT_FALSE(g.service.screen().fullScreen);
}

// Every failure asks again at once; a standard banner replaces all but an interstitial's, in play.
TEST(Advertising, AFailedLoadAsksAgainForTheSameKind) {
    // An empty reaction means that the failure is logged and nothing new is requested: a smart
    // banner off play, or a rewarded video off play once the walkthrough is unlocked. The
    // interstitial row sets played to show that even in play it retries its own kind and brings no
    // banner.
    const struct {
        const char* what;
        void (Advertising::*request)();
        bool played, unlocked;
        Lines reaction;
    } cases[] = {
        {"interstitial", &Advertising::preloadInterstitialAd, true, false, lines(kPreloadInterstitial)},
        {"rewarded, locked", &Advertising::preloadRewardedVideoAd, false, false, lines(kPreloadRewarded)},
        {"rewarded, unlocked", &Advertising::preloadRewardedVideoAd, false, true, {}},
        {"rewarded, in play", &Advertising::preloadRewardedVideoAd, true, true,
         {"->display ad bottom center...", "Requested show ad bottom center."}},
        {"banner, in play", &Advertising::showSmartBanner, true, false,
         {"->display ad bottom center...", "Requested show ad bottom center."}},
        {"banner, on the title", &Advertising::showSmartBanner, false, false, {}},
    };
    for (const auto& c : cases) {
        // Designated initialisers have to follow the order in which the config declares its
        // fields.
        Game g({.fill = AdFill::Never, .failureReason = "timeout", .latencyMs = 600});
        g.host.played = c.played;
        g.host.unlocked = c.unlocked;
        (g.advertising.*c.request)();
        g.host.take();
        // Exactly one latency, so only the first request has failed. A retry starts at 600 ms and
        // would fail at 1200, which is why the service still counts as busy below.
        g.service.advance(600);
        EXPECT_EQ(g.host.take(), Lines{"ERROR receiving ad, reason: 'timeout'"} + c.reaction) << c.what;
        EXPECT_EQ(g.service.busy(), !c.reaction.empty()) << c.what << ": the new request is under way";
    }
}

TEST(Advertising, AClosedRewardedVideoOpensTheWalkthroughOnceEvenWhenClosedEarly) {
    // walkthroughs is how often the host must hear rewardedVideoClosed: once while the walkthrough
    // is locked, however little was watched, and not at all once it is unlocked. The same state
    // decides whether another video is preloaded. Host does not change unlocked when told of the
    // closing, so the locked rows stay locked throughout.
    const struct {
        const char* what;
        double watchMs;
        bool unlocked;
        Lines closing;
        int walkthroughs;
    } cases[] = {
        {"watched", 5000, false, Lines{"Rewarded video closed."} + lines(kPreloadRewarded), 1},
        {"closed early", 1000, false, Lines{"Rewarded video closed."} + lines(kPreloadRewarded), 1},
        {"already unlocked", 5000, true, {"Rewarded video closed."}, 0},
    };
    for (const auto& c : cases) {
        Game g({.latencyMs = 600});
        g.host.unlocked = c.unlocked;
        g.advertising.showPendingRewardedVideo();
        EXPECT_EQ(g.host.take(), Lines{"The rewarded video is not yet preloaded!"});
        g.advertising.preloadRewardedVideoAd();
        g.service.advance(600);
        g.host.take();
        g.advertising.showPendingRewardedVideo();
        EXPECT_EQ(g.host.take(), (Lines{"Showing preloaded rewarded video.", "Rewarded video opened.",
                                        "Rewarded video started.", "Waiting for rewarded video display..."}));
        g.service.advance(c.watchMs);
        EXPECT_TRUE(g.host.take().empty()) << "the reward itself writes nothing";
        // The video is closed by hand, so the closing lines and the host's callback come from this
        // call and not from the time watched.
        g.service.close();
        EXPECT_EQ(g.host.take(), c.closing) << c.what;
        EXPECT_EQ(g.host.videosClosed, c.walkthroughs) << c.what;
    }
}

TEST(Advertising, LeavingThroughAnAdIsLogged) {
    Game g({.latencyMs = 0});
    g.advertising.showSmartBanner();
    // A latency of 0 makes the banner due at once; advancing by 0 lets the service answer without
    // moving its clock.
    g.service.advance(0);
    g.host.take();
    g.service.clickThrough();
    EXPECT_EQ(g.host.take(), Lines{"Leave Application."});
    // The address is the one Game hands to the service, and it must have been opened exactly once.
    EXPECT_EQ(g.pages.opened(), Lines{"https://example.org/more"});
}

}  // namespace
}  // namespace lv
