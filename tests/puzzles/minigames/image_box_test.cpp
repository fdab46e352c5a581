// The image box on a bare stage: its door, the rod and the screw fitted in either order, the picture
// selector stopped on its target, and the two rewards that finish the box.
#include <string>
#include <vector>

#include "minigame_fixture.hpp"
#include "puzzles/minigames/image_box_clip.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
constexpr int kRod = 25, kScrew = 26;
constexpr double kFadeMs = 300, kToOpenMs = 300;
// The selector starts on picture 1 and each tap up to the target moves it one on, so a target of
// 13 takes 12 taps.
constexpr int kTapsToTarget = ImageBoxClip::kTargetPicture - 1;

class ImageBoxTest : public MinigameTest {
protected:
    FakePuzzleHost& shared = minigameHost.puzzles;

    void SetUp() override {
        MinigameTest::SetUp();
        library.addSymbol(symbolDef("Fitting", 1, {place("Part", "ncNew", 1, 1), place("Part", "ncNew1", 1, 1)}));
        // Sixteen frames give the selector an end to run into: from picture 1, fifteen taps reach
        // the last one.
        library.addSymbol(symbolDef("Pictures", 16, {}));
        // The two numbers are the first and last frame a part stands on. Frame 1 holds no parts,
        // being the small box; the door is on 2, the fittings on 3, the selector on 4 and the
        // rewards on 5.
        defineLock("Symbol64_441", 5, {{"a3", 3}, {"a4", 4}, {"a5", 5}},
                   {{"open4door", 2, 2}, {"box1", 3, 3, "Fitting"}, {"d1", 4, 4, "Pictures"},
                    {"s1", 4, 4, "Pictures"}, {"crtbtn", 4, 4}, {"card1", 5, 5}, {"paper3", 5, 5},
                    {"Down_btn1", 2, 5}});
    }
    // The box close-up; past its door unless the door is to be opened first.
    Clip* open(bool doorShut = false) {
        if (!doorShut) M::setFlag(record.OpenArr, 4, true);
        Clip* box = show("Symbol64_441");
        // On frame 2 the box moves on to the state its record calls for: a3 with the door open, a4
        // once both items are fitted, a5 once ImageDone is set as well. With the door shut it
        // stays on 2.
        box->gotoAndStop(2);
        return box;
    }
    // An item that fits leaves input locked on return, so the caller must advance kFadeMs before
    // tapping again.
    void fit(int item) {
        select(item);
        bar.lastTapped = item;  // the item the box's own host uses up
        tap("box1");
    }
    void tapPicture(int times) {
        for (int t = 0; t < times; ++t) tap("d1");
    }
    // Frame 2 has no label in this symbol, so the shut door is checked by frame number instead.
    std::string state() { return lock()->currentLabel(); }
};

TEST_F(ImageBoxTest, TheDoorOpensOnceAndStaysOpen) {
    open(true);
    EXPECT_EQ(lock()->currentFrame(), 2);
    EXPECT_FALSE(arrows.downArrowShown);
    EXPECT_TRUE(tap("open4door"));
    EXPECT_EQ(state(), "a3");
    EXPECT_TRUE(M::isTrue(record.OpenArr, 4));
    open();
    EXPECT_EQ(state(), "a3") << "a new visit finds the door open";
}

TEST_F(ImageBoxTest, TheRodAndTheScrewFitInEitherOrderAndTheSecondShowsTheSelector) {
    struct Case {
        int first, second;
        const char *firstShown, *secondShown;
    };
    for (const Case& c : std::vector<Case>{{kRod, kScrew, "box1/ncNew", "box1/ncNew1"},
                                           {kScrew, kRod, "box1/ncNew1", "box1/ncNew"}}) {
        SCOPED_TRACE(c.first);
        record = MyVar{};  // a new game for each case
        // The bar outlives the loop pass; without this the exact comparison of used items below
        // would still see the first case's pair.
        bar.used.clear();
        open();
        fit(c.first);
        EXPECT_TRUE(stage.inputLocked()) << "the fade runs with input off";
        // The item leaves the selection at the tap itself, before the fade has run.
        EXPECT_FALSE(selected(c.first));
        stage.advance(kFadeMs);
        EXPECT_EQ(part(c.firstShown)->alpha(), 1);
        EXPECT_EQ(part(c.secondShown)->alpha(), 0);
        EXPECT_FALSE(stage.inputLocked());
        EXPECT_EQ(state(), "a3");
        fit(c.second);
        stage.advance(kFadeMs);
        EXPECT_EQ(state(), "a4");
        EXPECT_FALSE(stage.inputLocked());
        EXPECT_EQ(bar.used, (std::vector<int>{c.first, c.second}));
        EXPECT_TRUE(record.rod_hitted && record.screw_hitted);
    }
}

TEST_F(ImageBoxTest, OneItemFittedIsShownOnTheNextVisitAndOnlyTheOtherFitsNow) {
    open();
    fit(kScrew);
    stage.advance(kFadeMs);
    hide();
    open();
    EXPECT_EQ(state(), "a3");
    EXPECT_EQ(part("box1/ncNew1")->alpha(), 1);
    EXPECT_EQ(part("box1/ncNew")->alpha(), 0);
    // 0 stands for no item selected, the screw is already in place, and 24 is an item that fits
    // neither place.
    for (int wrong : {0, kScrew, 24}) {
        SCOPED_TRACE(wrong);
        if (wrong)
            select(wrong);
        else
            bar.RemFun();
        tap("box1");
        EXPECT_FALSE(stage.inputLocked()) << "nothing happens";
    }
    EXPECT_TRUE(bar.used.size() == 1 && !record.rod_hitted);
}

TEST_F(ImageBoxTest, TwelveTapsBringBothPicturesToTheTargetAndTheConfirmOpensTheBox) {
    record.rod_hitted = record.screw_hitted = true;
    open();
    ASSERT_EQ(state(), "a4");
    // One tap short: with a target of 13 this stands on picture 12, where the confirm button must
    // still be dead.
    tapPicture(kTapsToTarget - 1);
    EXPECT_FALSE(armed("crtbtn"));
    tapPicture(1);
    EXPECT_EQ(part("s1")->currentFrame(), ImageBoxClip::kTargetPicture) << "the counter follows the picture";
    ASSERT_TRUE(tap("crtbtn"));
    EXPECT_TRUE(record.ImageDone);
    EXPECT_TRUE(stage.inputLocked());
    // The picture goes dead with the confirm, so it cannot be turned off its target during the
    // wait.
    EXPECT_FALSE(armed("d1"));
    stage.advance(kToOpenMs);
    EXPECT_EQ(state(), "a5");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_FALSE(arrows.downArrowShown) << "the box's own back button is the way out";
}

TEST_F(ImageBoxTest, PastTheTargetTheConfirmIsDeadUntilTheSelectorIsEnteredAgain) {
    record.rod_hitted = record.screw_hitted = true;
    open();
    tapPicture(kTapsToTarget + 1);
    EXPECT_FALSE(tap("crtbtn"));
    // Together with the taps above this is more than the fifteen that lead to frame 16, so a
    // selector that wrapped round would be caught.
    tapPicture(20);
    EXPECT_EQ(part("d1")->currentFrame(), 16) << "the last picture stays";
    EXPECT_FALSE(record.ImageDone);
    hide();
    open();
    EXPECT_EQ(part("d1")->currentFrame(), 1) << "the pictures start afresh";
    tapPicture(kTapsToTarget);
    EXPECT_TRUE(tap("crtbtn"));
}

TEST_F(ImageBoxTest, BothRewardsFinishTheBoxAndTheHotspotWaitsForBox5AndTheCutter) {
    struct Case {
        bool box5, cutter, hotspotDone;
    };
    // The hotspot flag needs box 5 and the cutter as well as this box's two rewards, so a row with
    // either one missing expects FrmArr[17] to stay false.
    for (const Case& c : std::vector<Case>{{true, true, true}, {false, true, false}, {true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.box5) + std::to_string(c.cutter));
        record = MyVar{};  // a new game for each case
        bar.taken.clear();
        record.rod_hitted = record.screw_hitted = record.ImageDone = true;
        M::setFlag(record.BoxOpenArr, 5, c.box5);
        M::setFlag(record.CutterTakeArr, 2, c.cutter);
        open();
        ASSERT_EQ(state(), "a5");
        EXPECT_TRUE(tap("card1"));
        EXPECT_FALSE(M::isTrue(record.BoxOpenArr, 6)) << "the card alone";
        EXPECT_FALSE(M::isTrue(record.FrmArr, 17));
        EXPECT_TRUE(tap("paper3"));
        EXPECT_TRUE(M::isTrue(record.BoxOpenArr, 6));
        EXPECT_EQ(M::isTrue(record.FrmArr, 17), c.hotspotDone);
        EXPECT_EQ(bar.taken, (std::vector<int>{27, 28}));
        open();
        EXPECT_FALSE(part("card1")->visible() || part("paper3")->visible()) << "taken stay taken";
    }
}

TEST_F(ImageBoxTest, TheSmallBoxStaysSmallWhateverIsDoneAndDownBtn1LeavesThroughTheContainer) {
    record.rod_hitted = record.screw_hitted = record.ImageDone = true;
    M::setFlag(record.OpenArr, 4, true);
    // Shown without open(), which would go to frame 2 at once: even a fully solved record must
    // leave the box small until it is entered.
    Clip* box = show("Symbol64_441");
    EXPECT_EQ(box->currentFrame(), 1);
    EXPECT_TRUE(arrows.downArrowShown);
    box->gotoAndStop(2);
    EXPECT_EQ(state(), "a5");
    EXPECT_TRUE(tap("Down_btn1"));
    EXPECT_EQ(container->closes, 1);
    // Once pressed the button is dead, so a second press cannot ask the container to close again.
    EXPECT_FALSE(armed("Down_btn1"));
}

TEST_F(ImageBoxTest, InputIsNeverLeftLockedWhenTheBoxClosesMidWay) {
    enum class Midway { Fade, ToOpen };
    for (Midway m : {Midway::Fade, Midway::ToOpen}) {
        SCOPED_TRACE(static_cast<int>(m));
        record = MyVar{};  // a new game for each case
        if (m == Midway::ToOpen) record.rod_hitted = record.screw_hitted = true;
        open();
        if (m == Midway::Fade) fit(kRod);
        if (m == Midway::ToOpen) {
            tapPicture(kTapsToTarget);
            tap("crtbtn");
        }
        ASSERT_TRUE(stage.inputLocked());
        // 100 ms falls inside both 300 ms waits, so hide() cuts off a running fade or a pending
        // move to a5.
        stage.advance(100);
        hide();
        stage.advance(1);
        EXPECT_FALSE(stage.inputLocked());
        // Long enough for both waits to have run out, so a timer surviving the closed box would
        // show up as a lock here.
        stage.advance(1000);
        EXPECT_FALSE(stage.inputLocked());
    }
    // ToOpen was the last pass and was cut off before a5, so the flag can only have been set by
    // the confirm tap.
    EXPECT_TRUE(record.ImageDone) << "written before the wait";
}

}  // namespace
