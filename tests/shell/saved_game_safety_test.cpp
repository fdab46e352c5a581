// The saved game survives the ways a player can lose it: a careless tap on Play, and an end that no
// handler sees.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/store.hpp"
#include "platform/device_sdl.hpp"
#include "platform/file_store.hpp"
#include "state/save_game.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

class SavedGameSafetyTest : public GameTest {
protected:
    std::string saveFile() { return h->saveDir() + "/Larkvane.json"; }
    std::string bytesOnDisk() {
        std::ifstream in(saveFile(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A game saved with the hall's close-up 2 open, then the title of a new process on that file.
    void titleWithAStoredGame() {
        toMainView();
        tap("Clip1/mv2");
        tap("menubtn");
        tap("menubg/hm_btn");
        std::string dir = scratch + "/stored";
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(saveFile(), dir + "/Larkvane.json");
        boot(dir);
        toTitle();
        ASSERT_TRUE(shown("loadbtn"));
    }
    bool askShown() {
        Clip* ask = find("newGameAsk");
        return ask && ask->y() == 0;
    }
};

TEST_F(SavedGameSafetyTest, PlayWithNoStoredGameStartsAtOnce) {
    toTitle();
    tap("play_btn");
    EXPECT_EQ(label(), "instrcutionpage");
}

TEST_F(SavedGameSafetyTest, NoKeepsTheStoredGameByteForByte) {
    titleWithAStoredGame();
    const std::string before = bytesOnDisk();
    tap("play_btn");
    EXPECT_EQ(label(), "playpage");
    ASSERT_TRUE(askShown());
    EXPECT_FALSE(canTap("loadbtn"));  // the question covers the title
    tap("newGameAsk/no_btn");
    EXPECT_FALSE(askShown());
    EXPECT_EQ(bytesOnDisk(), before);
    tap("loadbtn");
    EXPECT_EQ(label(), "main");
    EXPECT_TRUE(record().downPressed);
    EXPECT_EQ(record().TopCount, 2);
}

TEST_F(SavedGameSafetyTest, YesClearsTheStoreAndStarts) {
    titleWithAStoredGame();
    tap("play_btn");
    tap("newGameAsk/yes_btn");
    EXPECT_EQ(label(), "instrcutionpage");
    EXPECT_EQ(game().services().store.sizeBytes(), 0u);
    EXPECT_EQ(FileStore(h->saveDir(), "Larkvane").sizeBytes(), 0u);
    EXPECT_FALSE(askShown());
}

// No window close, signal or Home: the progress is on disk within a second all the same.
TEST_F(SavedGameSafetyTest, ProgressReachesTheDiskWithinASecond) {
    toMainView();
    tap("Clip1/mv2");
    h->wait(1000);
    StoredGame g = readGame(FileStore(h->saveDir(), "Larkvane"));
    ASSERT_TRUE(g.ok()) << g.problem;
    EXPECT_EQ(g.values["lastFrame"], 4);
    EXPECT_EQ(g.values["TopCount"], 2);
    EXPECT_EQ(g.values["downPressed"], true);

    tap("Down_btn");
    h->wait(1000);
    g = readGame(FileStore(h->saveDir(), "Larkvane"));
    EXPECT_EQ(g.values["downPressed"], false);

    enterView("f1");
    tap("Left_btn");
    enterView("f1");
    h->wait(1000);
    g = readGame(FileStore(h->saveDir(), "Larkvane"));
    EXPECT_EQ(g.values["lastFrame"], 5);
}

TEST_F(SavedGameSafetyTest, TheBackgroundReleasesKeepAwake) {
    toMainView();
    auto& device = dynamic_cast<SdlDevice&>(h->runtime().device());
    h->resume();
    EXPECT_TRUE(device.keptAwake());
    h->background();
    EXPECT_FALSE(device.keptAwake());
}

}  // namespace
