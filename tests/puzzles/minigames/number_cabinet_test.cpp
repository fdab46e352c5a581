// The number cabinet on a bare stage: its door, tiles exchanged two taps at a time along the rails
// only, the win once every pair makes 8, the remote, and nothing left locked by quick taps or a
// close-up left mid-way.
#include <string>
#include <vector>

#include "minigame_fixture.hpp"
#include "puzzles/minigames/number_cabinet_clip.hpp"
#include "puzzles/minigames/number_cabinet_rules.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
namespace nc = number_cabinet;
// The glow outlasts the exchange, so the two are waited for separately: input is back after
// kExchangeMs, and the glow is gone kGlowOffMs later.
constexpr double kExchangeMs = 20, kGlowOffMs = 100, kToOpenMs = 500;

// Nine exchanges from the start layout to a solved board; the last one solves it.
const std::vector<std::pair<int, int>> kSolution = {{2, 4}, {5, 6}, {4, 6}, {2, 16}, {2, 4},
                                                    {13, 14}, {12, 14}, {10, 12}, {2, 16}};

class NumberCabinetTest : public MinigameTest {
protected:
    // A reference to the host's own record of calls, so progress read here counts what the cabinet
    // reported.
    FakePuzzleHost& shared = minigameHost.puzzles;

    void SetUp() override {
        MinigameTest::SetUp();
        // Ten frames for ten digits: frames 1 to 9 show their own number and frame 10 shows 0.
        library.addSymbol(symbolDef("Tile", 10, {}));
        std::vector<Placement> layers = {place("Part", "door1", 1, 1)};
        // Every tile gets its own place, m3 at 30, 21 for instance, so a tile that moved in an
        // exchange would be noticed.
        for (int n = 1; n <= nc::kTiles; ++n) layers.push_back(place("Tile", "m" + std::to_string(n), 2, 2, 10.0 * n, 7.0 * n));
        layers.push_back(place("Part", "remote2", 3, 3));
        library.addSymbol(symbolDef("Symbol48_599", 3, layers, {{"a2", 2}, {"a3", 3}}));
    }

    // A new visit: a close-up left with input off gives it back just after.
    Clip* open() {
        hide();
        stage.advance(1);
        return show("Symbol48_599");
    }
    // Needs CalculateDone to be false: a solved cabinet opens on a3, where there is no door to
    // tap.
    Clip* openTiles() {
        open();
        tap("door1");
        return lock();
    }
    static std::string m(int n) { return "m" + std::to_string(n); }
    // Gives frame numbers rather than digits, so a 0 appears as 10; tile n is at index n - 1.
    nc::Layout layout() {
        nc::Layout l{};
        for (int n = 1; n <= nc::kTiles; ++n) l[static_cast<std::size_t>(n - 1)] = part(m(n))->currentFrame();
        return l;
    }
    bool glows(int n) { return part(m(n))->glow().has_value(); }
    // For neighbouring tiles with nothing selected beforehand. Input is free again on return
    // unless the exchange solved the board.
    void exchange(int a, int b) {
        EXPECT_TRUE(tap(m(a)));
        EXPECT_TRUE(tap(m(b)));
        stage.advance(kExchangeMs);
    }
    // Follows the solution from its first step, so it reaches the solved board only from the start
    // layout.
    void play(std::size_t exchanges) {
        for (std::size_t k = 0; k < exchanges; ++k) exchange(kSolution[k].first, kSolution[k].second);
    }
};

TEST_F(NumberCabinetTest, TheRulesKnowTheDigitsTheRingAndThePairs) {
    for (auto [frame, value] : std::vector<std::pair<int, int>>{{1, 1}, {9, 9}, {10, 0}, {0, -1}, {11, -1}})
        EXPECT_EQ(nc::valueOf(frame), value) << frame;
    struct Case {
        int a, b;
        bool next;
    };
    // The even tiles close into a ring, 16 meeting 2 again, while 1 hangs off 2 and 15 off 16. The
    // rows with 0 and 17 check that numbers off either end have no neighbours.
    const std::vector<Case> table = {
        {1, 2, true},   {2, 1, true},  {2, 4, true},   {2, 16, true},   {16, 2, true},   {16, 14, true},
        {15, 16, true}, {1, 4, false}, {1, 3, false},  {3, 6, false},   {4, 14, false},  {2, 2, false},
        {0, 1, false},  {16, 17, false}, {17, 16, false},
    };
    for (const Case& c : table) EXPECT_EQ(nc::areNeighbours(c.a, c.b), c.next) << c.a << "-" << c.b;
    EXPECT_FALSE(nc::solved(nc::startLayout()));
    // The tiles pair up in order: 1+7, 0+8, 3+5, 2+6, 3+5, 1+7, 8+0 and 4+4 each make 8.
    EXPECT_TRUE(nc::solved({1, 7, 10, 8, 3, 5, 2, 6, 3, 5, 1, 7, 8, 10, 4, 4})) << "0 is frame 10";
    // Frame 0 has the value -1, so the seventh pair makes 7 instead of 8.
    EXPECT_FALSE(nc::solved({1, 7, 10, 8, 3, 5, 2, 6, 3, 5, 1, 7, 8, 0, 4, 4})) << "frame 0 is no digit";
}

TEST_F(NumberCabinetTest, TheDoorOpensOnAFreshBoardAtEveryVisitUntilSolved) {
    for (bool solved : {false, true}) {
        SCOPED_TRACE(solved);
        record.CalculateDone = solved;
        for (int visit = 1; visit <= 2; ++visit) {
            open();
            if (solved) {
                EXPECT_EQ(lock()->currentLabel(), "a3");
                continue;
            }
            EXPECT_EQ(lock()->currentFrame(), 1);
            select(5);
            EXPECT_TRUE(tap("door1"));
            EXPECT_FALSE(selected(5)) << "opening the door deselects";
            EXPECT_EQ(lock()->currentLabel(), "a2");
            EXPECT_EQ(layout(), nc::startLayout()) << "the arrangement is not kept";
            // Disturbs the board, so that the next visit's comparison with the start layout proves
            // a reset.
            exchange(1, 2);
        }
    }
}

TEST_F(NumberCabinetTest, OnlyNeighboursChangePlacesAndAnyOtherSecondTapLetsTheSelectionGo) {
    struct Case {
        int first, second;
        bool exchanges;
    };
    const std::vector<Case> table = {
        {2, 4, true},  {4, 2, true},   {2, 16, true}, {16, 2, true}, {1, 2, true}, {16, 15, true},
        {1, 4, false}, {1, 3, false},  {4, 14, false}, {6, 12, false}, {3, 3, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.second));
        openTiles();
        nc::Layout expected = nc::startLayout();
        // The expected board is worked out by position: for 2-4 the entries at index 1 and 3
        // change places.
        if (c.exchanges) std::swap(expected[static_cast<std::size_t>(c.first - 1)], expected[static_cast<std::size_t>(c.second - 1)]);
        const Point home{part(m(c.first))->x(), part(m(c.first))->y()};

        EXPECT_TRUE(tap(m(c.first)));
        EXPECT_TRUE(glows(c.first)) << "the first tap shows the selection";
        EXPECT_EQ(layout(), nc::startLayout()) << "one tap changes nothing";
        EXPECT_TRUE(tap(m(c.second)));
        EXPECT_EQ(stage.inputLocked(), c.exchanges) << "an exchange runs with input off";
        stage.advance(kExchangeMs);
        EXPECT_FALSE(stage.inputLocked());
        EXPECT_EQ(layout(), expected);
        EXPECT_EQ(part(m(c.first))->x(), home.x) << "the tiles stay where they stand";
        EXPECT_EQ(part(m(c.first))->y(), home.y);
        if (!c.exchanges) {
            EXPECT_FALSE(glows(c.first)) << "a cancelled selection stops glowing at once";
        }
        stage.advance(kGlowOffMs);
        EXPECT_FALSE(glows(c.first));
        EXPECT_FALSE(glows(c.second));

        // A fresh selection follows, whatever happened before.
        EXPECT_TRUE(tap(m(1)));
        EXPECT_TRUE(tap(m(2)));
        stage.advance(kExchangeMs);
        // Had the earlier selection survived, the tap on tile 1 would have counted as a second tap
        // and this exchange would fail. Tile 1 must now show what tile 2 held after the case's own
        // exchange.
        EXPECT_EQ(layout()[0], expected[1]);
    }
}

TEST_F(NumberCabinetTest, ATileSelectedJustAfterAnExchangeKeepsItsGlow) {
    openTiles();
    exchange(2, 4);
    // Tile 6 is selected while the glow of 2 and 4 is still due to go out; clearing it must not
    // touch the new selection.
    EXPECT_TRUE(tap(m(6)));
    stage.advance(kGlowOffMs);
    EXPECT_TRUE(glows(6)) << "it is still the selected tile";
    EXPECT_FALSE(glows(2));
    EXPECT_FALSE(glows(4));
}

TEST_F(NumberCabinetTest, TheBoardWinsOnTheExchangeThatMakesEveryPairEightAndOpensOnTheRemote) {
    openTiles();
    play(kSolution.size() - 1);
    EXPECT_FALSE(record.CalculateDone) << "one pair short";
    EXPECT_TRUE(armed(m(1)));

    // Read just before the last exchange, so the rise below belongs to the win and not to earlier
    // play.
    const int progressBefore = shared.progress;
    exchange(kSolution.back().first, kSolution.back().second);
    EXPECT_TRUE(nc::solved(layout()));
    EXPECT_TRUE(record.CalculateDone);
    EXPECT_GT(shared.progress, progressBefore);
    // An ordinary exchange has given input back by this time; here the lock carries on until the
    // cabinet reaches a3.
    EXPECT_TRUE(stage.inputLocked()) << "the win locks input at once";
    for (int n = 1; n <= nc::kTiles; ++n) EXPECT_FALSE(armed(m(n))) << n;
    stage.advance(kToOpenMs);
    EXPECT_EQ(lock()->currentLabel(), "a3");
    EXPECT_FALSE(stage.inputLocked());

    // Solving the board is not enough to finish the hotspot; the flag waits for the remote to be
    // taken.
    EXPECT_FALSE(M::isTrue(record.FrmArr, 28));
    EXPECT_TRUE(tap("remote2"));
    EXPECT_TRUE(M::isTrue(record.RemoteTakeArr, 2));
    EXPECT_TRUE(M::isTrue(record.FrmArr, 28));
    EXPECT_EQ(bar.taken, std::vector<int>{16});
    EXPECT_FALSE(part("remote2")->visible());
    open();
    EXPECT_EQ(lock()->currentLabel(), "a3");
    EXPECT_FALSE(part("remote2")->visible()) << "taken stays taken";
    EXPECT_FALSE(armed("remote2"));
}

TEST_F(NumberCabinetTest, QuickTapsAndLeavingMidWayNeverLeaveInputOff) {
    enum class Cut { None, MidExchange, MidWin };
    for (Cut cut : {Cut::None, Cut::MidExchange, Cut::MidWin}) {
        SCOPED_TRACE(static_cast<int>(cut));
        // The MidWin pass sets this flag, and with it set a new visit would skip the door and the
        // tiles.
        record.CalculateDone = false;
        openTiles();
        // The full solution leaves input locked by the win, so the guarded taps below are all
        // skipped in this pass.
        if (cut == Cut::MidWin) play(kSolution.size());
        // Taps as fast as a finger goes, none waiting for the one before.
        for (int n : {2, 4, 6, 8, 1, 1, 3, 16, 2})
            if (!stage.inputLocked()) tap(m(n));
        // In the passes without a win, the taps on 2 and 4 start an exchange and lock input, so
        // the later taps are skipped. Only the uncut pass lets that exchange finish.
        if (cut == Cut::None) stage.advance(kExchangeMs);
        if (cut != Cut::None) hide();
        stage.advance(1);
        EXPECT_FALSE(stage.inputLocked());
        // Outlasts the wait for a3, so a timer surviving the closed cabinet would have run by the
        // last check.
        stage.advance(kToOpenMs);
        EXPECT_FALSE(stage.inputLocked());
    }
    record.CalculateDone = false;
    openTiles();
    exchange(1, 2);
    EXPECT_EQ(layout()[0], nc::startLayout()[1]) << "a new visit plays as usual";
}

}  // namespace
