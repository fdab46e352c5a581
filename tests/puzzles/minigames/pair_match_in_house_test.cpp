// The flower cabinet and the pointer dial played through the real hit tests on the drawn art: every
// pair matched, the pointer caught on its drawn marks, the rewards kept over Home and Continue, and
// a dial left mid-swing.
#include <string>

#include "engine/stage.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
const std::string kCabinet = "Clip4/mv16/content";
const std::string kDial = "Clip3/mv12/pointer";
constexpr double kJudgeMs = 250, kDoorGlowMs = 1500, kToOpenMs = 550;

class PairMatchInHouseTest : public GameTest {
protected:
    void matchPairs(const std::string& puzzle, int pairs) {
        for (int i = 1; i <= pairs; ++i) {
            tap(puzzle + "/c" + std::to_string(i));
            tap(puzzle + "/d" + std::to_string(i));
            h->wait(kJudgeMs);
        }
    }
    bool tipOn(const std::string& mark) { return find(kDial + "/handMc/dd")->hitTestObject(*find(kDial + "/" + mark)); }
    // Waits for the swinging pointer to come onto the mark, then presses the centre button.
    void pressOn(const std::string& mark) {
        for (int ms = 0; ms < 12000 && !tipOn(mark); ms += 10) h->wait(10);
        ASSERT_TRUE(tipOn(mark)) << mark;
        tap(kDial + "/centerbtn");
    }
};

TEST_F(PairMatchInHouseTest, TheFlowerCabinetOpensOnTheSpannerAndStaysOpenAfterAContinuedGame) {
    toMainView();
    openHotspot("f3", "Clip4/mv16");
    tap(kCabinet + "/c4");
    tap(kCabinet + "/d6");
    h->wait(kJudgeMs);
    EXPECT_EQ(find(kCabinet + "/c4")->currentFrame(), 1) << "a wrong pair is let go";
    matchPairs(kCabinet, 9);
    EXPECT_TRUE(record().Match_Done);
    h->wait(kDoorGlowMs);
    ASSERT_EQ(find(kCabinet)->currentLabel(), "a2");
    tap(kCabinet + "/spanner");
    h->wait(kPickupMs);
    EXPECT_EQ(record().spannerNum, 1);
    EXPECT_TRUE(M::isTrue(record().FrmArr, 16));
    homeAndContinue("f3");
    EXPECT_FALSE(canTap("Clip4/mv16")) << "done, the cabinet no longer opens";
}

TEST_F(PairMatchInHouseTest, ThePointerDialCaughtOnItsDrawnMarksGivesTheDiamondAfterAContinuedGame) {
    toMainView();
    set("BottleClue", true);
    set("greenroundNum", 1);
    set("greenround_hitted", true);  // and used: taken and gone, the game could not be finished
    openHotspot("f2", "Clip3/mv12");
    tap(kDial + "/door1");
    matchPairs(kDial, 2);
    tap(kDial + "/centerbtn");
    for (const char* mark : {"dd1", "dd2", "dd3", "dd4"}) pressOn(mark);
    ASSERT_TRUE(record().BottleDone);
    h->wait(kToOpenMs);
    ASSERT_EQ(find(kDial)->currentLabel(), "a3");
    EXPECT_FALSE(h->stage().inputLocked());
    homeAndContinue("f2");

    openHotspot("f2", "Clip3/mv12");
    EXPECT_EQ(find(kDial)->currentLabel(), "a3") << "solved, the dial opens on its reward";
    tap(kDial + "/diamond1");
    h->wait(kPickupMs);
    EXPECT_TRUE(M::isTrue(record().DiamondTakeArr, 1));
    EXPECT_TRUE(M::isTrue(record().FrmArr, 12)) << "the green round was taken before";
}

TEST_F(PairMatchInHouseTest, ADialLeftMidSwingStopsItsPointerAndStartsOverBehindItsCover) {
    toMainView();
    set("BottleClue", true);
    openHotspot("f2", "Clip3/mv12");
    const std::size_t before = h->stage().tweens().size();
    tap(kDial + "/door1");
    matchPairs(kDial, 2);
    tap(kDial + "/centerbtn");
    pressOn("dd1");
    EXPECT_GT(h->stage().tweens().size(), before);
    tap("Down_btn");
    EXPECT_EQ(h->stage().tweens().size(), before) << "the swing ends with the dial";
    EXPECT_FALSE(h->stage().inputLocked());
    openHotspot("f2", "Clip3/mv12");
    EXPECT_EQ(find(kDial)->currentFrame(), 1);
    EXPECT_FALSE(record().BottleDone);
}

// Before the bottle clue the dial has no power: it stands dark, yet its button takes presses that
// count for nothing, as it always has; with the clue it is lit.
TEST_F(PairMatchInHouseTest, ThePointerDialStandsDarkUntilItsBottleClueIsKnown) {
    toMainView();
    for (bool clue : {false, true}) {
        SCOPED_TRACE(clue ? "clue known" : "no clue");
        set("BottleClue", clue);
        openHotspot("f2", "Clip3/mv12");
        tap(kDial + "/door1");
        EXPECT_EQ(shown(kDial + "/unpowered"), !clue);
        matchPairs(kDial, 2);
        EXPECT_TRUE(canTap(kDial + "/centerbtn")) << "the dark glass lets the press through";
        tap(kDial + "/centerbtn");  // sets it swinging, with power or without
        pressOn("dd1");
        EXPECT_EQ(find(kDial + "/cc1")->alpha() > 0, clue) << "a press counts only with power";
        tap("Down_btn");
    }
}

}  // namespace
