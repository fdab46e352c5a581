/*
 * Takes a game through what happens around it: a lost and restored connection, the background, the
 * back key, the exit dialog and an outside page. The tests act on the runtime and then read the
 * record, the pop-up, the save file and the recorded sounds. Sounds pile up from the start, so a
 * test clears them just before the step whose sounds it checks.
 */
#include <filesystem>

#include "engine/page_opener.hpp"
#include "engine/sound_recorder.hpp"
#include "engine/store.hpp"
#include "platform/file_store.hpp"
#include "state/save_game.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

class LifecycleTest : public GameTest {
protected:
    RecordingSound& sound() { return dynamic_cast<RecordingSound&>(h->runtime().sound()); }
    // Changes the fake interface at once, but the game notices only when it next looks, so a test
    // has to wait about two seconds to see the effect.
    void network(bool up) { h->runtime().fakeNetwork()->set({{"eth0", up}}); }
    // A game on disk, as a new start would find it.
    bool saved() { return readGame(FileStore(h->saveDir(), "Larkvane")).ok(); }
    bool stoppedAll() {
        for (const SoundEvent& e : sound().events())
            if (e.kind == SoundEvent::Kind::StopAll) return true;
        return false;
    }
    // Finds a start of the music anywhere since the last clear(), whatever was played after it.
    bool musicStarted() {
        for (const SoundEvent& e : sound().events())
            if (e.kind == SoundEvent::Kind::Play && e.name == "bgSound") return true;
        return false;
    }
};

TEST_F(LifecycleTest, LosingTheNetworkBeforeAnyGameChangesNothing) {
    toTitle();
    network(false);
    // Longer than the roughly four seconds in which the pop-up comes up during a game, so its
    // absence is no matter of timing.
    h->wait(5000);
    EXPECT_FALSE(shown("popUp"));
    EXPECT_FALSE(record().monVal);
}

TEST_F(LifecycleTest, LosingTheNetworkInAGameShowsThePopUpAfterTwoSeconds) {
    toMainView();
    network(false);
    h->wait(2100);  // the change is noticed
    // The two stages apart: the loss is noted first, and the pop-up with its silence follows two
    // seconds later.
    EXPECT_TRUE(record().monVal);
    EXPECT_FALSE(shown("popUp"));
    sound().clear();
    h->wait(2000);
    EXPECT_TRUE(shown("popUp"));
    EXPECT_TRUE(stoppedAll());

    sound().clear();
    network(true);
    h->wait(2100);
    EXPECT_FALSE(shown("popUp"));
    EXPECT_FALSE(record().monVal);
    EXPECT_TRUE(musicStarted());
}

TEST_F(LifecycleTest, ConnectionBackWithinTheDelayShowsNoPopUp) {
    toMainView();
    network(false);
    h->wait(2100);
    network(true);
    h->wait(2100);
    // Outlasts the delay, so a pop-up still pending from the short loss would have shown by now.
    h->wait(3000);
    EXPECT_FALSE(shown("popUp"));
}

TEST_F(LifecycleTest, TryAgainChecksTheConnection) {
    toMainView();
    network(false);
    h->wait(4200);
    ASSERT_TRUE(shown("popUp"));
    // The network is back but its change has not been noticed yet: the player asks.
    h->runtime().fakeNetwork()->set({{"eth0", true}});
    // No time passes between the change and the tap, so only the button's own check can have found
    // the connection.
    tap("popUp/retry_btn");
    EXPECT_FALSE(shown("popUp"));
}

TEST_F(LifecycleTest, GoingToTheBackgroundSavesAndComingBackRestartsTheMusic) {
    toMainView();
    // Entering the game has written nothing yet, so the save found below comes from going to the
    // background.
    EXPECT_FALSE(saved());
    h->background();
    EXPECT_TRUE(saved());
    EXPECT_TRUE(game().timedeactive);
    sound().clear();
    h->resume();
    EXPECT_FALSE(game().timedeactive);
    EXPECT_TRUE(musicStarted());
}

TEST_F(LifecycleTest, BackKeySavesOnlyOnceAGameRan) {
    toTitle();
    // No game has run, so there is nothing to store, and the key must not leave a file that would
    // be offered as a game to continue.
    h->backKey();
    EXPECT_FALSE(saved());
    tap("play_btn");
    tap("next_btn");
    h->backKey();
    EXPECT_TRUE(saved());
}

TEST_F(LifecycleTest, MutedGameStartsNoMusicOnResume) {
    toMainView();
    game().ef_mut = true;
    sound().clear();
    h->resume();
    EXPECT_FALSE(musicStarted());
}

TEST_F(LifecycleTest, ExitDialogSavesBeforeItEnds) {
    toMainView();
    tap("menubtn");
    tap("menubg/hm_btn");  // home: the title menu holds the exit dialog
    // Going home has saved already. The file is removed, and its absence checked, so that the one
    // found at the end can only come from the exit dialog.
    std::filesystem::remove(h->saveDir() + "/Larkvane.json");
    ASSERT_FALSE(saved());
    tap("menubtn1");
    tap("menubg1/Symbol1copy14_10/okBtn");
    EXPECT_TRUE(saved());
    EXPECT_TRUE(h->runtime().quitRequested());
}

TEST_F(LifecycleTest, PrivacyLinkOpensTheConfiguredPage) {
    toTitle();
    tap("menubtn1");
    tap("menubg1/Symbol1copy16_57");
    auto& pages = dynamic_cast<RecordingPageOpener&>(h->runtime().pages());
    // Exactly one page: a second opening from the same tap would fail here.
    ASSERT_EQ(pages.opened().size(), 1u);
    EXPECT_NE(pages.opened()[0].find("privacy.html"), std::string::npos);
}

}  // namespace
