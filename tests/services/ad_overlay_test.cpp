/*
 * Runs the whole game against the simulated ad service and checks what the overlay puts on the
 * screen: the strip below the play area, the banners in it, and the full-screen ads with their
 * close buttons. A test walks to a screen, has an ad requested, lets time pass with h->wait until
 * the answer is due, and then looks up the clips by path. The lengths of the waits are therefore
 * part of what is checked, and the steps inside a test build on one another.
 */
#include <fstream>

#include "engine/stage.hpp"
#include "services/simulated_ad_service.hpp"
#include "support/game_fixture.hpp"
#include "support/log_capture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

class AdOverlayTest : public GameTest {
protected:
    // Boots again with the given ads section in a settings file of the test's own.
    void bootWithAds(const std::string& ads) {
        const std::string file = scratch + "/config.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before boot reads it. The argument goes in as raw JSON: {"fill":"never"}
        // gives {"ads":{"fill":"never"}}.
        std::ofstream(file) << R"({"ads":)" << ads << "}";
        boot("", file);
    }
    SimulatedAdService& ads() { return h->runtime().ads(); }
};

const Rect kPlayArea{0, 0, Stage::kWidth, Stage::kPlayHeight};
const Rect kStrip{0, Stage::kPlayHeight, Stage::kWidth, Stage::kBannerHeight};

// Shared edges count as inside, so a banner exactly as wide as the strip still passes.
bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}

TEST_F(AdOverlayTest, TheStripHasItsQuietBackgroundOnEveryScreenAndNoBannerOffPlay) {
    // Each pass goes on from the screen the last one left, so the order of the names matters:
    // play_btn can only be tapped once toTitle has run.
    for (const char* screen : {"boot", "playpage", "instrcutionpage"}) {
        if (std::string(screen) == "playpage") toTitle();
        if (std::string(screen) == "instrcutionpage") tap("play_btn");
        ASSERT_TRUE(shown("adOverlay/strip")) << screen;
        EXPECT_TRUE(within(find("adOverlay/strip")->bounds(), kStrip)) << screen;
        EXPECT_FALSE(shown("**/smart_banner")) << screen;
    }
}

TEST_F(AdOverlayTest, BannersStayInTheStripBelowThePlayArea) {
    toMainView();
    h->wait(1000);
    ASSERT_TRUE(shown("**/smart_banner"));
    const Rect smart = find("**/smart_banner")->bounds();
    EXPECT_TRUE(within(smart, kStrip));
    EXPECT_DOUBLE_EQ(smart.w, Stage::kWidth) << "the smart banner spans the strip";
    game().advertising().showAdBottomCenter();
    h->wait(1000);
    ASSERT_TRUE(shown("**/standard_banner"));
    const Rect standard = find("**/standard_banner")->bounds();
    EXPECT_TRUE(within(standard, kStrip));
    EXPECT_FALSE(standard.intersects(kPlayArea));
    EXPECT_DOUBLE_EQ(standard.x + standard.w / 2, Stage::kWidth / 2) << "centred";
    EXPECT_DOUBLE_EQ(standard.w, 320);
    tap("menubtn");
    tap("menubg/hm_btn");
    h->wait(500);
    EXPECT_FALSE(shown("**/standard_banner"));
    EXPECT_TRUE(shown("adOverlay/strip"));
}

TEST_F(AdOverlayTest, AFailedBannerIsReplacedByAStandardOneOnlyDuringAGame) {
    // A fatal failure in a helper returns from the helper only; the wrapper makes it end the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(bootWithAds(R"({"fill":"never","failureReason":"no fill"})"));
    LogCapture log;
    toTitle();
    game().advertising().showSmartBanner();
    h->wait(1000);
    EXPECT_TRUE(log.contains("[Ads] ERROR receiving ad, reason: 'no fill'")) << log.text();
    EXPECT_FALSE(log.contains("->display ad bottom center...")) << log.text();
    // The log keeps its earlier lines. As the replacement line was absent just above, finding it
    // below shows that starting play brought it.
    tap("play_btn");
    tap("next_btn");
    h->wait(1000);
    EXPECT_TRUE(log.contains("[Ads] ->display ad bottom center...")) << log.text();
    // With fill set to never the standard replacement fails too, so neither banner may show.
    EXPECT_FALSE(shown("**/smart_banner"));
    EXPECT_FALSE(shown("**/standard_banner"));
}

TEST_F(AdOverlayTest, TheInterstitialsCloseButtonShowsAt2sAndWorksUnderTheInputLock) {
    toTitle();
    game().advertising().preloadInterstitialAd();
    h->wait(1000);
    game().advertising().showPendingInterstitial();
    h->wait(250);
    ASSERT_TRUE(shown("**/interstitial"));
    EXPECT_FALSE(shown("**/ad_close"));
    EXPECT_TRUE(within(find("**/interstitial")->bounds(), Rect{0, 0, Stage::kWidth, Stage::kHeight}));
    EXPECT_DOUBLE_EQ(find("**/interstitial")->bounds().h, Stage::kHeight) << "it covers the strip too";
    // 250 + 2000 ms puts this look at 2250 ms after the ad was shown, just past the 2 s mark.
    h->wait(2000);
    ASSERT_TRUE(shown("**/ad_close"));
    game().DisabledFunc(game());  // the game may hold the lock around its ad break
    EXPECT_FALSE(canTap("play_btn")) << "the game under the ad gets nothing";
    EXPECT_EQ(find("**/ad_close"), find("adOverlay/ad_close"));
    tap("**/ad_close");
    EXPECT_FALSE(ads().screen().fullScreen);
    EXPECT_FALSE(shown("**/interstitial"));
}

TEST_F(AdOverlayTest, TheRewardedVideosProgressBarFillsAndItsCallToActionLeavesTheGame) {
    toTitle();
    game().advertising().preloadRewardedVideoAd();
    h->wait(1000);
    game().advertising().showPendingRewardedVideo();
    h->wait(2500);
    ASSERT_TRUE(shown("**/rewarded"));
    EXPECT_FALSE(shown("**/ad_close")) << "no close button before the end";
    // Taken 2500 ms in, when the bar should be about half full; the later look at 5500 ms expects
    // nearly twice this width.
    const double half = find("**/progress_fill")->bounds().w;
    EXPECT_NEAR(half, find("**/progress_track")->bounds().w / 2, 60);
    tap("**/ad_cta");
    EXPECT_EQ(static_cast<RecordingPageOpener&>(h->runtime().pages()).opened().back(),
              "file://" + std::string(LARKVANE_ART_DIR) + "/pages/publisher.html");
    h->wait(3000);
    ASSERT_TRUE(shown("**/ad_close"));
    EXPECT_GT(find("**/progress_fill")->bounds().w, half * 1.8);
    tap("**/ad_close");
    EXPECT_FALSE(shown("**/rewarded"));
}

TEST_F(AdOverlayTest, ATapJustAfterTheInterstitialClosesItselfDoesNotOpenTheMenuBelowItsCloseButton) {
    h->wait(Splash::kToTitleMs + SimulatedAdConfig{}.interstitialCloseMs);
    Point close;
    std::string error;
    // The point has to be taken while the button is still there; both taps below reuse it after
    // the ad has gone.
    ASSERT_TRUE(h->tapPoint(find("**/ad_close"), &close, &error)) << error;
    while (ads().screen().fullScreen) h->wait(10);
    const auto menuOpen = [&] { return find("menubg1")->y() == 0; };
    // The loop above notices the closing up to 10 ms late, so the first tap falls 10 to 20 ms
    // before the hold ends, and the second no more than 10 ms after it.
    h->wait(Stage::kTapsHeldAfterOverlayMs - 20);
    h->tap(close);
    EXPECT_FALSE(menuOpen()) << "the tap was aimed at the close button";
    h->wait(20);
    h->tap(close);
    EXPECT_TRUE(menuOpen());
}

}  // namespace
