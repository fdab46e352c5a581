// The play clock, the score and the ad-break countdown in a real game, on the virtual clock.
#include <functional>
#include <string>

#include "engine/page_opener.hpp"
#include "services/ad_break.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

// Drives a real game to its ad breaks and back. The helpers wait on the virtual clock, so eight
// minutes of play cost no real time, and they assert the state they reach before a test builds on
// it.
class ClockAndBreaksTest : public GameTest {
protected:
    Clip* host() { return find("nMc"); }
    // The host clip shows a break by its label: "adv" while the break runs and "ends" once it is
    // over.
    bool onBreak() { return host() && host()->currentLabel() == "adv"; }
    // Can be null: the animation need not be on the stage once the break has ended.
    Clip* breakAnimation() { return find("nMc/ins"); }
    void seconds(double s) { h->wait(s * 1000); }
    // Counts down to one second before the break, then into it.
    void toBreak() {
        // Works from the count as it stands: with 480 left it waits 479 seconds, sees no break,
        // then one second more. The countdown must be running, or the break never comes.
        seconds(game().timeCnt - 1);
        ASSERT_FALSE(onBreak());
        seconds(1);
        ASSERT_TRUE(onBreak());
    }
    // The break animation plays its 122 frames, then the host shows "ends".
    void throughBreak() {
        h->wait(AdBreak::kAdFrame * Stage::kFrameMs + 100);
        ASSERT_EQ(host()->currentLabel(), "ends");
    }
    // Leaves for the title and takes the game up again, which stops both timers and starts them
    // from the stored values.
    void homeAndContinue() {
        tap("menubtn");
        tap("menubg/hm_btn");
        ASSERT_EQ(label(), "playpage");
        tap("loadbtn");
    }
};

TEST_F(ClockAndBreaksTest, ANewGameBreaksAfter480CountedSecondsAndTheCountStandsThroughTheBreak) {
    toMainView();
    EXPECT_EQ(game().timeCnt, 480);
    EXPECT_EQ(host()->currentFrame(), 1);
    EXPECT_FALSE(host()->mouseEnabled());  // a break never takes the room's taps
    seconds(479);
    EXPECT_FALSE(onBreak());
    EXPECT_EQ(game().timeCnt, 1);
    seconds(1);
    ASSERT_TRUE(onBreak());
    // The count is set back to 480 as the break begins and must still read so when the break is
    // over.
    EXPECT_EQ(game().timeCnt, 480);
    ASSERT_TRUE(breakAnimation());
    EXPECT_TRUE(breakAnimation()->isPlaying());
    // Checks either side of the end: 200 ms before the last frame the break still shows, and 300
    // ms later, 100 ms past it, it is over.
    h->wait(AdBreak::kAdFrame * Stage::kFrameMs - 200);
    EXPECT_TRUE(onBreak());
    EXPECT_EQ(game().timeCnt, 480);
    h->wait(300);
    EXPECT_EQ(host()->currentLabel(), "ends");
    EXPECT_EQ(game().timeCnt, 480);
    // 480 seconds up to the break and 4 whole seconds during it.
    EXPECT_EQ(game().timerunss, 484);  // the clock ran on through the break
}

TEST_F(ClockAndBreaksTest, TheNextBreakComes480CountedSecondsAfterTheCountdownStartsAgain) {
    toMainView();
    toBreak();
    throughBreak();
    // This waits 479 seconds, sees no break, and then one more. It passes only if the count stood
    // at 480 through the first break and went on after it.
    toBreak();
    EXPECT_EQ(game().timeCnt, 480);
}

// Each of these holds the countdown while the clock and the score go on.
TEST_F(ClockAndBreaksTest, TheCountdownHoldsWhileItsConditionsDoNot) {
    const struct {
        const char* name;
        std::function<void()> on, off;
    } holds[] = {
        {"menu open", [this] { tap("menubtn"); }, [this] { tap("menubg/sytrhujcopy2_308"); }},
        {"background", [this] { h->background(); }, [this] { h->resume(); }},
        {"connection pop-up pending", [this] { record().monVal = true; }, [this] { record().monVal = false; }},
        {"walkthrough prompt open", [this] { record().Hint_clicked = true; }, [this] { record().Hint_clicked = false; }},
    };
    // One game serves all four rows. Each row counts off 10 + 1 seconds, 44 altogether, so no
    // break falls due in between.
    toMainView();
    for (const auto& hold : holds) {
        SCOPED_TRACE(hold.name);
        // Lets the countdown run before each hold, so a hold left over from the row before would
        // be noticed by the end.
        seconds(10);
        const double left = game().timeCnt;
        const int played = game().timerunss, score = game().score;
        hold.on();
        seconds(60);
        EXPECT_EQ(game().timeCnt, left);
        EXPECT_EQ(game().timerunss, played + 60);
        // The score gains 7 a second, so 60 held seconds add 420.
        EXPECT_EQ(game().score, score + 420);
        hold.off();
        seconds(1);
        // One second after the hold ends exactly one is counted: the 60 held seconds are not made
        // up for.
        EXPECT_EQ(game().timeCnt, left - 1);
    }
}

TEST_F(ClockAndBreaksTest, AContinuedGameKeepsItsStoredCountdownAndShowsItsTimeAtOnce) {
    toMainView();
    game().timeCnt = 100;
    seconds(65);
    homeAndContinue();
    EXPECT_EQ(label(), "main");
    // 100 less the 65 seconds played. The time is read with no wait after loading, so it must be
    // drawn at once and not at the next tick.
    EXPECT_EQ(game().timeCnt, 35);
    EXPECT_EQ(find("tmt/timer_txt")->text(), "01:05");
    toBreak();
    // The break comes after the remaining 35 seconds: 65 + 35 = 100 played.
    EXPECT_EQ(game().timerunss, 100);
}

TEST_F(ClockAndBreaksTest, TheClockShowsMinutesAndSecondsAndScoresSevenASecond) {
    toMainView();
    EXPECT_EQ(find("tmt/timer_txt")->text(), "00:00");
    seconds(65);
    EXPECT_EQ(find("tmt/timer_txt")->text(), "01:05");
    EXPECT_EQ(game().min, "01");
    EXPECT_EQ(game().sec, "05");
    // 65 seconds at 7 points each.
    EXPECT_EQ(game().score, 455);
    // One second later it is 5999, which is 99 × 60 + 59 and shows 99:59. The next makes 6000, and
    // the minutes simply grow to three digits.
    game().timerunss = 5998;
    seconds(1);
    EXPECT_EQ(find("tmt/timer_txt")->text(), "99:59");
    seconds(1);
    EXPECT_EQ(find("tmt/timer_txt")->text(), "100:00");
    enterView("f3");  // the display and its time go with the player
    EXPECT_EQ(find("tmt/timer_txt")->text(), "100:00");
}

// Early in a break, going to the background freezes it; later on it plays out.
TEST_F(ClockAndBreaksTest, TheBreakFreezesInTheBackgroundOnlyOnItsEarlyFrames) {
    // The limit lies between frames 88 and 89, so both are in the table.
    const struct {
        int frame;
        bool frozen;
    } cases[] = {{2, true}, {50, true}, {88, true}, {89, false}, {110, false}};
    toMainView();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        toBreak();
        // Jumps within the running animation, so each row goes to the background on exactly its
        // own frame.
        breakAnimation()->gotoAndPlay(c.frame);
        h->background();
        EXPECT_EQ(game().adStatus, c.frozen);
        h->wait(20 * Stage::kFrameMs);
        if (c.frozen) {
            EXPECT_EQ(breakAnimation()->currentFrame(), c.frame);
            h->resume();
            EXPECT_FALSE(game().adStatus);
            h->wait(Stage::kFrameMs * 2);
            EXPECT_GT(breakAnimation()->currentFrame(), c.frame);
        } else {
            // From frame 110, twenty more frames pass the end at 122, so the animation may be gone
            // by now; that too shows that it was not frozen.
            EXPECT_TRUE(!breakAnimation() || breakAnimation()->currentFrame() > c.frame);
            h->resume();
        }
        // A whole break's length is enough from whichever frame it went on, and the next row needs
        // this break to be over.
        h->wait(AdBreak::kAdFrame * Stage::kFrameMs);
        ASSERT_EQ(host()->currentLabel(), "ends");
    }
}

TEST_F(ClockAndBreaksTest, OneCountdownTimerRunsWhateverStartedIt) {
    toMainView();
    // Starts the countdown again and again by the ways open to it. If each start added a timer,
    // the ten seconds below would take more than 10 off the count.
    game().initAds();
    game().adBreak().startCountdown();
    game().initAds();
    homeAndContinue();
    game().adBreak().startCountdown();
    homeAndContinue();
    const double left = game().timeCnt;
    seconds(10);
    EXPECT_EQ(game().timeCnt, left - 10);
}

TEST_F(ClockAndBreaksTest, PauseHoldsTheClockTheCountdownAndABreakUntilTapped) {
    toMainView();
    toBreak();
    h->wait(500);
    // How far a break gets in its first 500 ms, kept as the lower bound for the frame on which the
    // second break is paused.
    const int frame = breakAnimation()->currentFrame();
    throughBreak();  // one more break, paused early on
    toBreak();
    h->wait(500);
    tap("menubtn");
    tap("menubg/pause_btn");
    EXPECT_EQ(find("menubg")->y(), -700);
    EXPECT_FALSE(game().gametimePause);  // the menu is closed; the pause is of its own
    ASSERT_TRUE(shown("pauseCard"));
    const int played = game().timerunss, score = game().score;
    const int pausedAt = breakAnimation()->currentFrame();
    EXPECT_GE(pausedAt, frame);
    // A minute is far longer than the rest of the break, so an animation, clock or score that
    // still ran would be caught.
    seconds(60);
    EXPECT_EQ(game().timerunss, played);
    EXPECT_EQ(game().score, score);
    EXPECT_EQ(breakAnimation()->currentFrame(), pausedAt);
    EXPECT_FALSE(canTap("menubtn"));  // the card covers the game
    h->background();  // a trip away while paused does not end the pause
    h->resume();
    seconds(5);
    EXPECT_EQ(breakAnimation()->currentFrame(), pausedAt);
    tap("pauseCard");
    EXPECT_FALSE(shown("pauseCard"));
    seconds(1);
    // The minute spent paused is not added afterwards: one second after the tap, one second is
    // counted.
    EXPECT_EQ(game().timerunss, played + 1);
    throughBreak();
    const double left = game().timeCnt;
    // The countdown stands during a break in any case, so whether it runs again after the pause
    // can be seen only once the break is over.
    seconds(3);
    EXPECT_EQ(game().timeCnt, left - 3);
}

TEST_F(ClockAndBreaksTest, ASaveWhilePausedIsANormalSave) {
    toMainView();
    seconds(30);
    tap("menubtn");
    tap("menubg/pause_btn");
    const int played = game().timerunss;
    h->background();  // saves
    // Starts again from the file just written. The pause must not be stored, or the continued game
    // would come up with its clock held and no card to tap.
    bootFromSaveFile();
    tap("loadbtn");
    EXPECT_EQ(game().timerunss, played);
    EXPECT_FALSE(shown("pauseCard"));
    EXPECT_TRUE(game().playClock().running());
    EXPECT_FALSE(game().playClock().held());
    seconds(1);
    EXPECT_EQ(game().timerunss, played + 1);
}

TEST_F(ClockAndBreaksTest, HomeTheEscapeAndPlayAgainStopBothTimers) {
    toMainView();
    tap("menubtn");
    tap("menubg/hm_btn");
    EXPECT_FALSE(game().playClock().running());
    EXPECT_FALSE(game().adBreak().countdownRunning());
    const int played = game().timerunss;
    // Ten seconds on the title add nothing to the time played, so the clock has really stopped and
    // is not merely reported so.
    seconds(10);
    EXPECT_EQ(game().timerunss, played);

    tap("loadbtn");
    EXPECT_TRUE(game().playClock().running());
    EXPECT_TRUE(game().adBreak().countdownRunning());
    game().allremovedfuns();  // the escape begins
    EXPECT_FALSE(game().playClock().running());
    EXPECT_FALSE(game().adBreak().countdownRunning());
}

TEST_F(ClockAndBreaksTest, TheEscapeScreenShowsTheScoreAndTheTimePlayed) {
    toMainView();
    seconds(65);
    set("OpenArr[10]", "true");
    // Continuing a game whose OpenArr[10] is set leads to the escape screen and not to a view,
    // with 65 × 7 = 455 points.
    homeAndContinue();
    ASSERT_EQ(label(), "finalpages");
    EXPECT_EQ(find("total_txt")->text(), "455");
    EXPECT_EQ(find("time_txt")->text(), "01:05");
    EXPECT_FALSE(game().playClock().running());
    EXPECT_FALSE(game().adBreak().countdownRunning());
    // Play again leaves the screen, and that alone must not set the countdown going.
    tap("again_btn");
    EXPECT_FALSE(game().adBreak().countdownRunning());
}

TEST_F(ClockAndBreaksTest, HelpAndHintCloseTheMenuOnTheirWay) {
    toMainView();
    tap("menubtn");
    tap("menubg/inst_btn");
    EXPECT_EQ(find("menubg")->y(), -700);
    EXPECT_FALSE(game().gametimePause);
    EXPECT_EQ(find("insbg")->y(), 0);
    tap("**/Symbol68copy2_47/mc");

    tap("menubtn");
    tap("menubg/walk_btn");
    EXPECT_EQ(find("menubg")->y(), -700);
    auto& pages = dynamic_cast<RecordingPageOpener&>(h->runtime().pages());
    // The walkthrough asks for a video first, or opens at once once one was watched.
    EXPECT_TRUE(record().Hint_clicked || !pages.opened().empty());
}

}  // namespace
