/*
 * Plays the splash on a bare stage and checks which ad calls it makes, on which frame, and when
 * the title follows. SetUp() registers the behaviour before start() creates the clip; after that
 * stage.advance() supplies the time and tap() the input. RecordingHost puts the ad calls and the
 * title callback into one list as name@frame, so a single comparison checks order, frame and count
 * together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/stage.hpp"
#include "services/splash.hpp"
#include "support/test_library.hpp"

using namespace lv;
using namespace lv::test;

namespace {

// Reports each point of each picture as solid, so whether a tap hits does not depend on image
// data.
class Opaque : public PictureAlpha {
public:
    bool opaqueAt(const std::string&, double, double) const override { return true; }
};

// Remembers each ad call and the way on to the title with the splash frame it came on.
class RecordingHost : public AdCalls {
public:
    Clip* splash = nullptr;
    std::vector<std::string> calls;
    void showSmartBanner() override { record("showSmartBanner"); }
    void showAdBottomCenter() override { record("showAdBottomCenter"); }
    void destroyAd() override { record("destroyAd"); }
    void showInterstitialAd() override { record("showInterstitialAd"); }
    void preloadInterstitialAd() override { record("preloadInterstitialAd"); }
    void showPendingInterstitial() override { record("showPendingInterstitial"); }
    void preloadRewardedVideoAd() override { record("preloadRewardedVideoAd"); }
    void showPendingRewardedVideo() override { record("showPendingRewardedVideo"); }
    void showTitle() { record("showTitle"); }

private:
    // Until start() has stored the pointer it is null, and a call made that early is written down
    // as on frame 1.
    void record(const std::string& call) { calls.push_back(call + "@" + std::to_string(splash ? splash->currentFrame() : 1)); }
};

struct SplashTest : ::testing::Test {
    SymbolLibrary lib;
    Stage stage;
    Opaque alpha;
    RecordingHost host;
    Clip* splash = nullptr;

    void SetUp() override {
        lib.addPicture(square("backdrop", 800));
        // The backdrop spans frame 1 to kLastFrame, so there is something under the pointer
        // whichever frame the tap comes on.
        lib.addSymbol(symbolDef(Splash::kSymbol, Splash::kLastFrame, {picture("backdrop", 1, Splash::kLastFrame)}));
        Splash::registerBehaviour(lib, host, [this] { host.showTitle(); });
        stage.setPictureAlpha(&alpha);
        start();
    }
    // A new splash on the stage, as at a launch.
    void start() {
        stage.setRoot(lib.create(Splash::kSymbol));
        splash = host.splash = stage.root();
    }
    void tap() {
        stage.pointerDown({400, 240});
        stage.pointerUp({400, 240});
    }
    using Calls = std::vector<std::string>;
};

TEST_F(SplashTest, FirstFrameAsksForBothAdsAndHoldsUntilTheWaitIsOver) {
    EXPECT_EQ(host.calls, (Calls{"preloadRewardedVideoAd@1", "preloadInterstitialAd@1"}));
    // One millisecond short of the wait nothing may have moved; the single millisecond after it
    // must start the intro.
    stage.advance(Splash::kLoadingMs - 1);
    EXPECT_EQ(splash->currentFrame(), 1);
    EXPECT_EQ(host.calls.size(), 2u);
    stage.advance(1);
    EXPECT_GE(splash->currentFrame(), Splash::kFirstAnimatedFrame);
    EXPECT_TRUE(splash->isPlaying());
}

TEST_F(SplashTest, IntroEndsWithTheInterstitialCheckThenTheTitle) {
    stage.advance(Splash::kToTitleMs);
    EXPECT_EQ(host.calls, (Calls{"preloadRewardedVideoAd@1", "preloadInterstitialAd@1", "showPendingInterstitial@245",
                                 "showTitle@250"}));
    EXPECT_FALSE(splash->isPlaying());
    // Ten more seconds show that the stopped splash neither loops nor calls the host again.
    stage.advance(10000);
    EXPECT_EQ(host.calls.size(), 4u);
}

TEST_F(SplashTest, TapFromTheFirstFrameSkipsToTheInterstitialCheckOnce) {
    // While the ads load, and while the intro plays.
    for (double tapAtMs : {0.0, Splash::kLoadingMs + 500}) {
        SCOPED_TRACE(tapAtMs);
        start();
        // Drops the two preload calls of the new splash, so the comparisons below see just what
        // the tap and the later frames cause.
        host.calls.clear();
        stage.advance(tapAtMs);
        ASSERT_LT(splash->currentFrame(), Splash::kInterstitialFrame);
        tap();
        // No time passes between the tap and this check, so the jump to frame 245 and its call
        // happen within the tap itself.
        EXPECT_EQ(host.calls, (Calls{"showPendingInterstitial@245"}));
        // The wait of the first frame, had it been left running, would start the intro over.
        stage.advance(Splash::kToTitleMs);
        EXPECT_EQ(host.calls, (Calls{"showPendingInterstitial@245", "showTitle@250"}));
    }
}

}  // namespace
