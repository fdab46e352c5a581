/*
 * Drives the running game from view to view and checks which ways lead out, how hotspots open into
 * close-ups and shut again, and which pictures are readied ahead. Where a test needs progress, it
 * puts flags into the record first and then enters a view, because a view settles what it offers
 * while it is being built. A hotspot number becomes a clip path through its view, and a close-up
 * opened by a tap is noted in the record by downPressed and TopCount. The ways come from tables,
 * one written here and one taken from the game's own passages.
 */
#include <string>
#include <vector>

#include "state/passages.hpp"
#include "state/views.hpp"
#include "support/game_fixture.hpp"
#include "support/hint_recorder.hpp"

using namespace lv;
using namespace lv::test;

namespace {

class RoomsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        toMainView();
    }
    // Hotspot 19 stands in f4, whose index is 5, giving Clip5/mv19. The number must belong to a
    // view, as the result isn't checked for null.
    std::string hotspotPath(int n) {
        const ViewInfo* v = viewOfHotspot(n);
        return "Clip" + std::to_string(v->index) + "/mv" + std::to_string(n);
    }
    std::vector<std::string> visibleArrows() {
        std::vector<std::string> out;
        for (const char* a : {"Right_btn", "Left_btn", "Up_btn", "Down_btn"})
            if (shown(a)) out.push_back(a);
        return out;
    }
};

// Every way out of every view, and where it leads.
struct Edge {
    const char* from;
    const char* control;  // a path for tapclip
    const char* to;
    bool lineDone;        // the junction has been opened up
    bool switched;        // the tower unit has been switched (OpenArr[1])
};
// Arrow names tell where a control stands, not where it leads: InnerRight_btn goes to main from f3
// but to f5 from f4.
const Edge kEdges[] = {
    {"main", "**/InnerUp_btn", "f3", false, true},
    {"f1", "Left_btn", "main", false, false},
    {"f2", "Right_btn", "main", false, false},
    {"f3", "Right_btn", "f4", false, false},
    {"f3", "**/InnerRight_btn", "main", false, false},
    {"f4", "Left_btn", "f3", false, false},
    {"f4", "**/InnerRight_btn", "f5", false, false},
    {"f4", "**/InnerLeft_btn", "f6", false, false},
    {"f5", "Left_btn", "f4", false, false},
    {"f6", "Right_btn", "f4", false, false},
    {"f6", "**/InnerDown_btn", "f7", false, false},
    {"f7", "Left_btn", "f6", false, false},
};

TEST_F(RoomsTest, EveryViewLeadsAlongTheGraph) {
    for (const Edge& e : kEdges) {
        set("Line_Done", e.lineDone);
        set("OpenArr[1]", e.switched ? "true" : "false");
        // Both flags are written for each row, false included, so nothing carries over from the
        // row before.
        enterView(e.from);
        tap(e.control);
        EXPECT_EQ(label(), e.to) << e.from << " by " << e.control;
    }
}

TEST_F(RoomsTest, EachViewShowsOnlyItsOwnWaysOut) {
    struct Expect {
        const char* view;
        std::vector<std::string> arrows;
        std::vector<std::string> inner;
    };
    // The main view offers nothing on a fresh record: its way up waits for the tower, and the
    // junction's arrows wait for its close-up.
    const std::vector<Expect> table = {
        {"main", {}, {}},
        {"f1", {"Left_btn"}, {}},
        {"f2", {"Right_btn"}, {}},
        {"f3", {"Right_btn"}, {"InnerRight_btn"}},
        {"f4", {"Left_btn"}, {"InnerRight_btn", "InnerLeft_btn"}},
        {"f5", {"Left_btn"}, {}},
        {"f6", {"Right_btn"}, {"InnerDown_btn"}},
        {"f7", {"Left_btn"}, {}},
    };
    for (const Expect& x : table) {
        enterView(x.view);
        EXPECT_EQ(visibleArrows(), x.arrows) << x.view;
        for (const char* inner : {"InnerRight_btn", "InnerLeft_btn", "InnerUp_btn", "InnerDown_btn"}) {
            bool expected = std::find(x.inner.begin(), x.inner.end(), inner) != x.inner.end();
            EXPECT_EQ(canTap(std::string("**/") + inner), expected) << x.view << " " << inner;
        }
    }
}

TEST_F(RoomsTest, UpArrowInTheHallWaitsForTheSwitchedTower) {
    EXPECT_FALSE(canTap("**/InnerUp_btn"));
    set("OpenArr[1]", "true");
    EXPECT_FALSE(canTap("**/InnerUp_btn"));  // judged when the view is built
    // Leaving and coming back builds main again, this time with the flag set.
    enterView("f1");
    enterView("main");
    EXPECT_TRUE(canTap("**/InnerUp_btn"));
}

// The ways the winnability check walks are the ways play offers: one that waits has no arrow in
// its view until what it waits for is set, and then one that leads along it.
TEST_F(RoomsTest, AWayThatWaitsShowsItsArrowOnlyOnceOpen) {
    struct Control {
        Arrow by;
        const char* path;
        bool inJunction;  // in the main view it stands in the junction's close-up
    };
    const Control controls[] = {{Arrow::InnerRight, "**/InnerRight_btn", true},
                                {Arrow::InnerLeft, "**/InnerLeft_btn", true},
                                {Arrow::InnerUp, "**/InnerUp_btn", false},
                                {Arrow::InnerDown, "**/InnerDown_btn", false}};
    // Has side effects: it enters the view the way starts from and, for InnerRight and InnerLeft
    // in main, opens the junction too. The arrow can then be judged or tapped on the path
    // returned.
    auto arrowAlong = [&](const Passage& w) -> std::string {
        enterView(std::string(w.from));
        for (const Control& c : controls) {
            if (c.by != w.by) continue;
            if (c.inJunction && w.from == "main") tap(hotspotPath(5));
            return c.path;
        }
        ADD_FAILURE() << "no inner arrow waits for its way";
        return "";
    };
    int waiting = 0;
    for (const Passage& w : viewPassages()) {
        if (!w.needs.named()) continue;
        ++waiting;
        EXPECT_FALSE(canTap(arrowAlong(w))) << w.from << " to " << w.to << " before it opens";
    }
    // Guards the loops: with no waiting passage both would pass without checking a thing.
    EXPECT_EQ(waiting, 3);
    // The needs are set before arrowAlong() enters the views again, since a view already built
    // wouldn't show the new arrow.
    for (const Passage& w : viewPassages()) w.needs.set(record());
    for (const Passage& w : viewPassages()) {
        if (!w.needs.named()) continue;
        tap(arrowAlong(w));
        EXPECT_EQ(label(), w.to) << "from " << w.from;
    }
}

TEST_F(RoomsTest, EveryHotspotOpensAndTheDownArrowClosesIt) {
    for (int n = 1; n <= kHotspots; ++n) {
        if (n == 3) continue;  // used where it stands
        const ViewInfo* v = viewOfHotspot(n);
        enterView(std::string(v->label));
        std::string path = hotspotPath(n);
        Clip* hs = find(path);
        ASSERT_NE(hs, nullptr) << path;
        // The place among its siblings decides what is drawn on top. Opening moves the hotspot to
        // the last place, and closing must put it back here, or it would stay above its
        // neighbours.
        int slot = hs->parent()->childIndex(hs);
        tap(path);
        EXPECT_EQ(hs->currentFrame(), 2) << path;
        EXPECT_TRUE(record().downPressed);
        EXPECT_EQ(record().TopCount, n);
        EXPECT_EQ(hs->parent()->childIndex(hs), hs->parent()->numChildren() - 1) << "raised over the view";
        EXPECT_EQ(visibleArrows(), std::vector<std::string>{"Down_btn"}) << path;
        tap("Down_btn");
        EXPECT_EQ(hs->currentFrame(), 1) << path;
        EXPECT_FALSE(record().downPressed);
        EXPECT_EQ(record().TopCount, 0);
        EXPECT_EQ(hs->parent()->childIndex(hs), slot) << "back among the others";
        EXPECT_TRUE(canTap(path)) << path << " re-armed";
    }
}

// Hotspot 3 is used where it stands in the view: a tap on it never opens a close-up.
TEST_F(RoomsTest, HotspotThreeNeverOpens) {
    Clip* spot = find(hotspotPath(3));
    EXPECT_FALSE(spot->hasHandlers(PointerKind::Tap));
    tap(hotspotPath(3));
    EXPECT_FALSE(record().downPressed);
    EXPECT_EQ(record().TopCount, 0);
    EXPECT_EQ(spot->currentFrame(), 1);
}

TEST_F(RoomsTest, FinishedHotspotStaysShutAcrossVisits) {
    set("FrmArr[7]", "true");
    enterView("f1");
    EXPECT_FALSE(canTap(hotspotPath(7)));
    // Hotspot 6, in the same view, is the control: the view works and the flag has shut 7.
    EXPECT_TRUE(canTap(hotspotPath(6)));
    enterView("f2");
    enterView("f1");
    EXPECT_FALSE(canTap(hotspotPath(7)));
}

TEST_F(RoomsTest, ReturningFromTheRoomsBeyondReopensTheJunction) {
    set("Line_Done", true);
    enterView("f1");
    tap("Left_btn");
    ASSERT_EQ(label(), "main");
    Clip* junction = find(hotspotPath(5));
    EXPECT_EQ(junction->currentFrame(), 2);
    // Opened this way the close-up is not entered in the record, unlike one opened by a tap, where
    // downPressed is true.
    EXPECT_FALSE(record().NextbtnPressed);
    EXPECT_FALSE(record().downPressed);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(find(hotspotPath(n))->hasHandlers(PointerKind::Tap)) << n;
    EXPECT_TRUE(canTap("**/InnerRight_btn"));
    EXPECT_TRUE(canTap("**/InnerLeft_btn"));
    tap("Down_btn");
    EXPECT_EQ(junction->currentFrame(), 1);
    EXPECT_TRUE(canTap(hotspotPath(1)));
    EXPECT_TRUE(canTap(hotspotPath(5)));
    tap(hotspotPath(5));
    tap("**/InnerRight_btn");
    EXPECT_EQ(label(), "f1");
}

TEST_F(RoomsTest, StoredCloseUpThatIsNotInTheViewOpensNothing) {
    set("downPressed", true);
    record().TopCount = 3;  // a hotspot of "main", while entering "f2"
    // f2 holds hotspots 11 to 14, so the stored 3 matches none. Both values must be cleared, or
    // the record would go on naming a close-up that isn't open.
    enterView("f2");
    EXPECT_FALSE(record().downPressed);
    EXPECT_EQ(record().TopCount, 0);
    EXPECT_EQ(visibleArrows(), std::vector<std::string>{"Right_btn"});
    for (int n = 11; n <= 14; ++n) EXPECT_EQ(find(hotspotPath(n))->currentFrame(), 1);
}

TEST_F(RoomsTest, LockedInputIgnoresArrowsAndHotspots) {
    enterView("f1");
    game().DisabledFunc(game());
    Point p;
    std::string error;
    // The points are worked out first and tapped raw, so the lock is what keeps the taps from
    // working; the same arrow answers once it is lifted.
    ASSERT_TRUE(h->tapPoint(find("Left_btn"), &p, &error));
    h->tap(p);
    ASSERT_TRUE(h->tapPoint(find(hotspotPath(6)), &p, &error));
    h->tap(p);
    EXPECT_EQ(label(), "f1");
    EXPECT_EQ(find(hotspotPath(6))->currentFrame(), 1);
    game().EnabledFunc(game());
    tap("Left_btn");
    EXPECT_EQ(label(), "main");
}

TEST_F(RoomsTest, AViewReadiesItsCloseUpsAndTheViewsOneArrowAway) {
    HintRecorder hints;
    h->stage().setPictureHints(&hints);
    struct Case {
        const char* view;
        bool lineDone;  // the junction has been opened up
        std::vector<std::string> ready, notReady;
    };
    // f4 is view5 in the picture names. Its arrows lead to f3, f5 and f6, so view4, view6 and
    // view7 are readied; its own view5 isn't, nor are main (view1) and f7 (view8), two arrows
    // away.
    const Case cases[] = {
        {"f4", false, {"view4_bg", "view6_bg", "view7_bg", "hs18_closeup"}, {"view5_bg", "view1_bg", "view8_bg"}},
        {"f7", false, {"view7_bg"}, {"view8_bg", "view5_bg", "hs18_closeup"}},
        // The junction's inner arrows and the way up show only once its close-up is open.
        {"main", true, {"hs1_closeup", "hs5_closeup"}, {"view2_bg", "view3_bg", "view4_bg"}},
        // The way back opens the junction's close-up by itself, its door open.
        {"f1", true, {"view1_bg", "hs5_closeup", "junction_passage_open"}, {"junction_passage_shut"}},
    };
    for (const Case& c : cases) {
        set("Line_Done", c.lineDone);
        enterView(c.view);
        for (const std::string& p : c.ready) EXPECT_TRUE(hints.has(p)) << c.view << ": " << p;
        for (const std::string& p : c.notReady) EXPECT_FALSE(hints.has(p)) << c.view << ": " << p;
    }
    // The recorder is a local of this test, so the stage must drop it before the test returns. The
    // checks above are EXPECTs, which don't return early, so this line is reached.
    h->stage().setPictureHints(nullptr);
}

// The study's only way back to the hall is down its stairs: that arrow is drawn as stairs going down,
// unlike the plain arrow on to the landing, and it is the one that leads down.
TEST_F(RoomsTest, TheStudysWayBackDownLooksLikeStairsGoingDown) {
    enterView("f3");
    Clip* down = find("**/InnerRight_btn");
    ASSERT_TRUE(down);
    // In f3 the clip named InnerRight_btn is the stairs, so the picture is told by its symbol
    // name.
    EXPECT_EQ(down->symbolName(), "ui_stairs_down_btn");
    EXPECT_NE(find("Right_btn")->symbolName(), down->symbolName());
    tap("**/InnerRight_btn");
    EXPECT_EQ(label(), "main");
}

}  // namespace
