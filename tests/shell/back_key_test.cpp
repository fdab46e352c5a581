// The back key closes the topmost thing, one at a time: a panel, a box in the close-up, the
// close-up; in a view with nothing open it opens the in-game menu. It saves every time.
#include <functional>
#include <string>

#include "engine/sound_recorder.hpp"
#include "platform/file_store.hpp"
#include "state/save_game.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

const std::string kCabinet = "Clip1/mv1";
const std::string kBox = kCabinet + "/dd/box1";

// Reads from the clips and the record what is open, so that a test can compare the state before
// and after a press of the key.
class BackKeyTest : public GameTest {
public:
    // The table's steps drive the fixture from outside.
    using GameTest::find;
    using GameTest::shown;
    using GameTest::tap;
    // A panel stays findable when closed and is moved off the screen instead, so its y tells: 0 is
    // open. A panel that is not on the stage counts as closed.
    bool panelShown(const char* name) { return find(name) && find(name)->y() == 0; }
    // The flag is tested first, so the cabinet is looked up only with a close-up open. That lets
    // the title cases call this, where the flag is down and no cabinet is needed.
    bool closeUpOpen() { return record().downPressed && find(kCabinet)->currentFrame() == 2; }
    bool boxOpen() { return find(kBox) && find(kBox)->currentFrame() != 1; }
    // Puts the item in the bar and taps its slot, whose name ends in the item number: 13 gives
    // "pannals/content/md13". A failed ASSERT leaves this helper alone, and the calling test goes
    // on.
    void examine(int item) {
        std::string error;
        ASSERT_TRUE(game().inventory().give(item, &error)) << error;
        tap("pannals/content/md" + std::to_string(item));
    }
};

// One row of the table: how to open a thing and how to tell that it is open. Both take the test as
// an argument, so the rows need no capture.
struct PanelCase {
    const char* what;
    bool inGame;  // opened in the hall, else on the title
    std::function<void(BackKeyTest&)> open;
    std::function<bool(BackKeyTest&)> shown;
};

TEST_F(BackKeyTest, ClosesEachPanelAndNothingBelowIt) {
    const PanelCase cases[] = {
        {"title menu", false, [](BackKeyTest& t) { t.tap("menubtn1"); }, [](BackKeyTest& t) { return t.panelShown("menubg1"); }},
        {"help on the title", false, [](BackKeyTest& t) { t.tap("Symbol66copy2_41/mc"); },
         [](BackKeyTest& t) { return t.panelShown("insbg"); }},
        {"in-game menu", true, [](BackKeyTest& t) { t.tap("menubtn"); }, [](BackKeyTest& t) { return t.panelShown("menubg"); }},
        {"help in a view", true, [](BackKeyTest& t) { t.tap("Symbol66copy2_41/mc"); },
         [](BackKeyTest& t) { return t.panelShown("insbg"); }},
        {"examine page", true, [](BackKeyTest& t) { t.examine(13); }, [](BackKeyTest& t) { return t.find("panel")->x() == 0; }},
        {"walkthrough question", true, [](BackKeyTest& t) { t.tap("walk_btn"); }, [](BackKeyTest& t) { return t.shown("watch_vid"); }},
        {"pause card", true,
         [](BackKeyTest& t) {
             t.tap("menubtn");
             t.tap("menubg/pause_btn");
         },
         [](BackKeyTest& t) { return t.shown("pauseCard"); }},
        // The menu over an open close-up goes first; the close-up stays.
        {"menu over a close-up", true,
         [](BackKeyTest& t) {
             t.tap(kCabinet);
             t.tap("menubtn");
         },
         [](BackKeyTest& t) { return t.panelShown("menubg"); }},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row boots anew, so nothing opened by the row before can be what the key closes.
        boot("");
        if (c.inGame)
            toMainView();
        else
            toTitle();
        // The comma runs the opening step first and then notes whether a close-up is open. Just
        // the row with the menu over the cabinet gives true here, and the key must leave that as
        // it is.
        const bool closeUp = (c.open(*this), closeUpOpen());
        ASSERT_TRUE(c.shown(*this));
        h->backKey();
        EXPECT_FALSE(c.shown(*this));
        // With nothing open in a view the key opens this menu, so a press that closed the panel
        // and then carried on would show up here.
        EXPECT_FALSE(panelShown("menubg")) << "the key closed one thing and opened nothing";
        EXPECT_EQ(closeUpOpen(), closeUp);
        // These flags stand behind the walkthrough question and the menu. A panel hidden with its
        // flag left set would look closed while the game still took it for open.
        EXPECT_FALSE(record().Hint_clicked);
        EXPECT_FALSE(game().gametimePause);
    }
}

TEST_F(BackKeyTest, TheQuestionBeforeANewGameKeepsTheSavedGame) {
    toMainView();
    tap("menubtn");
    tap("menubg/hm_btn");
    // Going home has left a game to continue, so play_btn asks first. The key must act as a
    // refusal: still on the title, with loadbtn still offered.
    tap("play_btn");
    ASSERT_TRUE(panelShown("newGameAsk"));
    h->backKey();
    EXPECT_FALSE(panelShown("newGameAsk"));
    EXPECT_EQ(label(), "playpage");
    EXPECT_TRUE(shown("loadbtn"));
}

TEST_F(BackKeyTest, ClosesTheBoxThenTheCloseUpThenOpensTheMenu) {
    toMainView();
    tap(kCabinet);
    tap(kBox);
    ASSERT_TRUE(boxOpen());
    // What is open after each press: the first shuts the box, the second the close-up, and the
    // third finds nothing open and brings up the menu.
    const struct {
        bool box, closeUp, menu;
    } after[] = {{false, true, false}, {false, false, false}, {false, false, true}};
    for (const auto& a : after) {
        h->backKey();
        // Gives the clips a moment to reach their new frames before they are read.
        h->wait(50);
        EXPECT_EQ(boxOpen(), a.box);
        EXPECT_EQ(closeUpOpen(), a.closeUp);
        EXPECT_EQ(panelShown("menubg"), a.menu);
    }
    EXPECT_EQ(label(), "main");
    // A fourth press closes the menu again, which uncovers the cabinet.
    h->backKey();
    EXPECT_TRUE(canTap(kCabinet)) << "the menu closed, the cabinet opens again";
}

TEST_F(BackKeyTest, SavesAndSoundsLikeATap) {
    toMainView();
    auto& sound = dynamic_cast<RecordingSound&>(h->runtime().sound());
    // Forgets the sounds made on the way here, so the last event can only come from the key.
    sound.clear();
    h->backKey();
    EXPECT_TRUE(readGame(FileStore(h->saveDir(), "Larkvane")).ok());
    ASSERT_FALSE(sound.events().empty());
    EXPECT_EQ(sound.events().back(), (SoundEvent{SoundEvent::Kind::Play, "Button", 0}));
}

TEST_F(BackKeyTest, DoesNothingUnderAnAdWhileInputIsHeldOrOnAScreenWithNothingOpen) {
    // Runs the splash to its end, by which time its interstitial covers the screen. back() returns
    // whether the key did something, so false is expected under the ad.
    h->wait(Splash::kToTitleMs);
    ASSERT_TRUE(h->runtime().ads().screen().fullScreen);  // the splash's interstitial
    game().menubtnFun1();  // the title menu under the ad, which the key leaves alone
    EXPECT_FALSE(h->runtime().back());
    EXPECT_TRUE(panelShown("menubg1"));
    // The ad can be closed once this time has passed; with it gone, the same key closes the title
    // menu that it left alone before.
    h->wait(SimulatedAdConfig{}.interstitialCloseMs);
    tap("**/ad_close");
    EXPECT_TRUE(h->runtime().back());
    EXPECT_FALSE(panelShown("menubg1"));
    // Nothing is open on the title now, and no in-game menu belongs there, so the key goes unused
    // and the screen stays.
    EXPECT_FALSE(h->runtime().back());
    EXPECT_EQ(label(), "playpage");
    tap("play_btn");
    tap("next_btn");
    // Holds input as the game does. The same press is refused during the hold and opens the menu
    // after it, so the hold alone made the difference.
    game().DisabledFunc(*find("Clip1"));
    EXPECT_FALSE(h->runtime().back());
    EXPECT_FALSE(panelShown("menubg"));
    game().EnabledFunc(*find("Clip1"));
    EXPECT_TRUE(h->runtime().back());
    EXPECT_TRUE(panelShown("menubg"));
}

}  // namespace
