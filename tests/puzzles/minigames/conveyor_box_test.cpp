// The conveyor box on a stand-in symbol inside a stand-in container: blocks through the gate, the
// belt under the lever, the win, the open box with its nail, and leaving at any moment.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "minigame_fixture.hpp"
#include "puzzles/minigames/conveyor_box_rules.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
using conveyor::Layout;
constexpr double kMoveMs = 450;  // a block's glide through the gate, and a little more
constexpr double kDropMs = 650;  // a block's fall off the belt into the tray
const Point kTray{400, 500};

class ConveyorBoxTest : public MinigameTest {
protected:
    void SetUp() override {
        MinigameTest::SetUp();
        library.addSymbol(symbolDef("Cell", 4, {}));
        library.addSymbol(symbolDef("Slider", 5, {}));
        std::vector<Placement> layers = {place("Slider", "slider", 2, 2), place("Part", "Down_btn1", 2, 2),
                                         place("Part", "nail", 3, 3)};
        for (int n = 1; n <= conveyor::kCells; ++n)
            layers.push_back(place("Cell", "m" + std::to_string(n), 2, 2, 100.0 * n, n <= 5 ? 100 : 300));
        for (int k = 1; k <= 3; ++k) {
            layers.push_back(place("Cell", "lost" + std::to_string(k), 2, 2, kTray.x + 40.0 * k, kTray.y));
            layers.back().scaleX = layers.back().scaleY = 0.5;
            layers.back().visible = false;
        }
        layers.push_back(place("Part", "lostNote", 2, 2));
        layers.back().visible = false;
        library.addSymbol(symbolDef("sgsfgfg_88", 3, layers, {{"a3", 3}}));
    }
    // Opened as its container opens it: built small, then sent to its close-up.
    Clip* openBox() {
        Clip* box = show("sgsfgfg_88");
        box->gotoAndStop(2);
        return box;
    }
    // What the box asked of the main object.
    FakePuzzleHost& asked() { return minigameHost.puzzles; }
    Clip* cell(int n) { return part("m" + std::to_string(n)); }
    Layout layout() {
        Layout l{};
        for (int n = 1; n <= conveyor::kCells; ++n) l[static_cast<std::size_t>(n - 1)] = cell(n)->currentFrame();
        return l;
    }
    void setLayout(const Layout& l) {
        for (int n = 1; n <= conveyor::kCells; ++n) cell(n)->gotoAndStop(l[static_cast<std::size_t>(n - 1)]);
    }
    bool move(int n) {
        bool tapped = tap("m" + std::to_string(n));
        stage.advance(kMoveMs);
        return tapped;
    }
    void slide(int times = 1) {
        for (int t = 0; t < times; ++t) tap("slider");
    }
    bool allHome() {
        for (int n = 1; n <= conveyor::kCells; ++n)
            if (cell(n)->x() != 100.0 * n || cell(n)->y() != (n <= 5 ? 100 : 300)) return false;
        return true;
    }
    // Delivered even though input is off: what a tap slipping past the lock would do.
    void forceTap(const std::string& path) {
        PointerEvent e;
        e.target = part(path);
        part(path)->dispatch(PointerKind::Tap, e);
    }
};

TEST_F(ConveyorBoxTest, TheSolvingSequenceOpensTheBoxWithTheNail) {
    openBox();
    EXPECT_FALSE(arrows.downArrowShown);
    EXPECT_EQ(layout(), (Layout{3, 1, 4, 1, 2, 1, 1, 1, 1, 1}));
    move(1);
    slide();
    move(7);
    slide();
    move(5);
    slide(4);
    EXPECT_EQ(layout(), (Layout{1, 3, 4, 1, 1, 2, 1, 1, 1, 1}));
    EXPECT_EQ(part("slider")->currentFrame(), 5);
    move(2);
    EXPECT_FALSE(record.MoveDone);
    move(3);

    EXPECT_TRUE(record.MoveDone);
    EXPECT_TRUE(M::isTrue(record.BoxOpenArr, 1));
    EXPECT_EQ(container->closes, 1) << "closed through its container, which arms its other box again";
    EXPECT_EQ(lock()->currentLabel(), "a3");
    EXPECT_TRUE(arrows.downArrowShown);
    EXPECT_FALSE(stage.inputLocked());
    ASSERT_TRUE(tap("nail"));
    EXPECT_EQ(record.nailNum, 1);
    EXPECT_EQ(bar.taken, std::vector<int>{9});
    EXPECT_FALSE(part("nail")->visible());
}

TEST_F(ConveyorBoxTest, TheNailCompletesTheHotspotOnlyWithTheBoxNumberKeypadSolved) {
    for (bool keypad : {false, true}) {
        record = MyVar{};  // a new game for each case
        record.MoveDone = true;
        record.BoxNumberDone = keypad;
        show("sgsfgfg_88");
        ASSERT_EQ(lock()->currentLabel(), "a3") << "a solved box stands open at once";
        ASSERT_TRUE(tap("nail"));
        EXPECT_EQ(M::isTrue(record.FrmArr, 1), keypad);
        show("sgsfgfg_88");
        EXPECT_FALSE(part("nail")->visible()) << "taken";
        EXPECT_FALSE(armed("nail"));
    }
}

struct GateCase {
    int sliderFrame;
    std::vector<int> open;  // the columns a block may cross in
};

TEST_F(ConveyorBoxTest, EachSliderFrameLetsOnlyItsColumnsThrough) {
    const std::vector<GateCase> cases = {
        {1, {1, 2, 3}}, {2, {2, 3, 4}}, {3, {3, 4, 5}}, {4, {2, 3, 4}}, {5, {1, 2, 3}},
    };
    for (const GateCase& c : cases) {
        for (int column = 1; column <= conveyor::kColumns; ++column) {
            // A new box is opened for each column because the slider stops at frame 5 and does not
            // return to 1. The layout is set after sliding, or the slider would shift what is on
            // the belt. At slider frame 3, for example, columns 3 to 5 are open, so a tap in
            // column 2 leaves cell 7 at frame 1.
            openBox();
            slide(c.sliderFrame - 1);
            setLayout({2, 2, 2, 2, 2, 1, 1, 1, 1, 1});
            move(column);
            bool open = std::find(c.open.begin(), c.open.end(), column) != c.open.end();
            EXPECT_EQ(cell(column + 5)->currentFrame(), open ? 2 : 1)
                << "slider frame " << c.sliderFrame << ", column " << column;
            EXPECT_FALSE(cell(column)->glow().has_value());
            EXPECT_FALSE(stage.inputLocked());
        }
    }
}

TEST_F(ConveyorBoxTest, FiveSliderTapsRunTheBeltRightRightLeftLeftLeft) {
    openBox();
    setLayout({1, 1, 1, 1, 1, 2, 3, 4, 1, 1});
    const std::vector<Layout> belt = {
        {1, 1, 1, 1, 1, 1, 2, 3, 4, 1},  // frame 2: right
        {1, 1, 1, 1, 1, 1, 1, 2, 3, 4},  // frame 3: right
        {1, 1, 1, 1, 1, 1, 2, 3, 4, 1},  // frame 4: left
        {1, 1, 1, 1, 1, 2, 3, 4, 1, 1},  // frame 5: left
        {1, 1, 1, 1, 1, 3, 4, 1, 1, 1},  // frame 5 again: left, block 2 falls off the end
    };
    for (std::size_t t = 0; t < belt.size(); ++t) {
        slide();
        EXPECT_EQ(layout(), belt[t]) << "tap " << t + 1;
    }
    EXPECT_EQ(part("slider")->currentFrame(), 5);
    EXPECT_FALSE(record.MoveDone) << "the belt alone never wins";
}

// Which block the row carries off its end, and when: only at a shift, only a block on the leading cell.
TEST(ConveyorRules, TheBlockOnTheLeadingCellIsLost) {
    struct Case {
        Layout before;
        int sliderFrame;
        int cell;  // 0: nothing lost
        int block;
    };
    const std::vector<Case> cases = {
        {{1, 1, 1, 1, 1, 2, 3, 4, 1, 1}, 5, 6, 2},  // left: cell 6 leads
        {{1, 1, 1, 1, 1, 1, 3, 4, 1, 1}, 5, 0, 0},  // left, the leading cell empty
        {{1, 1, 1, 1, 1, 1, 2, 3, 4, 1}, 4, 7, 2},  // left over cells 7..9 from 8..10
        {{1, 1, 1, 1, 1, 2, 3, 4, 1, 1}, 2, 0, 0},  // right: cell 9 leads, empty
        {{1, 1, 1, 1, 1, 1, 1, 3, 4, 2}, 3, 10, 2}, // right over cells 8..10
        {{1, 1, 1, 1, 1, 2, 3, 4, 1, 1}, 1, 0, 0},  // no shift on the first frame
    };
    for (const Case& c : cases) {
        std::optional<conveyor::LostBlock> lost = conveyor::lostBlock(c.before, c.sliderFrame);
        ASSERT_EQ(lost.has_value(), c.cell != 0) << "frame " << c.sliderFrame;
        if (!lost) continue;
        EXPECT_EQ(lost->cell, c.cell);
        EXPECT_EQ(lost->block, c.block);
        Layout after = conveyor::shifted(c.before, c.sliderFrame);
        EXPECT_EQ(std::count(after.begin(), after.end(), c.block), 0) << "gone from the layout";
    }
}

// The rule stands, but the player sees it: the block falls from its cell into the tray, and the
// note says to reopen the box; reopening empties the tray and takes the note away.
TEST_F(ConveyorBoxTest, ABlockCarriedOffTheBeltFallsIntoTheTrayAndTheBoxSaysToReopen) {
    Clip* box = openBox();
    EXPECT_FALSE(part("lostNote")->visible());
    setLayout({1, 1, 1, 1, 1, 2, 3, 4, 1, 1});
    slide(4);
    EXPECT_FALSE(part("lost1")->visible()) << "nothing lost on the way";
    EXPECT_FALSE(part("lostNote")->visible());
    slide();
    Clip* fallen = part("lost1");
    ASSERT_TRUE(fallen->visible());
    EXPECT_EQ(fallen->currentFrame(), 2) << "block 2";
    EXPECT_EQ(fallen->x(), 600) << "it starts where it stood";
    EXPECT_EQ(fallen->y(), 300);
    EXPECT_TRUE(part("lostNote")->visible());
    stage.advance(kDropMs / 4);
    EXPECT_GT(fallen->y(), 300) << "falling";
    stage.advance(kDropMs);
    EXPECT_EQ(fallen->x(), kTray.x + 40);
    EXPECT_EQ(fallen->y(), kTray.y);
    EXPECT_EQ(fallen->scaleX(), 0.5);
    EXPECT_FALSE(stage.inputLocked()) << "the fall holds nothing";
    slide();
    stage.advance(kDropMs);
    EXPECT_EQ(part("lost2")->currentFrame(), 3) << "the next beside it";
    EXPECT_EQ(part("lost2")->x(), kTray.x + 80);

    ASSERT_TRUE(tap("Down_btn1"));
    box->gotoAndStop(1);
    box->gotoAndStop(2);
    EXPECT_FALSE(part("lost1")->visible() || part("lost2")->visible() || part("lostNote")->visible());
}

TEST_F(ConveyorBoxTest, OnlyABlockMoveLeavingTwoThreeFourOnTheBeltWins) {
    openBox();
    setLayout({2, 3, 1, 1, 1, 1, 1, 4, 1, 1});
    move(8);
    EXPECT_EQ(layout(), (Layout{2, 3, 4, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(record.MoveDone) << "2 3 4 in the fixed row";

    setLayout({1, 1, 4, 1, 1, 3, 2, 1, 1, 1});
    move(3);
    EXPECT_FALSE(record.MoveDone) << "out of order";

    openBox();
    setLayout({1, 1, 4, 1, 1, 2, 3, 1, 1, 1});
    move(3);
    EXPECT_TRUE(record.MoveDone);
}

TEST_F(ConveyorBoxTest, ReopeningStartsAfresh) {
    Clip* box = openBox();
    move(1);
    slide(2);
    ASSERT_TRUE(tap("Down_btn1"));
    EXPECT_EQ(container->closes, 1);
    EXPECT_FALSE(armed("Down_btn1"));
    for (int n = 1; n <= conveyor::kCells; ++n) EXPECT_FALSE(cell(n)->visible());

    box->gotoAndStop(1);
    EXPECT_TRUE(arrows.downArrowShown);
    box->gotoAndStop(2);
    EXPECT_EQ(layout(), conveyor::startLayout());
    EXPECT_EQ(part("slider")->currentFrame(), 1);
    EXPECT_TRUE(allHome());
    EXPECT_FALSE(record.MoveDone);
}

TEST_F(ConveyorBoxTest, TapsDuringAMoveChangeNothing) {
    openBox();
    ASSERT_TRUE(tap("m1"));
    EXPECT_TRUE(stage.inputLocked());
    ASSERT_TRUE(cell(1)->glow().has_value());
    EXPECT_EQ(cell(1)->glow()->color, 0xffffffu);
    EXPECT_EQ(cell(1)->glow()->blurX, 10);
    stage.advance(100);
    // Had one of these counted, it would show: m3 would put block 4 in cell 8, and the slider
    // would go to frame 2 and carry block 3 from cell 6 to cell 7.
    for (const char* c : {"m1", "m3", "m5", "slider", "m1"}) forceTap(c);
    stage.advance(kMoveMs);
    EXPECT_EQ(layout(), (Layout{1, 1, 4, 1, 2, 3, 1, 1, 1, 1}));
    EXPECT_EQ(part("slider")->currentFrame(), 1);
    EXPECT_TRUE(allHome());
    EXPECT_FALSE(cell(6)->glow().has_value());
    EXPECT_FALSE(stage.inputLocked());
}

TEST_F(ConveyorBoxTest, LeavingDuringAMoveGivesInputBack) {
    Clip* box = openBox();
    ASSERT_TRUE(tap("m1"));
    // The glide holds the input lock, so the back button is pressed by force. The clock then runs
    // past the glide, so that a late step of the abandoned move would spoil the layout or the
    // positions checked below.
    forceTap("Down_btn1");
    EXPECT_FALSE(stage.inputLocked());
    stage.advance(kMoveMs);
    box->gotoAndStop(1);
    box->gotoAndStop(2);
    EXPECT_EQ(layout(), conveyor::startLayout());
    EXPECT_TRUE(allHome());

    ASSERT_TRUE(tap("m1"));
    hide();  // the whole close-up goes: the game left, the view changed
    stage.advance(kMoveMs);
    EXPECT_FALSE(stage.inputLocked());
}

}  // namespace
