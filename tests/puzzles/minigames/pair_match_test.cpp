// The two pair-matching puzzles on a bare stage: one table of attempts played on both, the flower
// door's glow and spanner, and the pointer dial's swing, marks and diamond.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "minigame_fixture.hpp"
#include "puzzles/minigames/pair_match.hpp"
#include "puzzles/minigames/pair_match_flower.hpp"
#include "puzzles/minigames/pair_match_pointer.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
constexpr double kJudgeMs = PairMatch::kJudgeMs;
constexpr double kDoorGlowMs = 1400;
// The clip gives its swing time in seconds, while the stage is advanced in milliseconds.
constexpr double kSwingMs = PointerDialClip::kSwingSeconds * 1000;

// A point `r` from the dial's centre, `deg` clockwise from straight up.
Point onDial(double r, double deg) {
    // Stage y grows downwards, so the minus before the cosine puts 0 degrees above the centre.
    // With r 60 and deg -60, x is about -52 and y is -30: up and to the left, where the hand's tip
    // rests.
    const double a = deg * 3.14159265358979 / 180;
    return {r * std::sin(a), -r * std::cos(a)};
}

class PairMatchTest : public MinigameTest {
protected:
    FakePuzzleHost& shared = minigameHost.puzzles;

    void SetUp() override {
        MinigameTest::SetUp();
        // The 10 by 10 dot is drawn from -5, -5, so its middle lies on the point where it is
        // placed. The tip and the marks can then be put down by their centres.
        library.addPicture({"dot", -5, -5, 10, 10});
        library.addSymbol(symbolDef("Tile", 2, {}));
        library.addSymbol(symbolDef("Door", 1, {place("Part", "dd", 1, 1)}));
        // The two numbers after a name are the first and last frame. The door exists on frame 1
        // and the spanner on frame 2, but the tiles span both, so they can still be read once the
        // reward is showing.
        std::vector<Placement> flower = {place("Door", "flowerdoor", 1, 1), place("Part", "spanner", 2, 2)};
        for (int i = 1; i <= 9; ++i)
            for (const char* set : {"c", "d"}) flower.push_back(place("Tile", set + std::to_string(i), 1, 2));
        library.addSymbol(symbolDef("Symbol60copy_409", 2, flower, {{"a2", 2}}));

        // The dial as drawn: the tip 60 from the pivot rests on dd5 and reaches dd10 at 120 degrees.
        const Point tip = onDial(60, -60);
        Placement tipDot = picture("dot", 1, 1, tip.x, tip.y);
        // The name makes the tip reachable as handMc/dd. The hand's origin is the pivot, so
        // turning handMc carries the dot round the same circle of radius 60 that the marks stand
        // on.
        tipDot.name = "dd";
        library.addSymbol(symbolDef("Hand", 1, {tipDot}));
        library.addSymbol(symbolDef("Mark", 1, {picture("dot", 1, 1)}));
        std::vector<Placement> dial = {place("Part", "door1", 1, 1), place("Hand", "handMc", 2, 3),
                                       place("Tile", "centerbtn", 2, 2), place("Tile", "bottle", 2, 2),
                                       place("Part", "diamond1", 3, 3)};
        // dd1 to dd4 stand 24 degrees apart, which at radius 60 is about 25 units between centres.
        // The dots are 10 wide, so the tip cannot touch two marks at once.
        const double marks[] = {-36, -12, 12, 36, -60, 60};
        const char* markNames[] = {"dd1", "dd2", "dd3", "dd4", "dd5", "dd10"};
        for (int k = 0; k < 6; ++k) {
            const Point p = onDial(60, marks[k]);
            dial.push_back(place("Mark", markNames[k], 2, 3, p.x, p.y));
        }
        for (int k = 1; k <= 4; ++k) dial.push_back(place("Part", "cc" + std::to_string(k), 2, 2));
        // The shared attempts use no tile beyond c2 and d2, so they fit the dial's two pairs as
        // well as the flower's nine.
        for (const char* t : {"c1", "c2", "d1", "d2"}) dial.push_back(place("Tile", t, 2, 3));
        library.addSymbol(symbolDef("Symbol120_370", 3, dial, {{"a2", 2}, {"a3", 3}}));
    }

    // A new visit: a close-up left with input off gives it back just after.
    Clip* open(const std::string& symbol) {
        hide();
        stage.advance(1);
        return show(symbol);
    }
    // The tiles of a member, reached as on a first visit.
    void openTiles(const PairMatchMember& m) {
        open(m.symbol);
        // An empty label means that the tiles are on the frame the clip opens on; otherwise the
        // door has to be tapped to get there. A failed ASSERT below leaves this helper, not the
        // calling test.
        if (*m.tilesLabel) tap("door1");
        ASSERT_EQ(lock()->currentLabel(), m.tilesLabel);
    }
    bool matched(const std::string& tile) { return part(tile)->currentFrame() == 2; }
    void match(int pair) {
        EXPECT_TRUE(tap("c" + std::to_string(pair)));
        EXPECT_TRUE(tap("d" + std::to_string(pair)));
        // Input is off until the pause has run, so without this wait the next pair's taps would
        // come too early.
        stage.advance(kJudgeMs);
    }
    void matchAll(const PairMatchMember& m) {
        for (int i = 1; i <= m.pairs; ++i) match(i);
    }
    bool tipOn(const std::string& mark) { return part("handMc/dd")->hitTestObject(*part(mark)); }
    // Lets the swing run until the tip stands on the mark; false if it never comes.
    bool waitFor(const std::string& mark) {
        // Steps of 10 ms stop the clock close to the moment of contact, and the limit of two swing
        // times ends the loop if the pointer does not move. With the tip already on the mark, no
        // time passes.
        for (int ms = 0; ms < 2 * kSwingMs && !tipOn(mark); ms += 10) stage.advance(10);
        return tipOn(mark);
    }
    bool lit(int k) { return part("cc" + std::to_string(k))->alpha() == 1; }
};

TEST_F(PairMatchTest, ARightPairStaysTurnedAndAnythingElseIsLetGoAfterThePause) {
    struct Case {
        const char* name;
        std::vector<std::string> taps;
        std::vector<std::string> matchedAfter;  // tiles turned over once the pause is over
    };
    // Two taps make an attempt, and a pair is one number from both sets, in either order. Tapping
    // c1 and c2, or d1 twice, uses up the attempt just the same but turns nothing.
    const std::vector<Case> table = {
        {"pair 2", {"c2", "d2"}, {"c2", "d2"}},
        {"the second set first", {"d2", "c2"}, {"c2", "d2"}},
        {"two pairs' tiles", {"c1", "d2"}, {}},
        {"one set twice", {"c1", "c2"}, {}},
        {"one tile twice", {"d1", "d1"}, {}},
    };
    for (const PairMatchMember* m : pairMatchMembers()) {
        for (const Case& c : table) {
            SCOPED_TRACE(std::string(m->symbol) + ": " + c.name);
            openTiles(*m);
            // The dial is reached by tapping its door, so whatever sounded on the way is dropped
            // before the tile sounds are counted.
            shared.sounds.clear();
            for (const std::string& t : c.taps) EXPECT_TRUE(tap(t));
            EXPECT_EQ(shared.sounds, std::vector<std::string>(c.taps.size(), "numtext"));
            EXPECT_TRUE(stage.inputLocked()) << "the second tile closes the attempt";
            EXPECT_TRUE(part(c.taps.back())->glow().has_value());
            stage.advance(kJudgeMs);
            EXPECT_FALSE(stage.inputLocked());
            for (const std::string t : {"c1", "c2", "d1", "d2"}) {
                // The four tiles are checked whether tapped or not. After c2 and d2, for example,
                // c1 and d1 must still be armed, while the matched two no longer take taps.
                const bool turned = std::find(c.matchedAfter.begin(), c.matchedAfter.end(), t) != c.matchedAfter.end();
                EXPECT_EQ(matched(t), turned) << t;
                EXPECT_EQ(armed(t), !turned) << t;
                EXPECT_FALSE(part(t)->glow().has_value()) << t;
            }
        }
    }
}

TEST_F(PairMatchTest, AfterAPairOneNewTileWaitsForItsPartner) {
    for (const PairMatchMember* m : pairMatchMembers()) {
        SCOPED_TRACE(m->symbol);
        openTiles(*m);
        match(1);
        // c2 is the third tile tapped in this visit but the first of a new attempt. The pause
        // passes without a judgement, and the tile goes on glowing until d2 completes the pair.
        EXPECT_TRUE(tap("c2"));
        stage.advance(kJudgeMs);
        EXPECT_FALSE(stage.inputLocked()) << "one tile alone is no attempt, though pair 1 is remembered";
        EXPECT_TRUE(part("c2")->glow().has_value());
        EXPECT_TRUE(tap("d2"));
        stage.advance(kJudgeMs);
        EXPECT_TRUE(matched("c2") && matched("d2"));
    }
}

TEST_F(PairMatchTest, LeavingDuringThePauseGivesInputBackAndNothingIsKept) {
    for (const PairMatchMember* m : pairMatchMembers()) {
        SCOPED_TRACE(m->symbol);
        openTiles(*m);
        match(1);
        tap("c2");
        tap("d2");
        ASSERT_TRUE(stage.inputLocked());
        hide();
        // The full pause is run with the clip gone, so a judgement that outlived it would have
        // come due by now.
        stage.advance(kJudgeMs);
        EXPECT_FALSE(stage.inputLocked());
        openTiles(*m);
        EXPECT_FALSE(matched("c1")) << "pairs are matched for the visit only";
        EXPECT_FALSE(record.MatchDone || record.BottleDone);
    }
}

TEST_F(PairMatchTest, TheNinthPairGlowsTheFlowerDoorThenOffersTheSpanner) {
    const PairMatchMember& m = flowerCabinetTiles();
    openTiles(m);
    EXPECT_FALSE(part("flowerdoor/dd")->visible());
    // Pairs 1 to 8 are matched here, so the flag can be seen still false with one pair to go.
    for (int i = 1; i < m.pairs; ++i) match(i);
    EXPECT_FALSE(record.MatchDone);
    // A pickup flying into the bar meanwhile must land: only the cabinet's own tweens stop.
    auto other = library.create("Part");
    stage.root()->addChild(other);
    TweenSpec fly;
    fly.x = 300;
    stage.tweens().to(*other, 3, std::move(fly), stage.nowMs());
    // match() also runs the pause, so on return the last pair has been judged and the door's glow
    // is under way.
    match(m.pairs);
    EXPECT_TRUE(record.MatchDone);
    EXPECT_TRUE(record.Match_Done) << "written before the glow runs";
    EXPECT_TRUE(part("flowerdoor/dd")->visible());
    EXPECT_TRUE(stage.inputLocked());
    stage.advance(kDoorGlowMs);
    EXPECT_EQ(lock()->currentLabel(), "a2");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(matched("c9") && matched("d9"));
    EXPECT_FALSE(armed("c1"));
    // The other tween lasts 3 seconds, and more than that has passed since it began. Its arrival
    // at 300 shows that finishing the cabinet did not cut it short.
    stage.advance(3000);
    EXPECT_EQ(other->x(), 300);

    ASSERT_TRUE(tap("spanner"));
    EXPECT_EQ(record.spannerNum, 1);
    EXPECT_TRUE(M::isTrue(record.FrmArr, 16));
    EXPECT_EQ(bar.taken, std::vector<int>{2});
    EXPECT_FALSE(part("spanner")->visible());
    open(m.symbol);
    EXPECT_EQ(lock()->currentLabel(), "a2") << "solved, it opens on the reward";
    EXPECT_FALSE(part("spanner")->visible());
}

TEST_F(PairMatchTest, ThePointerCountsItsMarksOnlyInOrderAndOnlyWithTheBottleClue) {
    const PairMatchMember& m = pointerDialTiles();
    record.BottleClue = false;
    openTiles(m);
    EXPECT_EQ(part("bottle")->currentFrame(), 1) << "the bottle window is dark";
    EXPECT_FALSE(armed("centerbtn"));
    matchAll(m);
    ASSERT_TRUE(armed("centerbtn"));
    EXPECT_TRUE(part("centerbtn")->glow().has_value());
    // The first tap on the button sets the pointer swinging; the later ones are tries at a mark.
    tap("centerbtn");
    EXPECT_EQ(part("centerbtn")->currentFrame(), 2);
    ASSERT_TRUE(waitFor("dd1"));
    tap("centerbtn");
    EXPECT_FALSE(lit(1)) << "without the clue the pointer swings but lights nothing";
    // Going on to dd10 and back to dd5 also shows that a tap which lights nothing does not stop
    // the swing.
    ASSERT_TRUE(waitFor("dd10"));
    ASSERT_TRUE(waitFor("dd5")) << "the swing comes back to rest and goes on";

    // The matches of the first visit are gone when the dial is opened again, so both pairs are
    // matched once more before the button can be used.
    record.BottleClue = true;
    openTiles(m);
    EXPECT_EQ(part("bottle")->currentFrame(), 2);
    matchAll(m);
    tap("centerbtn");
    ASSERT_TRUE(waitFor("dd2"));
    tap("centerbtn");
    EXPECT_FALSE(lit(2)) << "mark 2 before mark 1 lights nothing";
    // From dd2 the tip still has to reach dd10 and return. Waiting for dd5 first means that dd1 is
    // next met on the way out, with dd3 still ahead.
    ASSERT_TRUE(waitFor("dd5"));
    ASSERT_TRUE(waitFor("dd1"));
    tap("centerbtn");
    EXPECT_TRUE(lit(1));
    ASSERT_TRUE(waitFor("dd3"));
    tap("centerbtn");
    EXPECT_FALSE(lit(3)) << "mark 3 before mark 2";
    EXPECT_FALSE(record.BottleDone);
}

TEST_F(PairMatchTest, FourMarksInOrderSolveTheDialAndItsDiamondFinishesTheHotspots) {
    struct Case {
        const char* name;
        bool diamond2Taken, greenroundTaken;
    };
    // Solving the dial sets FrmArr entry 23 if diamond 2 is already taken, and taking diamond 1
    // sets entry 12 if greenroundNum is 1. The first case expects neither entry, the second both.
    const std::vector<Case> table = {{"first of the pair", false, false}, {"last of the pair", true, true}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        record = MyVar{};  // a new game for each case
        bar.taken.clear();
        record.BottleClue = true;
        record.DiamondTakeArr[2] = c.diamond2Taken;
        record.greenroundNum = c.greenroundTaken ? 1 : 0;
        openTiles(pointerDialTiles());
        matchAll(pointerDialTiles());
        tap("centerbtn");
        // The fourth mark is left out of the loop so that another tween can be started just before
        // the tap that stops the swing.
        for (const char* mark : {"dd1", "dd2", "dd3"}) {
            ASSERT_TRUE(waitFor(mark)) << mark;
            tap("centerbtn");
        }
        ASSERT_TRUE(waitFor("dd4"));
        // Something else moving in the game goes on when the swing stops.
        auto other = library.create("Part");
        stage.root()->addChild(other);
        TweenSpec fly;
        fly.x = 300;
        stage.tweens().to(*other, 1, std::move(fly), stage.nowMs());
        tap("centerbtn");
        EXPECT_TRUE(lit(4));
        EXPECT_TRUE(record.BottleDone);
        EXPECT_EQ(M::isTrue(record.FrmArr, 23), c.diamond2Taken);
        EXPECT_TRUE(stage.inputLocked());
        EXPECT_FALSE(armed("centerbtn"));
        // The angle is read right after the winning tap and compared once the clip has gone over
        // to a3. A swing still running would have turned the hand in between.
        const double rest = part("handMc")->rotation();
        stage.advance(PointerDialClip::kToOpenMs);
        EXPECT_EQ(lock()->currentLabel(), "a3");
        EXPECT_EQ(part("handMc")->rotation(), rest) << "the swing stopped";
        EXPECT_FALSE(stage.inputLocked());
        EXPECT_TRUE(matched("c1") && matched("d2"));
        stage.advance(1000);
        EXPECT_EQ(other->x(), 300);
        ASSERT_TRUE(tap("diamond1"));
        EXPECT_TRUE(M::isTrue(record.DiamondTakeArr, 1));
        EXPECT_EQ(M::isTrue(record.FrmArr, 12), c.greenroundTaken);
        EXPECT_EQ(bar.taken, std::vector<int>{8});
        open("Symbol120_370");
        EXPECT_EQ(lock()->currentLabel(), "a3");
        EXPECT_FALSE(part("diamond1")->visible());
    }
}

TEST_F(PairMatchTest, LeavingMidSwingLeavesNoTweenAndTheCoverShutAgain) {
    record.BottleClue = true;
    openTiles(pointerDialTiles());
    matchAll(pointerDialTiles());
    tap("centerbtn");
    ASSERT_TRUE(waitFor("dd1"));
    tap("centerbtn");
    // There must be a tween running here, or finding none after leaving would prove nothing.
    ASSERT_GT(stage.tweens().size(), 0u);
    hide();
    stage.advance(1);
    EXPECT_EQ(stage.tweens().size(), 0u);
    open("Symbol120_370");
    EXPECT_EQ(lock()->currentFrame(), 1);
    // Mark 1 was lit before leaving. Behind the door it must be dark again, and the button stays
    // off until the pairs are matched anew.
    tap("door1");
    EXPECT_FALSE(lit(1)) << "marks reached are for the visit only";
    EXPECT_FALSE(armed("centerbtn"));
}

}  // namespace
