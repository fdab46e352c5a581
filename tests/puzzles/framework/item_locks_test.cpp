// The item-use locks on small stand-in symbols: the shared rule, the tools that are only lent, the
// spots, the played openings, the boxes and the door that ends its own close-up.
#include <functional>
#include <string>
#include <vector>

#include "lock_fixture.hpp"
#include "state/record_field.hpp"

using namespace lv;
using namespace lv::test;

namespace {

// Drives each lock through the fixture alone: a symbol is shown, its target tapped with a selected
// item, and time moved on by hand with stage.advance. The record outlives show and hide, so
// showing a symbol again plays a return visit, and assigning a fresh MyVar to it plays a new game.
class ItemLocksTest : public LockTest {
protected:
    // The symbols must be defined before a test shows them. The numbers after a part's name are
    // the first and last frame it stands on, so a lock moving to another frame is what brings a
    // reward in: here door1 is on frame 1, box1 on frame 2 and the knife on frame 3.
    void SetUp() override {
        LockTest::SetUp();
        defineLock("Symbol92_536", 3, {{"a2", 2}, {"a3", 3}},
                   {{"door1", 1, 1}, {"box1", 2, 2}, {"ncNew", 2, 2}, {"knife", 3, 3}});
        defineLock("Symbol50_100", 2, {{"a2", 2}}, {{"box1", 1, 1}, {"ncNew", 1, 1}, {"nc", 1, 1}, {"cutter1", 2, 2}});
        defineLock("Symbol63_437", 3, {{"a3", 3}},
                   {{"box1", 2, 2}, {"ncNew", 2, 2, "Part", 0}, {"open3door", 2, 2}, {"Down_btn1", 2, 3}});
        defineLock("Symbol94_579", 2, {},
                   {{"box1", 2, 2}, {"ncNew", 2, 2}, {"c1", 2, 2}, {"c2", 2, 2}, {"c3", 2, 2}, {"Down_btn1", 2, 2}});
        // Each slot stands on one labelled frame: box1 on 1, box2 on 21 (a3), box3 on 41 (a5), and
        // the tap on 61 (a7). A coin has to carry the lock to the next of these before the next
        // slot can be tapped.
        defineLock("Symbol110_591", 61, {{"a2", 2}, {"a3", 21}, {"a4", 22}, {"a5", 41}, {"a6", 42}, {"a7", 61}},
                   {{"box1", 1, 1}, {"box2", 21, 21}, {"box3", 41, 41}, {"tap", 61, 61}});
        // The nine spots share frame 2, between the door on frame 1 and open7door on frame 3, so
        // the lock has to stay on frame 2 until the last spot is cut.
        std::vector<Part> door = {{"door1", 1, 1}, {"open7door", 3, 3}, {"colorfiller", 4, 4}};
        for (const char* spot : {"knife1", "knife2", "knife3", "knife4", "knife5", "knife6", "knife7", "knife8", "knife9"})
            door.push_back({spot, 2, 2, "Spot"});
        defineLock("Symbol112_106", 4, {{"a2", 2}, {"a3", 3}, {"a4", 4}}, door);
        defineLock("Symbol125_541", 2, {{"a2", 2}},
                   {{"screwdriver1", 1, 1}, {"screwdriver2", 1, 1}, {"mcNew1", 1, 1}, {"mcNew2", 1, 1},
                    {"powder1", 2, 2}});
        defineLock("Symbol26_456", 3, {{"a3", 3}}, {{"box1", 2, 2}, {"ncNew", 2, 2}});
    }
    // Shows the lock as far as its target: boxes and hotspot clips open on frame 2, doors are tapped.
    void reach(const std::string& symbol, int frame, const std::vector<std::string>& doors) {
        // Showing comes first, then the frame, then the doors, since a door can be tapped only
        // once its frame is up. A failed ASSERT here ends this helper, not the calling test.
        show(symbol);
        if (frame > 1) lock()->gotoAndStop(frame);
        for (const std::string& d : doors) ASSERT_TRUE(tap(d)) << d;
    }
    // The assertion is that the tap lands, not that the item is accepted: the tests also come
    // through here with wrong items and then check that nothing was recorded.
    void useOn(const std::string& target, int item) {
        select(item);
        ASSERT_TRUE(tap(target)) << target;
    }
};

// One row of the table that three tests walk through. An empty `after` means the reveal by itself
// reaches `endsOn`; otherwise the first entry is the part left waiting when the reveal is over.
struct LockCase {
    const char* symbol;
    int frame;                  // where its close-up shows it
    std::vector<std::string> doors;
    const char* target;
    int item;
    RecordField used;
    bool lent;                  // a tool, given back after the reveal
    double revealMs;            // long enough for the reveal and its played opening
    std::vector<std::string> after;  // taps that follow the reveal
    std::function<bool(MyVar&)> rewarded;
    const char* endsOn;         // the state a later showing goes straight to
};

// Of these rows only Symbol50_100 lends its item. The Symbol110_591 row covers just the first
// coin, which ends on a3 with the second slot waiting; its reward comes after three coins, so its
// check is simply true and the coin test below plays the rest.
std::vector<LockCase> lockCases() {
    return {
        {"Symbol92_536", 1, {"door1"}, "box1", 36, entryOf(&MyVar::KeyHitArr, 2), false, 500, {"knife"},
         [](MyVar& record) { return record.knifeNum == 1 && MyVar::isTrue(record.FrmArr, 22); }, "a3"},
        {"Symbol50_100", 1, {}, "box1", 2, entryOf(&MyVar::SpannerHitArr, 1), true, 300, {"cutter1"},
         [](MyVar& record) { return MyVar::isTrue(record.CutterTakeArr, 1) && MyVar::isTrue(record.FrmArr, 2); }, "a2"},
        {"Symbol63_437", 2, {}, "box1", 16, entryOf(&MyVar::RemoteHitArr, 2), false, 400, {"open3door"},
         [](MyVar& record) { return MyVar::isTrue(record.OpenArr, 3) && record.DvdClue; }, "a3"},
        {"Symbol110_591", 1, {}, "box1", 32, entryOf(&MyVar::CoinHitArr, 1), false, 1000, {}, [](MyVar&) { return true; },
         "a3"},
    };
}

TEST_F(ItemLocksTest, AWrongItemOrNoneDoesNothingAndKeepsTheSelection) {
    for (const LockCase& c : lockCases()) {
        reach(c.symbol, c.frame, c.doors);
        // Picks an item sure to differ from the right one: 1 for all the present rows (36, 2, 16
        // and 32), and 2 should a row ever use item 1.
        int other = c.item == 1 ? 2 : 1;
        tap(c.target);
        useOn(c.target, other);
        EXPECT_FALSE(c.used.isSet(record)) << c.symbol;
        EXPECT_TRUE(selected(other)) << c.symbol;
        EXPECT_FALSE(stage.inputLocked()) << c.symbol;
        EXPECT_TRUE(bar.used.empty()) << c.symbol;
        EXPECT_TRUE(armed(c.target)) << c.symbol;
    }
}

TEST_F(ItemLocksTest, TheRightItemIsTakenOrLentAndTheRewardFollows) {
    for (const LockCase& c : lockCases()) {
        record = MyVar{};  // a new game for each case
        // bar.used is compared as a whole list further down, so the 36 used up by the first case
        // would fail the second, which expects an empty list.
        bar.used.clear();
        bar.taken.clear();
        reach(c.symbol, c.frame, c.doors);
        useOn(c.target, c.item);
        EXPECT_TRUE(c.used.isSet(record)) << c.symbol << ": written before the reveal";
        EXPECT_TRUE(stage.inputLocked()) << c.symbol;
        EXPECT_FALSE(selected(c.item)) << c.symbol;
        EXPECT_EQ(bar.used, c.lent ? std::vector<int>{} : std::vector<int>{c.item}) << c.symbol;
        // A used-up item is told by bar.used while its icon here stays visible; a lent tool is the
        // reverse, missing from bar.used and hidden until the reveal ends.
        EXPECT_EQ(bar.icon(c.item)->visible(), !c.lent) << c.symbol;
        stage.advance(c.revealMs);
        EXPECT_FALSE(stage.inputLocked()) << c.symbol;
        EXPECT_TRUE(bar.icon(c.item)->visible()) << c.symbol;
        for (const std::string& t : c.after) EXPECT_TRUE(tap(t)) << c.symbol << " " << t;
        EXPECT_TRUE(c.rewarded(record)) << c.symbol;
        // Shown again with the same record and no time advanced, so the final label has to come
        // from the record and not from a reveal played a second time.
        show(c.symbol);
        if (c.frame > 1) lock()->gotoAndStop(c.frame);
        EXPECT_EQ(lock()->currentLabel(), c.endsOn) << c.symbol << ": straight to where the record says";
        EXPECT_FALSE(stage.inputLocked()) << c.symbol;
    }
}

TEST_F(ItemLocksTest, LeavingInTheMiddleOfARevealFreesInputAndGivesTheToolBack) {
    for (const LockCase& c : lockCases()) {
        record = MyVar{};  // a new game for each case
        reach(c.symbol, c.frame, c.doors);
        useOn(c.target, c.item);
        // 100 ms falls inside the shortest reveal in the table, 300 ms, so each case is left with
        // its reveal still running.
        stage.advance(100);
        hide();
        stage.advance(1);
        EXPECT_FALSE(stage.inputLocked()) << c.symbol;
        EXPECT_TRUE(bar.icon(c.item)->visible()) << c.symbol;
        show(c.symbol);
        if (c.frame > 1) lock()->gotoAndStop(c.frame);
        // The item is not lost: what it opened waits.
        EXPECT_FALSE(armed(c.target)) << c.symbol;
        // Without follow-up taps the lock must already stand on its end label, as with the coin on
        // a3. With them it stops one step earlier, with the reward or inner door ready to be
        // tapped.
        if (c.after.empty())
            EXPECT_EQ(lock()->currentLabel(), c.endsOn) << c.symbol;
        else
            EXPECT_TRUE(armed(c.after.front())) << c.symbol;
    }
}

TEST_F(ItemLocksTest, TheKnifeIsLentForEightSpotsAndUsedUpByTheNinth) {
    reach("Symbol112_106", 1, {"door1"});
    for (int k = 1; k <= 9; ++k) {
        if (k == 4) {  // leaving and coming back: the door again, only the spots not yet used armed
            reach("Symbol112_106", 1, {"door1"});
            for (int used = 1; used <= 3; ++used) EXPECT_FALSE(part("knife" + std::to_string(used))->visible());
            EXPECT_TRUE(armed("knife4"));
        }
        std::string spot = "knife" + std::to_string(k);
        useOn(spot, 37);
        EXPECT_TRUE(stage.inputLocked());
        EXPECT_EQ(record.KnifeHitCount, k);
        // Checks the icon for the first eight spots, where the lent knife must be hidden during
        // the reveal. At the ninth, k < 9 is false and the line passes whatever the icon shows,
        // because the knife is then used up.
        EXPECT_FALSE(bar.icon(37)->visible() && k < 9);
        stage.advance(1200);
        EXPECT_FALSE(stage.inputLocked()) << spot;
        if (k < 9) {
            EXPECT_TRUE(bar.icon(37)->visible()) << spot;
            EXPECT_FALSE(selected(37)) << spot;
            EXPECT_TRUE(bar.used.empty()) << spot;
        }
    }
    // A single 37 after nine uses: the knife is spent once, at the last spot, and not once per
    // cut.
    EXPECT_EQ(bar.used, std::vector<int>{37});
    EXPECT_EQ(lock()->currentLabel(), "a3");
    EXPECT_TRUE(tap("open7door"));
    EXPECT_TRUE(tap("colorfiller"));
    EXPECT_EQ(bar.taken, std::vector<int>{38});
    EXPECT_TRUE(MyVar::isTrue(record.FrmArr, 4));
}

TEST_F(ItemLocksTest, AKnifeSpotEndsOnlyItsOwnTweensNotAPickupStillFlying) {
    reach("Symbol112_106", 1, {"door1"});
    Clip* flying = bar.icon(5);  // a tween of the game that has nothing to do with the door
    TweenSpec to;
    to.x = 300;
    // The flight lasts 1.5 seconds and the test advances 1600 ms, so it outlives the start of the
    // spot's reveal and has time to finish. If the reveal ended tweens it did not start, the icon
    // would stop short of 300.
    stage.tweens().to(*flying, 1.5, to, stage.nowMs());
    useOn("knife1", 37);
    stage.advance(1600);
    EXPECT_DOUBLE_EQ(flying->x(), 300);
}

TEST_F(ItemLocksTest, AScrewUsedStaysOutAndOnlyTheOtherIsArmed) {
    reach("Symbol125_541", 1, {});
    useOn("screwdriver1", 17);
    stage.advance(600);
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(bar.icon(17)->visible());
    // Showing the lock again rebuilds it from the record: the first screw's mark is fully visible
    // and its spot dead, while the second is untouched.
    reach("Symbol125_541", 1, {});
    EXPECT_FALSE(armed("screwdriver1"));
    EXPECT_DOUBLE_EQ(part("mcNew1")->alpha(), 1);
    EXPECT_DOUBLE_EQ(part("mcNew2")->alpha(), 0);
    useOn("screwdriver2", 17);
    EXPECT_EQ(bar.used, std::vector<int>{17});
    // The first screw had freed input by 600 ms. The last one still holds it at 550 and lets go by
    // 650, when the lock has moved to a2 and the powder can be taken.
    stage.advance(550);
    EXPECT_TRUE(stage.inputLocked()) << "held for the pause before the powder";
    stage.advance(100);
    EXPECT_EQ(lock()->currentLabel(), "a2");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(tap("powder1"));
    EXPECT_EQ(bar.taken, std::vector<int>{18});
}

TEST_F(ItemLocksTest, TheCoinSlotsTakeTheirCoinsInOrder) {
    reach("Symbol110_591", 1, {});
    // The second coin in the first slot is refused, so the order counts and not just being a coin.
    useOn("box1", 33);
    EXPECT_FALSE(MyVar::isTrue(record.CoinHitArr, 1));
    for (int coin : {32, 33, 34}) {
        const char* slot[] = {"box1", "box2", "box3"};
        // Coins 32, 33 and 34 map to indexes 0, 1 and 2, so 33 goes into box2. A slot is tappable
        // only if the coin before it moved the lock on.
        useOn(slot[coin - 32], coin);
        EXPECT_TRUE(stage.inputLocked());
        stage.advance(1000);
        EXPECT_FALSE(stage.inputLocked()) << coin;
    }
    EXPECT_EQ(lock()->currentLabel(), "a7");
    EXPECT_TRUE(tap("tap"));
    EXPECT_EQ(bar.taken, std::vector<int>{35});
    EXPECT_EQ(record.tapNum, 1);
}

TEST_F(ItemLocksTest, TheColourFillerMovesWithInputFreeAndTheBoxClosesByItsOwnButton) {
    reach("Symbol94_579", 2, {});
    EXPECT_FALSE(arrows.downArrowShown);
    useOn("box1", 38);
    EXPECT_TRUE(stage.inputLocked());
    // Input is held for the first part of the reveal only. At 450 ms it is free though the glide
    // goes on, and by 2650 ms in all the last mark is lit and the filler has faded out.
    stage.advance(450);
    EXPECT_FALSE(stage.inputLocked()) << "free while the filler moves";
    EXPECT_TRUE(record.ColorClue) << "recorded with the use";
    stage.advance(2200);
    EXPECT_TRUE(record.ColorClue);
    EXPECT_DOUBLE_EQ(part("c3")->alpha(), 1);
    EXPECT_DOUBLE_EQ(part("ncNew")->alpha(), 0);
    EXPECT_TRUE(tap("Down_btn1"));
    EXPECT_EQ(container->closes, 1);
    // The button only asks the container to close, which the fixture counts. The test itself puts
    // the box back on frame 1, and leaving frame 2 is what brings the view's down arrow back.
    lock()->gotoAndStop(1);
    EXPECT_TRUE(arrows.downArrowShown);
}

// The box closed by its own button while the filler glides: the reveal ends, the clue stays, and
// the box shows it at the next opening.
TEST_F(ItemLocksTest, LeavingTheColourBoxMidGlideKeepsItsClue) {
    reach("Symbol94_579", 2, {});
    useOn("box1", 38);
    // 1000 ms lies after input comes free and before the glide is over, so the box's own button
    // can be tapped while the filler still moves.
    stage.advance(1000);
    ASSERT_TRUE(tap("Down_btn1"));
    lock()->gotoAndStop(1);
    stage.advance(3000);
    EXPECT_TRUE(record.ColorClue);
    lock()->gotoAndStop(2);
    for (const char* mark : {"c1", "c2", "c3"}) EXPECT_DOUBLE_EQ(part(mark)->alpha(), 1) << mark;
    EXPECT_FALSE(armed("box1"));
}

// Left during the reveal or after it, before the tray is tapped: the box comes back with the
// sensor lit by the remote and the tray waiting.
TEST_F(ItemLocksTest, TheDvdBoxComesBackWithItsSensorLitWhileTheTrayWaits) {
    // The remote's reveal is given 400 ms in the table above, so 100 leaves in the middle of it
    // and 400 after it.
    for (double leftAfterMs : {100.0, 400.0}) {
        record = MyVar{};  // a new game for each case
        reach("Symbol63_437", 2, {});
        useOn("box1", 16);
        stage.advance(leftAfterMs);
        hide();
        stage.advance(1);
        reach("Symbol63_437", 2, {});
        EXPECT_DOUBLE_EQ(part("ncNew")->alpha(), 1) << leftAfterMs;
        EXPECT_TRUE(armed("open3door")) << leftAfterMs;
        EXPECT_FALSE(armed("box1")) << leftAfterMs;
    }
}

TEST_F(ItemLocksTest, TheLockedDoorEndsItsOwnCloseUpAndStaysOpen) {
    // Both start away from their cleared values, so the checks below prove that the opening door
    // reset them.
    record.downPressed = true;
    record.TopCount = 20;
    reach("Symbol26_456", 2, {});
    useOn("box1", 15);
    EXPECT_TRUE(MyVar::isTrue(record.KeyHitArr, 1)) << "written before the reveal, as every lock does";
    stage.advance(500);
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_EQ(lock()->currentFrame(), 2);
    stage.advance(300);
    EXPECT_EQ(lock()->currentLabel(), "a3");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_FALSE(record.downPressed);
    EXPECT_EQ(record.TopCount, 0);
    EXPECT_EQ(arrows.arrowRefreshes, 1);
    EXPECT_TRUE(MyVar::isTrue(record.FrmArr, 20));
    // Shown without moving to frame 2: the open door appears in the view itself. The refresh count
    // staying at 1 proves that the close-up is ended by the reveal and not by reaching a3.
    show("Symbol26_456");
    EXPECT_EQ(lock()->currentLabel(), "a3") << "the overview shows the open door";
    EXPECT_EQ(arrows.arrowRefreshes, 1) << "a later visit ends no close-up";
}

}  // namespace
