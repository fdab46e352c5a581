// The code locks on small stand-in symbols: the six dial locks, the two keypads and the colour lock,
// each family over its members, with the clue that must be seen first.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "lock_fixture.hpp"
#include "puzzles/framework/colour_dial_clip.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
constexpr double kOpeningMs = 1000;  // the pause and the played opening after a solving

// Builds small symbols that keep only what the locks look at: frame counts, labels, and named
// children with the first and last frame they stand on. A door, the dials or keys and the reward
// stand on different frames, so a child can be tapped only once the lock has moved to its frame.
class CodeLocksTest : public LockTest {
protected:
    void SetUp() override {
        LockTest::SetUp();
        // A dial starts on frame 1, so k taps put it on frame k + 1, and nine taps reach the last
        // frame.
        library.addSymbol(symbolDef("Dial", 10, {}));
        // n may be at most 5, the number of names in the list.
        auto dials = [](int n, int frame) {
            std::vector<Part> out;
            static const char* const names[] = {"d1", "d2", "d3", "d4", "d5"};
            for (int i = 0; i < n; ++i) out.push_back({names[i], frame, frame, "Dial"});
            return out;
        };
        auto with = [](std::vector<Part> a, const std::vector<Part>& b) {
            a.insert(a.end(), b.begin(), b.end());
            return a;
        };
        // Door on frame 1, dials on 2, icons on 10. The gap between a3 and a4 gives the opening
        // frames to play through.
        defineLock("Symbol123_593", 10, {{"a2", 2}, {"a3", 3}, {"a4", 10}},
                   with(dials(3, 2), {{"door1", 1, 1}, {"icon1", 10, 10}, {"icon2", 10, 10}}));
        defineLock("Symbol106_604", 2, {{"a2", 2}}, with(dials(3, 1), {{"bottle1", 2, 2}}));
        defineLock("Symbol51_314", 2, {{"a2", 2}}, with(dials(3, 1), {{"remote1", 2, 2}, {"diamond4", 2, 2}}));
        defineLock("Symbol53_320", 2, {{"a2", 2}}, with(dials(4, 1), {{"screwdriver1", 2, 2}}));
        // After solving, door1 stands on frame 3, door2 on 4 and the paper on 5, so the doors can
        // only be opened in that order.
        defineLock("Symbol57_355", 5, {{"a2", 2}, {"a3", 3}, {"a4", 4}, {"a5", 5}},
                   with(dials(5, 2), {{"door", 1, 1}, {"door1", 3, 3}, {"door2", 4, 4}, {"paper4", 5, 5}}));
        defineLock("Symbol98_585", 10, {{"a2", 2}, {"a3", 3}, {"a4", 10}},
                   with(dials(3, 2), {{"door1", 1, 1}, {"book", 10, 10}, {"paper2", 10, 10}}));
        std::vector<Part> keys;
        static const char* const keyNames[] = {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10"};
        for (const char* k : keyNames) keys.push_back({k, 3, 3});
        // Nothing stands on frame 1 here; door1 is on 2 and the keys on 3, which is why reachKeys
        // has to move the lock before it can tap.
        defineLock("Symbol68_510", 4, {{"a3", 3}, {"a4", 4}},
                   with(keys, {{"door1", 2, 2}, {"bowl", 4, 4}, {"Down_btn1", 2, 4}}));
        defineLock("Symbol71_642", 2, {{"a2", 2}},
                   {{"c1", 1, 1}, {"c2", 1, 1}, {"c3", 1, 1}, {"c4", 1, 1}, {"knob", 2, 2}});
        std::map<std::string, int> turns{{"a6", 1}};
        // Each turn takes five frames: b1 is frame 2 and a1 frame 6, b2 is 7 and a2 is 11, up to
        // b6 on 27. The sixth end falls on 31, the last frame, first entered as a0.
        for (int k = 1; k <= 6; ++k) {
            turns["b" + std::to_string(k)] = 5 * k - 3;
            turns["a" + std::to_string(k == 6 ? 0 : k)] = 5 * k + 1;
        }
        turns.erase("a0");  // the sixth rest is the first frame again
        library.addSymbol(symbolDef("fhkfkfhkhkhk_368", 31, {}, turns));
        defineLock("Symbol148_366", 2, {{"a2", 2}},
                   {{"d1", 1, 1, "fhkfkfhkhkhk_368"}, {"d2", 1, 1, "fhkfkfhkhkhk_368"},
                    {"d3", 1, 1, "fhkfkfhkhkhk_368"}, {"greenround", 2, 2}});
    }
    // Each dial is set fully before the next, from d1 on. A failed ASSERT leaves only this
    // function, not the test that called it.
    void enterDials(const std::vector<int>& taps) {
        for (std::size_t i = 0; i < taps.size(); ++i)
            for (int t = 0; t < taps[i]; ++t) ASSERT_TRUE(tap("d" + std::to_string(i + 1)));
    }
    void press(const std::vector<int>& keys) {
        for (int k : keys) ASSERT_TRUE(tap("c" + std::to_string(k))) << k;
    }
    std::string label() { return lock()->currentLabel(); }
    // The black keypad shows its keys as soon as it is shown; the number keypad needs its box
    // opened and its door tapped first.
    void reachKeys(const char* symbol) {
        show(symbol);
        if (std::string(symbol) == "Symbol68_510") {
            lock()->gotoAndStop(2);  // the container opens the box
            ASSERT_TRUE(tap("door1"));
        }
    }
};

// One dial lock's whole course. Taps count from a fresh dial, so {3, 4, 7} means frames 4, 5 and
// 8. The released check runs right at the solving and the done check only after the pickups. The
// label in reentry is what a later showing must start from; for the card lock that is a3, with
// both doors shut again.
struct DialCase {
    const char* symbol;
    std::vector<std::string> doors;  // ahead of the dials
    std::vector<int> taps;           // per dial, from the start
    std::function<void(MyVar&)> seeClue;
    bool MyVar::*solved;
    std::function<bool(MyVar&)> released; // the place that showed the clue
    std::vector<std::string> then;   // doors between the solving and the reward
    std::vector<std::pair<std::string, int>> pickups;
    std::function<bool(MyVar&)> done;    // the hotspot or box once everything is taken
    const char* reentry;
};

// Makes a failing case print its symbol and not the raw bytes of the struct.
void PrintTo(const DialCase& c, std::ostream* os) { *os << c.symbol; }

std::vector<DialCase> dialCases() {
    // n is captured by value because the returned function outlives the call that made it.
    auto frm = [](int n) { return [n](MyVar& record) { return M::isTrue(record.FrmArr, n); }; };
    return {
        {"Symbol123_593", {"door1"}, {3, 4, 7},
         [](MyVar& record) {
             record.BallClue = true;
             // The other half of hotspot 19, set ahead so that solving the lock is what completes
             // it.
             record.Swap_Done = true;
         },
         &MyVar::BallDone, frm(19), {},
         {{"icon1", 40}, {"icon2", 40}}, [](MyVar& record) { return record.IconTakeCount == 2; }, "a4"},
        {"Symbol106_604", {}, {7, 4, 6}, [](MyVar& record) { record.FlowerClue1 = record.FlowerClue2 = record.FlowerClue3 = true; },
         &MyVar::FlowerDone, [](MyVar&) { return true; }, {}, {{"bottle1", 30}}, frm(27), "a2"},
        {"Symbol51_314", {}, {5, 6, 8},
         [](MyVar& record) {
             record.ShapeClue = true;
             // The other half of hotspot 14, for the same reason.
             record.IconTakeArr[4] = true;
         },
         &MyVar::ShapeDone, frm(14), {}, {{"remote1", 1}, {"diamond4", 12}}, frm(6), "a2"},
        {"Symbol53_320", {}, {8, 2, 4, 7}, [](MyVar& record) { record.DvdClue = true; }, &MyVar::DvdDone,
         [](MyVar& record) { return M::isTrue(record.BoxOpenArr, 5) && !M::isTrue(record.FrmArr, 17); }, {}, {{"screwdriver1", 17}}, frm(7),
         "a2"},
        {"Symbol57_355", {"door"}, {7, 6, 1, 8, 9}, [](MyVar& record) { record.CardClue = true; }, &MyVar::CardDone, [](MyVar&) { return true; },
         {"door1", "door2"}, {{"paper4", 29}}, frm(8), "a3"},
        {"Symbol98_585", {"door1"}, {4, 6, 5}, [](MyVar& record) { record.SprayClue = true; }, &MyVar::SprayDone, frm(15), {},
         {{"book", 21}, {"paper2", 22}}, [](MyVar& record) { return record.bookNum == 1 && M::isTrue(record.PaperTakeArr, 2); }, "a4"},
    };
}

class DialLocks : public CodeLocksTest, public ::testing::WithParamInterface<DialCase> {};

// Runs four showings on one record: the right setting without the clue, a wrong one with it, the
// right one with it, and a last look after everything is taken.
TEST_P(DialLocks, TheRightSettingOpensOnlyOnceTheClueHasBeenSeen) {
    const DialCase& c = GetParam();
    auto reach = [&] {
        show(c.symbol);
        for (const std::string& d : c.doors) ASSERT_TRUE(tap(d)) << d;
    };
    reach();
    enterDials(c.taps);
    EXPECT_FALSE(record.*c.solved) << "no clue yet";
    EXPECT_TRUE(armed("d1"));

    c.seeClue(record);
    reach();
    EXPECT_EQ(part("d1")->currentFrame(), 1) << "a new showing starts every dial afresh";
    std::vector<int> wrong = c.taps;
    // {3, 4, 7} becomes {4, 4, 7}. The first answers go up to 8, so nine taps still land on frame
    // 10 of the ten-frame dial. A first answer of 9 would not work here: a tenth tap leaves the
    // dial on frame 10, which would be its right setting.
    ++wrong.front();  // the later dials are set last, so the answer never shows on the way
    enterDials(wrong);
    EXPECT_FALSE(record.*c.solved) << "the first dial one past its answer";

    // A dial does not turn back or wrap round, so one that has gone past its answer can be set
    // right only in a new showing.
    reach();
    enterDials(c.taps);
    ASSERT_TRUE(record.*c.solved);
    // Asked before any time passes, so the release must come with the solving and not with the
    // reward.
    EXPECT_TRUE(c.released(record));
    EXPECT_FALSE(armed("d1")) << "the dials are done with";
    // Some locks hold input while they open, and the taps below would be refused without this
    // wait.
    stage.advance(kOpeningMs);
    for (const std::string& d : c.then) ASSERT_TRUE(tap(d)) << d;
    EXPECT_FALSE(stage.inputLocked());
    for (const auto& [child, item] : c.pickups) ASSERT_TRUE(tap(child)) << child;
    EXPECT_TRUE(c.done(record));

    show(c.symbol);
    EXPECT_EQ(label(), c.reentry);
    // A child may be absent on the frame shown: the card lock comes back on frame 3 while its
    // paper stands only on 5. An absent child passes, and one that is present must be hidden.
    for (const auto& [child, item] : c.pickups)
        if (Clip* p = part(child)) {
            EXPECT_FALSE(p->visible()) << child << " was taken";
        }
}

INSTANTIATE_TEST_SUITE_P(EveryDialLock, DialLocks, ::testing::ValuesIn(dialCases()));

TEST_F(CodeLocksTest, EveryDialTapClicksAndADialOnItsLastFrameStaysThere) {
    show("Symbol106_604");
    // Nine taps reach frame 10 and the other three change nothing, yet all twelve must make the
    // sound.
    for (int t = 0; t < 12; ++t) ASSERT_TRUE(tap("d1"));
    EXPECT_EQ(part("d1")->currentFrame(), 10);
    EXPECT_EQ(host.sounds, std::vector<std::string>(12, "numtext"));
}

TEST_F(CodeLocksTest, TheFlowerLockWantsAllThreePages) {
    // The second page's flag is left unset, so the right setting must not be enough.
    record.FlowerClue1 = record.FlowerClue3 = true;
    show("Symbol106_604");
    enterDials({7, 4, 6});
    EXPECT_FALSE(record.FlowerDone);
}

TEST_F(CodeLocksTest, InputIsHeldFromTheSolvingToTheRewardExceptByTheDvdLock) {
    // Both clues go in together because one record serves both halves of the test.
    record.BallClue = record.DvdClue = true;
    show("Symbol123_593");
    tap("door1");
    enterDials({3, 4, 7});
    EXPECT_TRUE(stage.inputLocked());
    stage.advance(kOpeningMs);
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_EQ(label(), "a4");

    show("Symbol53_320");
    enterDials({8, 2, 4, 7});
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_EQ(label(), "a2") << "it opens at once";
}

TEST_F(CodeLocksTest, ClosingMidOpeningGivesInputBack) {
    record.SprayClue = true;
    show("Symbol98_585");
    tap("door1");
    enterDials({4, 6, 5});
    stage.advance(400);  // inside the played opening
    hide();
    // The hold is checked one tick after the clip has gone; if it outlasted the lock, the player
    // could tap nothing more.
    stage.advance(1);
    EXPECT_FALSE(stage.inputLocked());
}

TEST_F(CodeLocksTest, TheTwoIconsCountAsOneItemInTheBar) {
    // Marking the lock as solved beforehand makes it show its reward at once, with no dials to
    // set.
    record.BallDone = true;
    show("Symbol123_593");
    ASSERT_TRUE(tap("icon1"));
    ASSERT_TRUE(tap("icon2"));
    EXPECT_EQ(bar.taken, std::vector<int>{40}) << "the first flies in";
    EXPECT_EQ(bar.takenAgain, std::vector<int>{40}) << "the second raises the count";
    EXPECT_EQ(record.IconCount, 2);
    EXPECT_EQ(record.IconTakeCount, 2);
}

// ---- keypads

struct KeyCase {
    const char* name;
    const char* symbol;
    bool clue;
    // Each inner list is one showing, so a row can tell presses in a single visit from the same
    // presses spread over two.
    std::vector<std::vector<int>> visits;  // presses at each showing of the keypad
    bool opens;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class Keypads : public CodeLocksTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keypads, OnlyTheWholeOrderInItsOwnPressesOpens) {
    const KeyCase& c = GetParam();
    // Both must be references into the record: the first to set the clue, the second to see the
    // lock change it while the loop runs.
    bool& clue = std::string(c.symbol) == "Symbol71_642" ? record.BlackClue : record.BoxNumberClue;
    bool& solved = std::string(c.symbol) == "Symbol71_642" ? record.BlackDone : record.BoxNumberDone;
    clue = c.clue;
    for (const std::vector<int>& presses : c.visits) {
        reachKeys(c.symbol);
        for (int k : presses) {
            // Presses end at the solving; a key that no longer took taps would otherwise stop the
            // test at the assertion.
            if (solved) break;
            ASSERT_TRUE(tap("c" + std::to_string(k)));
        }
    }
    EXPECT_EQ(solved, c.opens);
}

// The spoilt row and the shown-again row hold the same ten presses. In one showing they fail,
// although the last five are the right order; split over two showings they open, so a wrong press
// is forgotten only when the keypad is shown anew. The black keypad takes 1 and 2 either way
// round, but not one key twice.
INSTANTIATE_TEST_SUITE_P(
    BothKeypads, Keypads,
    ::testing::Values(KeyCase{"Number", "Symbol68_510", true, {{8, 5, 4, 1, 9}}, true},
                      KeyCase{"NumberWithoutClue", "Symbol68_510", false, {{8, 5, 4, 1, 9}}, false},
                      KeyCase{"NumberSpoiltByOneWrongPress", "Symbol68_510", true, {{8, 5, 4, 1, 8, 8, 5, 4, 1, 9}},
                              false},
                      KeyCase{"NumberAfterShownAgain", "Symbol68_510", true, {{8, 5, 4, 1, 8}, {8, 5, 4, 1, 9}}, true},
                      KeyCase{"BlackOneTwo", "Symbol71_642", true, {{1, 2}}, true},
                      KeyCase{"BlackTwoOne", "Symbol71_642", true, {{2, 1}}, true},
                      KeyCase{"BlackOneOne", "Symbol71_642", true, {{1, 1}}, false},
                      KeyCase{"BlackThreeFour", "Symbol71_642", true, {{3, 4}}, false},
                      KeyCase{"BlackWithoutClue", "Symbol71_642", false, {{1, 2}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodeLocksTest, TheNumberKeypadGivesTheBowlAndReleasesTheNailCupboard) {
    record.BoxNumberClue = true;
    // The nail is the other half of hotspot 1, and box 3 below is the other half of hotspot 21, so
    // one run can check both releases.
    record.nailNum = 1;
    record.BoxOpenArr[3] = true;
    reachKeys("Symbol68_510");
    press({8, 5, 4, 1, 9});
    // Checked before the opening plays: the cupboard is released by the code, while box 4 waits
    // for the bowl.
    EXPECT_TRUE(M::isTrue(record.FrmArr, 1));
    stage.advance(kOpeningMs);
    EXPECT_EQ(label(), "a4");
    EXPECT_FALSE(stage.inputLocked());
    ASSERT_TRUE(tap("bowl"));
    EXPECT_TRUE(M::isTrue(record.BoxOpenArr, 4));
    EXPECT_TRUE(M::isTrue(record.FrmArr, 21));
    EXPECT_FALSE(arrows.downArrowShown) << "still inside the box";
    ASSERT_TRUE(tap("Down_btn1"));
    EXPECT_EQ(container->closes, 1);
}

TEST_F(CodeLocksTest, TheNumberKeypadStandsOpenOnceTheSliderBoxIsSolved) {
    record.DragDone = true;
    show("Symbol68_510");
    // Sent to frame 2, where door1 stands, the lock must end up on a3 with its keys ready, so no
    // door has to be tapped.
    lock()->gotoAndStop(2);
    EXPECT_EQ(label(), "a3");
    EXPECT_TRUE(armed("c8"));
}

// ---- the colour lock

class ColourLock : public CodeLocksTest {
protected:
    // One tap on a dial and the whole turn, to its rest.
    void turn(int dial, int times) {
        for (int t = 0; t < times; ++t) {
            ASSERT_TRUE(tap("d" + std::to_string(dial))) << dial << " turn " << t << " locked " << stage.inputLocked()
                                                         << " done " << record.ColorDone;
            // A turn holds input until the dial rests, so the next tap would be refused without
            // this wait.
            stage.advance(200);
        }
    }
};

TEST_F(ColourLock, TheRightColoursOpenItInAnyOrder) {
    // The dials go round in six, so the second one shows a6 after six turns or none. The rows
    // reach the same picture by different last taps, and the second row splits the six turns into
    // two and four.
    const std::vector<std::vector<std::pair<int, int>>> orders = {
        {{1, 5}, {2, 6}, {3, 3}},
        {{2, 2}, {3, 3}, {1, 5}, {2, 4}},  // the second dial's sixth turn last
        {{2, 6}, {3, 3}, {1, 5}},  // the second dial back on its first picture before the others
        {{1, 5}, {3, 3}},          // an untouched dial shows the sixth colour
    };
    for (const auto& order : orders) {
        // Reset before the showing, or the lock would already be solved from the row before.
        record = MyVar{};  // a new game for each case
        record.ColorClue = true;
        show("Symbol148_366");
        for (const auto& [dial, times] : order) turn(dial, times);
        EXPECT_TRUE(record.ColorDone);
        EXPECT_TRUE(M::isTrue(record.BoxOpenArr, 7));
        stage.advance(400);
        EXPECT_EQ(label(), "a2");
        EXPECT_FALSE(stage.inputLocked());
    }
}

TEST_F(ColourLock, AWrongColourOrNoClueLeavesItShut) {
    show("Symbol148_366");
    turn(1, 5);
    turn(2, 6);
    turn(3, 3);
    EXPECT_FALSE(record.ColorDone) << "no clue";
    record.ColorClue = true;
    show("Symbol148_366");
    turn(1, 5);
    // Five turns leave the second dial on a5, one short of a6. The clue is set by now, so the
    // colour alone keeps the lock shut.
    turn(2, 5);
    turn(3, 3);
    EXPECT_FALSE(record.ColorDone);
    EXPECT_TRUE(armed("d1"));
}

TEST_F(ColourLock, FastTapsNeverPartTheDialFromWhatItShowsNorLeaveInputLocked) {
    show("Symbol148_366");
    // The cast is unchecked and relies on the library making a ColourDialClip for this symbol.
    auto* d1 = static_cast<ColourDialClip*>(part("d1"));
    for (int t = 0; t < 40; ++t) {
        tap("d1");  // refused while a turn holds input
        stage.advance(40);
    }
    // Long enough for a turn begun by the last tap to reach its rest.
    stage.advance(500);
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_FALSE(d1->isPlaying());
    // The dial's own count must name the rest it stands on. The symbol has no a0 label, so a count
    // of 0 would fail here.
    EXPECT_EQ(d1->currentLabel(), "a" + std::to_string(d1->Count));
    hide();
    show("Symbol148_366");
    // No time passes between the tap and hiding, so the turn is cut off at its start while it
    // holds input.
    tap("d2");
    hide();  // gone mid-turn
    stage.advance(1);
    EXPECT_FALSE(stage.inputLocked());
}

}  // namespace
