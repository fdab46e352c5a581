// The front door on a bare stage: the lock takes only the torn strip, the strips go in in any order
// and are remembered, every step resumes, and the escape takes the game out of play.
#include <string>
#include <vector>

#include "minigame_fixture.hpp"
#include "state/content_targets.hpp"

namespace lv::test {
namespace {

using M = MyVar;
constexpr double kFadeMs = 450;
constexpr double kFrameMs = 1000.0 / 30;
// Kept in rising order. shownStrips walks this list, so its result comes out sorted whatever order
// the strips went in.
const std::vector<int> kStrips = {21, 22, 27, 28, 29};

// Builds the door from a bare symbol with the real frame labels and tests it against a record that
// outlives each door. Calling door() again is therefore a new visit, and setting record flags
// first is how a test starts at a later step.
class ExitDoorTest : public MinigameTest {
protected:
    void SetUp() override {
        MinigameTest::SetUp();
        std::vector<Placement> strips;
        for (int n : kStrips) strips.push_back(place("Part", "paper" + std::to_string(n), 1, 1));
        library.addSymbol(symbolDef("Strips", 1, strips));
        // The name box1 is used twice: on frame 2 it is the lock, and on frame 26 it is the holder
        // with the five strips. Which one a tap on box1 reaches depends on the door's state.
        defineLock("Symbol111copy_332", 160, {{"a2", 2}, {"a22", 3}, {"a3", 25}, {"a4", 26}, {"a5", 27}, {"a6", 28}, {"a7", 160}},
                   {{"door1", 1, 1}, {"box1", 2, 2}, {"ncNew", 2, 26}, {"open9door", 1, 25}, {"box1", 26, 26, "Strips"},
                    {"door", 1, 26}, {"open10door", 27, 160}});
    }
    Clip* door() { return show("Symbol111copy_332"); }
    // The door's host is the mini-puzzles' stand-in, which keeps a record of its own.
    void choose(int item) {
        select(item);
        bar.lastTapped = item;
    }
    std::vector<int>& used() { return bar.used; }
    std::string state() { return lock()->currentLabel(); }
    // The extra millisecond makes sure rounding does not lose the last frame: 12 frames are 400
    // ms, and the stage advances 401.
    void frames(int n) { stage.advance(n * kFrameMs + 1); }

    // The bar's matching service, as far as the door sees it: the selected strip is matched.
    void placeStrip(int item) {
        choose(item);
        // The count before and after shows that the tap asked the bar for a match exactly once.
        const int checks = bar.stripChecks;
        ASSERT_TRUE(tap("box1"));
        ASSERT_EQ(bar.stripChecks, checks + 1);
        // Strip flags sit in slots 1 to 5, in the order of PaperArr; slot 6 is the lock's and is
        // left alone here.
        for (int k = 1; k <= 5; ++k)
            if (record.PaperArr[static_cast<std::size_t>(k)] == item) M::setFlag(record.PaperHitArr, k, true);
        // The flag and the item are in the record before the door is told, and the fade is then
        // waited out so that the next strip finds input free.
        record.PaperCount = item;
        dynamic_cast<PaperStripFrame*>(lock())->PaperHittedFun();
        stage.advance(kFadeMs);
    }
    std::vector<int> shownStrips() {
        std::vector<int> out;
        // Looks for an alpha of exactly 1, so a strip still fading in does not count as shown.
        for (int n : kStrips)
            if (part("box1/paper" + std::to_string(n))->alpha() == 1) out.push_back(n);
        return out;
    }
};

TEST_F(ExitDoorTest, OnlyTheTornStripOpensTheLock) {
    struct Case {
        int item;
        bool opens;
    };
    for (Case c : {Case{21, false}, Case{41, true}}) {
        record = MyVar{};  // a new game for each case
        used().clear();
        door();
        ASSERT_TRUE(tap("door1"));
        ASSERT_EQ(state(), "a2");
        EXPECT_EQ(part("ncNew")->alpha(), 0);
        choose(c.item);
        tap("box1");
        // Slot 6 records the torn strip in the lock, apart from the five strips that come later.
        EXPECT_EQ(M::isTrue(record.PaperHitArr, 6), c.opens) << c.item;
        EXPECT_EQ(used(), c.opens ? std::vector<int>{41} : std::vector<int>{}) << c.item;
        EXPECT_EQ(stage.inputLocked(), c.opens) << "the strip goes in under the input lock";
        // After the fade the door plays from frame 2 to a3 on frame 25, which is 23 frames. Twelve
        // frames leave it halfway, with input still held, and the next twelve bring it past the
        // end.
        stage.advance(kFadeMs);
        frames(12);
        EXPECT_EQ(stage.inputLocked(), c.opens) << "and the unlocking plays under it";
        frames(12);
        EXPECT_EQ(state(), c.opens ? "a3" : "a2") << c.item;
        EXPECT_FALSE(stage.inputLocked());
    }
}

TEST_F(ExitDoorTest, StripsGoInInAnyOrderAndTheDoorOpensAfterTheFifth) {
    // With the lock already recorded, the door opens on a3 and the test starts at the inner door.
    M::setFlag(record.PaperHitArr, 6, true);
    door();
    ASSERT_TRUE(tap("open9door"));
    ASSERT_EQ(state(), "a4");
    EXPECT_EQ(shownStrips(), std::vector<int>{});
    std::vector<int> placed;
    for (int item : {29, 21, 28, 22, 27}) {
        // Asked before each strip, the fifth included, so the door may not be armed with four.
        EXPECT_FALSE(armed("door")) << "before strip " << item;
        placeStrip(item);
        placed.push_back(item);
        EXPECT_EQ(record.PaperHitCount, static_cast<int>(placed.size()));
        EXPECT_EQ(used().back(), item);
        EXPECT_FALSE(stage.inputLocked());
    }
    EXPECT_EQ(shownStrips(), kStrips);
    EXPECT_FALSE(armed("box1"));
    ASSERT_TRUE(tap("door"));
    ASSERT_EQ(state(), "a5");
    EXPECT_TRUE(armed("open10door"));
}

// The bar matches the same strip twice, but the door must neither count it nor use it up a second
// time.
TEST_F(ExitDoorTest, AStripAlreadyInIsNotUsedAgain) {
    M::setFlag(record.PaperHitArr, 6, true);
    M::setFlag(record.OpenArr, 9, true);
    door();
    placeStrip(22);
    placeStrip(22);
    EXPECT_EQ(record.PaperHitCount, 1);
    EXPECT_EQ(used(), std::vector<int>{22});
}

TEST_F(ExitDoorTest, LeavingAfterThreeStripsKeepsThemAndTakesTheOtherTwo) {
    M::setFlag(record.PaperHitArr, 6, true);
    M::setFlag(record.OpenArr, 9, true);
    door();
    for (int item : {29, 21, 28}) placeStrip(item);
    // The first door is taken away and a new one built, so the three strips shown next can only
    // have come from the record.
    hide();
    door();
    ASSERT_EQ(state(), "a4");
    EXPECT_EQ(shownStrips(), (std::vector<int>{21, 28, 29}));
    for (int item : {22, 27}) placeStrip(item);
    EXPECT_TRUE(armed("door"));
}

// Each step done is remembered: the door shows the first one not yet done.
TEST_F(ExitDoorTest, EveryStepResumes) {
    struct Case {
        const char* done;
        std::string shows;
        const char* armed;
    };
    const std::vector<Case> cases = {
        {"nothing", "", "door1"},
        {"the lock", "a3", "open9door"},
        {"the inner door", "a4", "box1"},
        {"the strips", "a4", "door"},
        {"the door", "a7", nullptr},
    };
    // The cases add up: the record is not reset between them, and each round sets one more step on
    // top of those before it.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (i >= 1) M::setFlag(record.PaperHitArr, 6, true);
        if (i >= 2) M::setFlag(record.OpenArr, 9, true);
        // The five flags decide which strips are shown and the count says that all are in, so both
        // are set.
        if (i >= 3) {
            for (int k = 1; k <= 5; ++k) M::setFlag(record.PaperHitArr, k, true);
            record.PaperHitCount = 5;
        }
        if (i >= 4) M::setFlag(record.OpenArr, 10, true);
        door();
        EXPECT_EQ(state(), cases[i].shows) << cases[i].done;
        if (cases[i].armed) {
            EXPECT_TRUE(armed(cases[i].armed)) << cases[i].done;
        }
        if (i == 3) {
            EXPECT_EQ(shownStrips(), kStrips);
        }
        // Coming back to a door that already stands open must not set off the escape again.
        EXPECT_EQ(minigameHost.escapes, 0);
    }
}

TEST_F(ExitDoorTest, TheEscapeTakesTheGameOutOfPlayAndEndsOnTheEscapeScreen) {
    M::setFlag(record.PaperHitArr, 6, true);
    M::setFlag(record.OpenArr, 9, true);
    // The count alone is set, without the five strip flags, and that is enough to arm the door.
    record.PaperHitCount = 5;
    // Both values are given something to clear, otherwise the checks after the opening would pass
    // without the door doing anything.
    record.downPressed = true;
    record.TopCount = 10;
    door();
    ASSERT_TRUE(tap("door"));
    ASSERT_TRUE(tap("open10door"));
    EXPECT_TRUE(M::isTrue(record.OpenArr, 10));
    EXPECT_EQ(lock()->currentFrame(), 28);
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_TRUE(M::isTrue(record.FrmArr, 10));
    EXPECT_FALSE(record.downPressed);
    EXPECT_EQ(record.TopCount, 0);
    EXPECT_TRUE(arrows.arrowsHidden);
    EXPECT_EQ(minigameHost.allRemoved, 1);
    // The animation starts on frame 28, so 130 frames bring it to 158, one short of the escape.
    // The single frame after that must trigger it, once.
    frames(130);
    EXPECT_EQ(lock()->currentFrame(), 158);
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_EQ(minigameHost.escapes, 0);
    frames(1);
    EXPECT_EQ(minigameHost.allRemoved, 2);
    EXPECT_EQ(minigameHost.escapes, 1);
    // The symbol has a further frame, 160, labelled a7 for a door found open later; the animation
    // must not run on into it.
    frames(5);
    EXPECT_EQ(lock()->currentFrame(), 159) << "the animation stops at its end";
}

TEST_F(ExitDoorTest, LeavingDuringTheUnlockingGivesInputBack) {
    door();
    tap("door1");
    choose(41);
    tap("box1");
    stage.advance(kFadeMs);
    // Five of the 23 unlocking frames have played, so the door is hidden while it still holds
    // input.
    frames(5);
    ASSERT_TRUE(stage.inputLocked());
    hide();
    // Input is checked after the stage has moved on by a moment, not straight after hiding.
    stage.advance(1);
    EXPECT_FALSE(stage.inputLocked());
}

}  // namespace
}  // namespace lv::test
