// The winnability check finds nothing out of reach in a game that can be won, and names what a
// damaged record can no longer reach.
#include "shell/winnability.hpp"

#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using WinnabilityTest = GameTest;

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "  " + l + "\n";
    return out;
}

TEST_F(WinnabilityTest, ANewGameHasNothingOutOfReach) {
    toMainView();
    EXPECT_EQ(outOfReach(), std::vector<std::string>{});
}

// Every item of the catalogue is handed out somewhere, every clip stands in the house and every
// step gives something that something else waits for.
TEST_F(WinnabilityTest, TheGraphHasNoGaps) {
    EXPECT_EQ(WinnabilityCheck(h->runtime().library()).gaps(), std::vector<std::string>{});
}

// No hotspot or box can shut with something inside it still to do, and no item can be put together
// into another before a lock that needs it alone, whatever the order of play.
TEST_F(WinnabilityTest, NothingShutsBeforeEverythingInsideIsDone) {
    EXPECT_EQ(WinnabilityCheck(h->runtime().library()).closesTooSoon(), std::vector<std::string>{});
}

struct Broken {
    const char* what;
    std::vector<std::pair<const char*, nlohmann::json>> record;
    const char* reported;  // one line of the report starts with this
};

const Broken kBroken[] = {
    {"key2 used up while the knife box is shut", {{"KeyTakeArr[2]", "true"}},
     "Symbol92_536 lock at a2: it needs item 36 (key2), which was taken and is no longer held"},
    {"the spanner neither in the bar nor on the nut", {{"spannerNum", 1}},
     "Symbol50_100 lock on frame 1: it needs item 2 (spanner), which was taken"},
    {"both halves of the cutter gone, so the cutter and spanner cannot be made",
     {{"CutterTakeArr[1]", "true"}, {"CutterTakeArr[2]", "true"}},
     "Symbol55_352 lock on frame 1: it needs item 7 (cutter and spanner), which can no longer be had"},
    {"a hotspot done with its item still inside", {{"FrmArr[16]", "true"}},
     "item 2 (spanner): Symbol60copy_409 puzzle is out of reach"},
    {"a box finished before its paper was taken", {{"BoxOpenArr[3]", "true"}},
     "Symbol69copy_497 puzzle: box 3 is finished and no longer opens"},
    {"the shape clue's hotspot done before the clue was seen", {{"FrmArr[14]", "true"}},
     "Symbol51_314 code on frame 1: it needs ShapeClue, which nothing left can set"},
    {"the remote gone before the tower unit was switched", {{"RemoteTakeArr[1]", "true"}},
     "Symbol13_406 lock on frame 2: view f3 is out of reach"},
    {"the nail used before the line puzzle behind it was won", {{"nailNum", 1}, {"FrmArr[5]", "false"}},
     "Symbol78_147 puzzle: it stands behind Symbol39_140 lock at a2, which is out of reach"},
    {"the page of paper1 gone before paper5 was taken", {{"PaperTakeArr[1]", "true"}},
     "item 41 (paper5): the page of item 13 is out of reach"},
    {"hotspot 19 done before its tile-swap cabinet was won", {{"FrmArr[19]", "true"}, {"BallDone", true}},
     "Symbol44copy_470 puzzle: hotspot 19 is done and no longer opens"},
};

TEST_F(WinnabilityTest, ABrokenRecordReportsWhatItCutsOff) {
    for (const Broken& b : kBroken) {
        boot("");
        toMainView();
        for (const auto& [key, value] : b.record) set(key, value);
        const std::vector<std::string> report = outOfReach();
        bool found = false;
        for (const std::string& line : report) found = found || line.rfind(b.reported, 0) == 0;
        EXPECT_TRUE(found) << b.what << ": expected \"" << b.reported << "\" in\n" << joined(report);
    }
}

struct LooksShut {
    const char* what;
    std::vector<std::pair<const char*, nlohmann::json>> record;
};

const LooksShut kStillWinnable[] = {
    {"the conveyor box finished with its nail still in it: the won box stands open",
     {{"MoveDone", true}, {"BoxOpenArr[1]", "true"}}},
    {"hotspot 3 done: its spot is used in the view", {{"FrmArr[3]", "true"}}},
    {"the spanner given, not taken, from a won puzzle whose hotspot is done",
     {{"MatchDone", true}, {"Match_Done", true}, {"FrmArr[16]", "true"}, {"array", {2}}}},
};

TEST_F(WinnabilityTest, ARecordThatOnlyLooksShutIsStillWinnable) {
    for (const LooksShut& b : kStillWinnable) {
        boot("");
        toMainView();
        for (const auto& [key, value] : b.record) set(key, value);
        EXPECT_EQ(outOfReach(), std::vector<std::string>{}) << b.what;
    }
}

// Solving the ball lock used to complete hotspot 19 and so shut the tile-swap cabinet beside its
// clue for good, with the green round left in the bar.
TEST_F(WinnabilityTest, TheBallLockSolvedFirstLeavesTheTileSwapCabinetOpen) {
    toMainView();
    record().BallClue = true;
    enterView("f6");
    tap("Clip7/mv26");
    tap("Clip7/mv26/dd/box8");
    const std::string lock = "Clip7/mv26/dd/box8/ballLock/";
    tap(lock + "door1");
    const int taps[] = {3, 4, 7};
    for (int d = 0; d < 3; ++d)
        for (int t = 0; t < taps[d]; ++t) tap(lock + "d" + std::to_string(d + 1));
    h->wait(2000);
    ASSERT_TRUE(record().BallDone);
    EXPECT_FALSE(MyVar::isTrue(record().FrmArr, 19));
    EXPECT_EQ(outOfReach(), std::vector<std::string>{});
}

}  // namespace
