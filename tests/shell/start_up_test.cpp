/*
 * Plays the splash inside the whole game, on the virtual clock, up to the title. One test restarts
 * the game with different ad settings, the other taps the intro away.
 */
#include <fstream>
#include <string>

#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

class StartUpTest : public GameTest {};

// The splash shows the interstitial it preloaded; an ad network that never fills cannot hold the
// player back from the title.
TEST_F(StartUpTest, SplashEndsOnTheTitleWithTheInterstitialIfOneLoaded) {
    struct Case {
        const char* network;
        const char* ads;
        bool interstitial;
    };
    for (const Case& c : {Case{"filling", "{}", true}, Case{"never filling", R"({"fill": "never"})", false}}) {
        const std::string config = scratch + "/config.json";
        // The second round writes {"ads": {"fill": "never"}}. The stream closes with the
        // statement, before boot reads the file.
        std::ofstream(config) << R"({"ads": )" << c.ads << "}";
        boot("", config);
        h->wait(Splash::kLoadingMs - 100);
        EXPECT_EQ(frame(), 1) << c.network;
        // Together with the first wait this comes to exactly kToTitleMs, so a title that is late
        // by any step fails.
        h->wait(Splash::kToTitleMs - Splash::kLoadingMs + 100);
        EXPECT_EQ(label(), "playpage") << c.network;
        EXPECT_EQ(h->runtime().ads().screen().fullScreen == AdFormat::Interstitial, c.interstitial) << c.network;
    }
}

TEST_F(StartUpTest, TapOnTheIntroCutsItShort) {
    h->wait(Splash::kLoadingMs + 1000);
    tap("splash");
    h->wait(Stage::kFrameMs * 6);
    EXPECT_EQ(label(), "playpage");
}

}  // namespace
