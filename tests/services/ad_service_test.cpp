#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/page_opener.hpp"
#include "services/ad_service.hpp"
#include "services/rating_service.hpp"

namespace lv {
namespace {

using Kind = AdEvent::Kind;

// A simulated network with a recorded event log, initialised unless a test says otherwise.
struct Ads {
    explicit Ads(SimulatedAdConfig config = {}, bool initialise = true) : service(config) {
        service.setListener([this](const AdEvent& e) { events.push_back(e); });
        if (initialise) service.init("banner-unit");
    }
    bool load(AdFormat format) {
        format == AdFormat::Interstitial ? service.loadInterstitial() : service.loadRewarded();
        return ready(format);
    }
    bool ready(AdFormat format) const {
        return format == AdFormat::Interstitial ? service.isInterstitialReady() : service.isRewardedReady();
    }
    bool show(AdFormat format) {
        return format == AdFormat::Interstitial ? service.showInterstitial() : service.showRewarded();
    }
    SimulatedAdService service;
    std::vector<AdEvent> events;
};

constexpr AdFormat kFullScreen[] = {AdFormat::Interstitial, AdFormat::Rewarded};

TEST(SimulatedAds, LoadIsReadyOnlyOnceTheLatencyHasPassed) {
    for (AdFormat format : kFullScreen) {
        Ads ads({.latencyMs = 500});
        EXPECT_FALSE(ads.load(format));
        ads.service.advance(499);
        EXPECT_FALSE(ads.ready(format));
        EXPECT_TRUE(ads.events.empty());
        ads.service.advance(1);
        EXPECT_TRUE(ads.ready(format));
        EXPECT_EQ(ads.events, (std::vector<AdEvent>{{Kind::Loaded, format, ""}}));
    }
}

TEST(SimulatedAds, UnfilledOrForcedLoadsFailAndMayBeRetried) {
    const struct {
        double fill;
        bool forced;
        const char* error;
    } cases[] = {{0.0, false, "no fill"}, {1.0, true, "forced failure"}};
    for (const auto& c : cases) {
        Ads ads({.fillRate = c.fill, .forceFailure = c.forced, .latencyMs = 100});
        ads.load(AdFormat::Rewarded);
        ads.service.advance(100);
        EXPECT_FALSE(ads.service.isRewardedReady());
        EXPECT_EQ(ads.events, (std::vector<AdEvent>{{Kind::FailedToLoad, AdFormat::Rewarded, c.error}}));
        ads.load(AdFormat::Rewarded);
        ads.service.advance(100);
        EXPECT_EQ(ads.events.size(), 2u) << "a failed load can be asked for again";
    }
}

TEST(SimulatedAds, FillFollowsTheSeed) {
    auto fills = [](std::uint64_t seed) {
        Ads ads({.fillRate = 0.5, .seed = seed, .latencyMs = 0});
        std::vector<bool> outcome;
        for (int i = 0; i < 200; ++i) {
            ads.load(AdFormat::Interstitial);
            ads.service.advance(0);
            outcome.push_back(ads.service.showInterstitial());
            ads.service.closeCurrent();
        }
        return outcome;
    };
    const std::vector<bool> first = fills(7);
    EXPECT_EQ(fills(7), first);
    EXPECT_NE(fills(8), first);
    const auto filled = std::count(first.begin(), first.end(), true);
    EXPECT_GT(filled, 70);
    EXPECT_LT(filled, 130);
}

TEST(SimulatedAds, ShowDoesNothingUnlessReady) {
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
    for (const auto& c : cases) {
        for (AdFormat format : kFullScreen) {
            Ads ads({.latencyMs = 100}, c.initialise);
            if (c.load) ads.load(format);
            ads.service.advance(c.waitMs);
            EXPECT_FALSE(ads.show(format)) << c.what;
            EXPECT_TRUE(ads.events.empty()) << c.what;
            EXPECT_FALSE(ads.service.screen().fullScreen) << c.what;
        }
    }
}

TEST(SimulatedAds, RewardOnlyForAVideoWatchedToTheEnd) {
    const struct {
        AdFormat format;
        double watchMs;
        bool rewarded;
    } cases[] = {
        {AdFormat::Rewarded, 9999, false},
        {AdFormat::Rewarded, 10000, true},
        {AdFormat::Interstitial, 20000, false},
    };
    for (const auto& c : cases) {
        Ads ads({.latencyMs = 0, .interstitialMs = 3000, .rewardedMs = 10000});
        ads.load(c.format);
        ads.service.advance(0);
        ASSERT_TRUE(ads.show(c.format));
        ads.events.clear();
        ads.service.advance(c.watchMs);
        ads.service.closeCurrent();
        std::vector<AdEvent> expected;
        if (c.rewarded) expected.push_back({Kind::RewardGranted, AdFormat::Rewarded, ""});
        expected.push_back({Kind::Closed, c.format, ""});
        EXPECT_EQ(ads.events, expected) << "watched " << c.watchMs;
        EXPECT_FALSE(ads.service.screen().fullScreen);
    }
}

TEST(SimulatedAds, OneFullScreenAdAtATimeWithItsCountdown) {
    Ads ads({.latencyMs = 0, .interstitialMs = 3000});
    ads.load(AdFormat::Interstitial);
    ads.load(AdFormat::Rewarded);
    ads.service.advance(0);
    ASSERT_TRUE(ads.service.showInterstitial());
    EXPECT_FALSE(ads.service.showRewarded());
    EXPECT_TRUE(ads.service.isRewardedReady()) << "the refused ad is kept for later";
    ads.service.advance(1000);
    const AdScreen screen = ads.service.screen();
    EXPECT_EQ(screen.fullScreen, AdFormat::Interstitial);
    EXPECT_DOUBLE_EQ(screen.timeLeftMs, 2000);
    EXPECT_FALSE(ads.service.isInterstitialReady()) << "a shown ad is used up";
}

TEST(SimulatedAds, ListenerMayShowFromTheLoadedCallback) {
    Ads ads({.latencyMs = 100, .interstitialMs = 3000});
    ads.service.setListener([&](const AdEvent& e) {
        ads.events.push_back(e);
        if (e.kind == Kind::Loaded) ads.service.showInterstitial();
    });
    ads.load(AdFormat::Interstitial);
    ads.service.advance(100);
    EXPECT_EQ(ads.service.screen().fullScreen, AdFormat::Interstitial);
    EXPECT_DOUBLE_EQ(ads.service.screen().timeLeftMs, 3000);
    EXPECT_EQ(ads.events.back(), (AdEvent{Kind::Shown, AdFormat::Interstitial, ""}));
}

TEST(SimulatedAds, BannerAppearsWhenLoadedAndReloadsOnlyAfterDestroy) {
    Ads ads({.latencyMs = 200});
    ads.service.showBanner();
    EXPECT_FALSE(ads.service.screen().bannerVisible);
    ads.service.advance(200);
    EXPECT_TRUE(ads.service.screen().bannerVisible);
    EXPECT_EQ(ads.events, (std::vector<AdEvent>{{Kind::Loaded, AdFormat::Banner, ""},
                                                {Kind::Shown, AdFormat::Banner, ""}}));
    ads.service.hideBanner();
    EXPECT_FALSE(ads.service.screen().bannerVisible);
    ads.service.showBanner();
    EXPECT_TRUE(ads.service.screen().bannerVisible) << "a hidden banner comes back at once";
    ads.service.destroyBanner();
    ads.service.showBanner();
    EXPECT_FALSE(ads.service.screen().bannerVisible);
    ads.service.advance(200);
    EXPECT_TRUE(ads.service.screen().bannerVisible);
    EXPECT_EQ(ads.service.bannerUnit(), "banner-unit");
}

TEST(SimulatedRating, KeepsThePromptAndOpensTheConfiguredPage) {
    RecordingPageOpener opener;
    SimulatedRatingService rating(opener, "https://example.com/rate");
    const RatingPrompt prompt{"Enjoying it?", "Tell others", "Rate", "Later"};
    rating.setup(prompt);
    EXPECT_EQ(rating.prompt(), prompt);
    EXPECT_TRUE(opener.opened().empty());
    rating.showRatingsPageNow();
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://example.com/rate"});
}

}  // namespace
}  // namespace lv
