// Every button of the screens, menus and panels plays "Button", so no tap goes unheard.
#include <algorithm>
#include <string>

#include "engine/sound_recorder.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

// Walks through the screens by their own buttons and listens to the recorded sounds after each
// tap.
class ButtonSoundTest : public GameTest {
protected:
    RecordingSound& sound() { return dynamic_cast<RecordingSound&>(h->runtime().sound()); }
    // Looks through the whole list rather than at the last event, because a tap may set off other
    // sounds as well.
    bool playedButton() {
        const auto& e = sound().events();
        return std::any_of(e.begin(), e.end(), [](const SoundEvent& s) { return s.name == "Button"; });
    }
    // One button after another, in the order a player reaches them, each heard.
    void pressAll(std::initializer_list<const char*> buttons) {
        for (const char* b : buttons) {
            // Without this, the sound of the button before would count for this one. The EXPECT
            // below lets the walk go on past a silent button and names it.
            sound().clear();
            tap(b);
            EXPECT_TRUE(playedButton()) << b;
        }
    }
};

TEST_F(ButtonSoundTest, EveryButtonOfTheScreensAndMenusPlaysButton) {
    toTitle();
    // The order is a route: each button must be reachable from where the one before it led, so a
    // new button has to go where its screen or panel is open. That is why menubtn1 comes up again
    // after a button that leaves the menu.
    pressAll({"rateBtn", "menubtn1", "menubg1/rateBtn", "menubg1/more_btn", "menubg1/Symbol1copy16_57",
              "menubg1/sytrhujcopy_34", "menubtn1", "menubg1/hm_btn", "Symbol66copy2_41/mc",
              "insbg/Symbol68copy2_47/mc", "play_btn"});
    ASSERT_EQ(label(), "instrcutionpage");
    pressAll({"rateBtn", "more_btn", "menubtn1", "menubg1/hm_btn", "next_btn"});
    ASSERT_EQ(label(), "main");
    pressAll({"rateBtn", "walk_btn", "watch_vid/vidNo_Btn", "menubtn", "menubg/rateBtn", "menubg/more_btn",
              "menubg/sytrhujcopy2_308", "menubtn", "menubg/inst_btn", "insbg/Symbol68copy2_47/mc", "menubtn",
              "menubg/pause_btn", "pauseCard", "menubtn", "menubg/walk_btn", "watch_vid/vid_Btn"});
    // The last button above started the rewarded video. It has to run its time before it can be
    // closed, and its close button is tapped outside pressAll() because no sound is asked of it.
    h->wait(SimulatedAdConfig{}.rewardedMs);
    tap("**/ad_close");
    pressAll({"menubtn"});
    tap("menubg/bg_snd");  // muted: nothing is heard, but switching sound back on is
    pressAll({"menubg/bg_snd", "menubg/hm_btn", "loadbtn", "menubtn", "menubg/hm_btn", "play_btn",
              "newGameAsk/no_btn", "play_btn", "newGameAsk/yes_btn"});
    ASSERT_EQ(label(), "instrcutionpage");
}

TEST_F(ButtonSoundTest, TheNetworkNoteAndTheEscapeScreenPlayButton) {
    toMainView();
    h->runtime().fakeNetwork()->set({{"eth0", false}});
    // Long enough for the loss to be noticed and for the two-second delay before the pop-up.
    h->wait(4200);
    pressAll({"popUp/retry_btn"});
    h->runtime().fakeNetwork()->set({{"eth0", true}});
    h->wait(2100);
    // Jumps straight to the escape screen instead of playing the game through.
    game().gotoAndStop("finalpages");
    pressAll({"rateBtn", "again_btn"});
}

}  // namespace
