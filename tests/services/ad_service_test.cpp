/*
 * Checks the simulated ad network on its own, without a game or a stage. Time moves when a test
 * calls advance, so latencies and closing times can be pinned to the millisecond. A test asks for
 * a load, advances past the latency, shows the ad and then compares two things: the state in
 * screen() and the kinds of event the listener has collected, in order. The Ads struct ties the
 * service, its page opener and that list together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/page_opener.hpp"
#include "services/simulated_ad_service.hpp"

namespace lv {
namespace {

using Kind = AdEvent::Kind;

// A simulated network with a recorded list of event kinds, initialised unless a test says otherwise.
struct Ads {
    // The listener is set before init, so an event sent during initialisation would be recorded
    // too. It captures this, so an Ads object has to stay where it was built.
    explicit Ads(SimulatedAdConfig config = {}, bool initialise = true) : service(config, pages, "https://example.org/more") {
        service.setListener([this](const AdEvent& e) { events.push_back(e); });
        if (initialise) service.init("banner-unit");
    }
    // The result says whether the request was accepted, not whether an ad came. The false passed
    // for an interstitial means that it waits for a show call after loading.
    bool load(AdFormat format) {
        return format == AdFormat::Interstitial ? service.loadInterstitial(false) : service.loadRewarded();
    }
    bool ready(AdFormat format) const {
        return format == AdFormat::Interstitial ? service.interstitialReady() : service.rewardedReady();
    }
    void show(AdFormat format) {
        format == AdFormat::Interstitial ? service.showInterstitial() : service.showRewarded();
    }
    std::vector<Kind> kinds() const {
        std::vector<Kind> k;
        for (const AdEvent& e : events) k.push_back(e.kind);
        return k;
    }
    RecordingPageOpener pages;
    SimulatedAdService service;
    std::vector<AdEvent> events;
};

// The formats that the load, ready and show helpers can tell apart. Banner must stay out of this
// list, since the helpers would treat it as Rewarded.
constexpr AdFormat kFullScreen[] = {AdFormat::Interstitial, AdFormat::Rewarded};

TEST(SimulatedAds, LoadIsReadyOnlyOnceTheLatencyHasPassedAndASecondLoadIsRefusedMeanwhile) {
    for (AdFormat format : kFullScreen) {
        Ads ads({.latencyMs = 500});
        EXPECT_TRUE(ads.load(format));
        EXPECT_FALSE(ads.load(format)) << "a load of the same kind is under way";
        // 499 + 1 ms makes up the latency of 500, so the two steps pin the exact millisecond at
        // which the ad becomes ready and its event is sent.
        ads.service.advance(499);
        EXPECT_FALSE(ads.ready(format));
        EXPECT_TRUE(ads.events.empty());
        ads.service.advance(1);
        EXPECT_TRUE(ads.ready(format));
        ASSERT_EQ(ads.kinds(), std::vector<Kind>{Kind::Received});
        EXPECT_EQ(ads.events[0].format, format);
        EXPECT_EQ(ads.events[0].width, 800);
        EXPECT_EQ(ads.events[0].height, 530);
        EXPECT_TRUE(ads.load(format)) << "a finished load does not block the next";
    }
}

// The failure arrives after the same latency as an ad would, and the load itself is still
// accepted. The configured reason reaches the listener unchanged.
TEST(SimulatedAds, UnfilledLoadsFailWithTheConfiguredReason) {
    Ads ads({.fill = AdFill::Never, .failureReason = "network error", .latencyMs = 100});
    ads.load(AdFormat::Rewarded);
    ads.service.advance(100);
    EXPECT_FALSE(ads.service.rewardedReady());
    ASSERT_EQ(ads.kinds(), std::vector<Kind>{Kind::FailedToLoad});
    EXPECT_EQ(ads.events[0].reason, "network error");
    EXPECT_EQ(ads.events[0].format, AdFormat::Rewarded);
    EXPECT_TRUE(ads.load(AdFormat::Rewarded)) << "a failed load can be asked for again";
}

TEST(SimulatedAds, RandomFillFollowsTheSeedAndTheRate) {
    auto fills = [](std::uint64_t seed) {
        Ads ads({.fill = AdFill::Random, .fillRate = 0.5, .seed = seed, .latencyMs = 0});
        std::vector<bool> outcome;
        // Each round has to replace the result of the one before. If an ad from an earlier round
        // stayed ready, the outcomes after the first fill would all be true and the upper bound
        // below would be passed.
        for (int i = 0; i < 200; ++i) {
            ads.load(AdFormat::Interstitial);
            ads.service.advance(0);
            outcome.push_back(ads.service.interstitialReady());
        }
        return outcome;
    };
    const std::vector<bool> first = fills(7);
    EXPECT_EQ(fills(7), first);
    EXPECT_NE(fills(8), first);
    const auto filled = std::count(first.begin(), first.end(), true);
    // With 200 tries at a rate of 0.5 about 100 are filled, with a standard deviation near 7. The
    // bounds lie 30 away, more than four deviations, and a fixed seed gives the same count on each
    // run.
    EXPECT_GT(filled, 70);
    EXPECT_LT(filled, 130);
}

TEST(SimulatedAds, NothingLoadsOrShowsUnlessInitialisedAndReady) {
    const struct {
        const char* what;
        bool initialise;
        bool load;
        double waitMs;
    } cases[] = {
        {"never loaded", true, false, 1000},
        {"still loading", true, true, 10},
        {"not initialised", false, true, 1000},
    };
    // An empty event list rules out both an arrival and a presentation. The case that is not
    // initialised waits 1000 ms, ten times the latency, so its load was refused and is not merely
    // late.
    for (const auto& c : cases) {
        for (AdFormat format : kFullScreen) {
            Ads ads({.latencyMs = 100}, c.initialise);
            if (c.load) ads.load(format);
            ads.service.advance(c.waitMs);
            ads.show(format);
            EXPECT_TRUE(ads.events.empty()) << c.what;
            EXPECT_FALSE(ads.service.screen().fullScreen) << c.what;
        }
    }
}

TEST(SimulatedAds, InterstitialOffersItsCloseButtonAt2sAndClosesItselfAt5s) {
    Ads ads({.latencyMs = 0});
    ads.service.loadInterstitial(true);  // shown as soon as it is loaded
    // The ad arrives and is presented within this call, so its viewing time starts at zero and the
    // timeline below can count from here.
    ads.service.advance(0);
    EXPECT_EQ(ads.service.screen().fullScreen, AdFormat::Interstitial);
    const struct {
        double atMs;
        bool open, closeShown;
    } timeline[] = {{1999, true, false}, {2000, true, true}, {4999, true, true}, {5000, false, false}};
    double now = 0;
    for (const auto& t : timeline) {
        // The table holds times since the ad appeared, while advance takes a step: 1999, 1, 2999
        // and 1 ms.
        ads.service.advance(t.atMs - now);
        now = t.atMs;
        EXPECT_EQ(ads.service.screen().fullScreen.has_value(), t.open) << t.atMs;
        EXPECT_EQ(ads.service.screen().closeShown, t.closeShown) << t.atMs;
    }
    EXPECT_EQ(ads.kinds(), (std::vector<Kind>{Kind::Received, Kind::ScreenPresented, Kind::ScreenDismissed}));
    EXPECT_FALSE(ads.service.busy());
}

// The reward is earned at 5000 ms exactly; at 4999 the progress is 0.9998 and a close brings none.
// After the end the progress stays at 1, as with 9000 ms, where 9000 / 5000 would be 1.8.
TEST(SimulatedAds, RewardedVideoRewardsOnCompletionAndAnEarlyCloseGoesWithout) {
    const struct {
        double watchMs;
        bool rewarded;
    } cases[] = {{2500, false}, {4999, false}, {5000, true}, {9000, true}};
    for (const auto& c : cases) {
        Ads ads({.latencyMs = 0});
        ads.load(AdFormat::Rewarded);
        ads.service.advance(0);
        ads.show(AdFormat::Rewarded);
        ads.service.advance(c.watchMs);
        EXPECT_EQ(ads.service.screen().closeShown, c.rewarded) << "the close button waits for the end";
        EXPECT_DOUBLE_EQ(ads.service.screen().progress, std::min(c.watchMs / 5000, 1.0));
        EXPECT_EQ(ads.service.busy(), !c.rewarded) << "a finished video waits for the player, not for time";
        ads.service.close();  // the close button, or early the system's back key
        std::vector<Kind> expected{Kind::Received, Kind::RewardedOpened, Kind::RewardedStarted};
        // The reward is granted when the video ends, so its event comes before the one for
        // closing. That last event repeats the outcome in its own rewarded flag.
        if (c.rewarded) expected.push_back(Kind::RewardGranted);
        expected.push_back(Kind::RewardedClosed);
        EXPECT_EQ(ads.kinds(), expected) << c.watchMs;
        EXPECT_EQ(ads.events.back().rewarded, c.rewarded) << c.watchMs;
        EXPECT_FALSE(ads.service.screen().fullScreen);
    }
}

TEST(SimulatedAds, OneFullScreenAdAtATimeAndEachIsShownOnce) {
    Ads ads({.latencyMs = 0});
    ads.load(AdFormat::Interstitial);
    // Loads of different formats run side by side, so one advance makes both ads ready.
    ads.load(AdFormat::Rewarded);
    ads.service.advance(0);
    ads.service.showInterstitial();
    ads.service.showRewarded();
    EXPECT_EQ(ads.service.screen().fullScreen, AdFormat::Interstitial);
    EXPECT_TRUE(ads.service.rewardedReady()) << "the refused ad is kept for later";
    EXPECT_FALSE(ads.service.interstitialReady()) << "a shown ad is used up";
}

// A banner has no separate show call: the request loads it, and it appears by itself once the
// latency of 200 ms has passed.
TEST(SimulatedAds, BannersOfBothSizesAppearWhenLoadedAndGoWhenDestroyed) {
    const struct {
        void (SimulatedAdService::*request)();
        BannerSize size;
        int width;
    } cases[] = {{&SimulatedAdService::showSmartBanner, BannerSize::Smart, 800},
                 {&SimulatedAdService::showStandardBanner, BannerSize::Standard, 320}};
    for (const auto& c : cases) {
        Ads ads({.latencyMs = 200});
        (ads.service.*c.request)();
        EXPECT_EQ(ads.service.screen().banner, BannerSize::None);
        ads.service.advance(200);
        EXPECT_EQ(ads.service.screen().banner, c.size);
        ASSERT_EQ(ads.kinds(), std::vector<Kind>{Kind::Received});
        EXPECT_EQ(ads.events[0].format, AdFormat::Banner);
        EXPECT_EQ(ads.events[0].width, c.width);
        EXPECT_EQ(ads.events[0].height, 50);
        (ads.service.*c.request)();
        ads.service.destroyBanner();
        // Far longer than the latency, so the second request would have delivered its banner by
        // now had destroyBanner not cancelled it. The event count stays at the one from the first
        // load.
        ads.service.advance(1000);
        EXPECT_EQ(ads.service.screen().banner, BannerSize::None) << "a load under way dies with the banner";
        EXPECT_EQ(ads.events.size(), 1u);
    }
}

TEST(SimulatedAds, TappingAnAdOpensThePublisherPageAndLeavesTheGame) {
    Ads ads({.latencyMs = 0});
    ads.service.clickThrough();
    EXPECT_TRUE(ads.pages.opened().empty()) << "no ad shows, so there is nothing to tap";
    ads.service.showSmartBanner();
    ads.service.advance(0);
    ads.service.clickThrough();
    EXPECT_EQ(ads.pages.opened(), std::vector<std::string>{"https://example.org/more"});
    EXPECT_EQ(ads.kinds().back(), Kind::LeftApplication);
}

}  // namespace
}  // namespace lv
