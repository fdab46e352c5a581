/*
 * Drives the walkthrough button through real taps and reads the outcome from the game record, the
 * sound log, the ad service and the list of opened pages. A first tap on walk_btn opens the
 * watch_vid prompt and sets Hint_clicked. Closing the rewarded video then clears that flag, sets
 * screenDismiss and opens the page, after which the button goes straight there until a new game
 * starts. Refusing, or having no video to show, must not open the page.
 */
#include <fstream>
#include <string>
#include <vector>

#include "engine/page_opener.hpp"
#include "engine/sound_recorder.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

class WalkthroughTest : public GameTest {
protected:
    // The reference cast throws std::bad_cast if the fixture runs with another sound backend, so a
    // wrong setup fails at once.
    RecordingSound& sound() { return dynamic_cast<RecordingSound&>(h->runtime().sound()); }
    const std::vector<std::string>& pages() { return dynamic_cast<RecordingPageOpener&>(h->runtime().pages()).opened(); }
    SimulatedAdService& ads() { return h->runtime().ads(); }
    bool promptOpen() { return shown("watch_vid"); }
    // The player watches the rewarded video to its close, which the ad service reports to the game.
    void watchTheVideo() {
        tap("watch_vid/vid_Btn");
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(ads().screen().fullScreen, AdFormat::Rewarded);
        h->wait(SimulatedAdConfig{}.rewardedMs);
        tap("**/ad_close");
    }
    void bootWithAdsThatNeverFill() {
        const std::string config = scratch + "/config.json";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before boot reads it.
        std::ofstream(config) << R"({"ads": {"fill": "never"}})";
        boot("", config);
    }
};

TEST_F(WalkthroughTest, CostsOneVideoOncePerRun) {
    toMainView();
    EXPECT_FALSE(promptOpen());
    sound().clear();
    tap("walk_btn");
    EXPECT_TRUE(promptOpen());
    EXPECT_TRUE(record().Hint_clicked);
    // The list is exact and ordered: the stop comes before the click, which would otherwise be cut
    // off.
    EXPECT_EQ(sound().events(), (std::vector<SoundEvent>{{SoundEvent::Kind::StopAll, "", 0}, {SoundEvent::Kind::Play, "Button", 0}}));
    ASSERT_TRUE(ads().rewardedReady());  // preloaded by the splash

    watchTheVideo();
    EXPECT_FALSE(promptOpen());
    EXPECT_FALSE(record().Hint_clicked);
    EXPECT_TRUE(record().screenDismiss);
    // Must be fatal, because the next line indexes the first page.
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_NE(pages()[0].find("walkthrough.html"), std::string::npos);

    tap("walk_btn");  // unlocked: straight to the page, no prompt, no second video
    EXPECT_FALSE(promptOpen());
    EXPECT_FALSE(record().Hint_clicked);
    EXPECT_EQ(pages().size(), 2u);
    EXPECT_FALSE(ads().screen().fullScreen.has_value());
}

TEST_F(WalkthroughTest, YesWithoutAVideoLeavesThePromptOpen) {
    bootWithAdsThatNeverFill();
    toMainView();
    tap("walk_btn");
    tap("watch_vid/vid_Btn");
    EXPECT_TRUE(promptOpen());
    EXPECT_TRUE(record().Hint_clicked);
    EXPECT_FALSE(record().yes_Clicked);
    EXPECT_FALSE(ads().screen().fullScreen.has_value());
    EXPECT_TRUE(pages().empty());
    tap("watch_vid/vidNo_Btn");  // the way out stays open
    EXPECT_FALSE(promptOpen());
}

TEST_F(WalkthroughTest, NoClosesThePromptAndRestartsTheMusicUnlessMuted) {
    const std::vector<SoundEvent> restarted{{SoundEvent::Kind::StopAll, "", 0},
                                            {SoundEvent::Kind::Play, "bgSound", kLoopForever},
                                            {SoundEvent::Kind::Play, "Button", 0}};
    for (bool muted : {false, true}) {
        boot("");
        toMainView();
        game().ef_mut = muted;
        tap("walk_btn");
        // Drops the sounds of opening the prompt, so the list below holds what the No button
        // caused. Muted, even the click is absent.
        sound().clear();
        tap("watch_vid/vidNo_Btn");
        EXPECT_FALSE(promptOpen()) << muted;
        EXPECT_FALSE(record().Hint_clicked) << muted;
        EXPECT_FALSE(record().no_Clicked) << muted;
        EXPECT_EQ(sound().events(), muted ? std::vector<SoundEvent>{} : restarted) << muted;
        EXPECT_FALSE(record().screenDismiss) << muted;
    }
}

TEST_F(WalkthroughTest, PromptKeepsTapsOffTheGameBehindIt) {
    toMainView();
    tap("walk_btn");
    EXPECT_FALSE(canTap("Clip1/mv2"));
    EXPECT_FALSE(canTap("menubtn"));
    EXPECT_FALSE(canTap("walk_btn"));
    EXPECT_TRUE(canTap("watch_vid/vid_Btn"));
    EXPECT_TRUE(canTap("watch_vid/vidNo_Btn"));
}

TEST_F(WalkthroughTest, NewGameLocksItAgain) {
    toMainView();
    tap("walk_btn");
    watchTheVideo();
    // Without a proven unlock first, the prompt at the end would show nothing about the new game.
    ASSERT_TRUE(record().screenDismiss);
    tap("menubtn");
    tap("menubg/hm_btn");
    tap("play_btn");
    tap("newGameAsk/yes_btn");
    tap("next_btn");
    ASSERT_EQ(label(), "main");
    tap("walk_btn");
    EXPECT_TRUE(promptOpen());
    // Still the one page from before the new game.
    EXPECT_EQ(pages().size(), 1u);
}

}  // namespace
