/*
 * Sends presses, taps, moves and wheel turns through a Stage and checks which clip they reach and
 * in what order. The fixture builds a root with two squares, a and b, and their touch handlers
 * append to one log, so a list of strings states both the receivers and the sequence. Tests then
 * stack, hide, mask or lock clips and read the log, the cursor or hitTarget. A picture's left half
 * is transparent here, so x = 75 and x = 275 lie on paint while x = 25 does not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/clip.hpp"
#include "engine/stage.hpp"
#include "support/test_library.hpp"

using namespace lv;
using namespace lv::test;

namespace {

// Everything left of x = 50 inside a picture is transparent.
class HalfOpaque : public PictureAlpha {
public:
    // x is counted inside the picture, not on the stage: b stands at 200, so its paint covers
    // stage x 250..300.
    bool opaqueAt(const std::string&, double x, double) const override { return x >= 50; }
};

struct InputTest : ::testing::Test {
    SymbolLibrary lib;
    Stage stage;
    // The stage is handed the address of this member, so it must stay alive while tests ask for
    // hits.
    HalfOpaque alpha;
    std::vector<std::string> log;
    Clip* a = nullptr;  // 0..100 square
    Clip* b = nullptr;  // 200..300 square

    void SetUp() override {
        lib.addPicture(square("sq"));
        lib.addSymbol(symbolDef("root", 1, {place("sq", "a", 1, 1, 0, 0), place("sq", "b", 1, 1, 200, 0)}));
        // The root goes on the stage first, because a and b are looked up through stage.root()
        // below.
        stage.setRoot(lib.create("root"));
        stage.setPictureAlpha(&alpha);
        a = stage.root()->child("a");
        b = stage.root()->child("b");
        for (Clip* c : {a, b}) logTouches(c);
    }
    // All three kinds share the key "log", which lets a test take a clip's handlers off again by
    // kind and key. Moves are not logged.
    void logTouches(Clip* c) {
        for (PointerKind k : {PointerKind::Press, PointerKind::Tap, PointerKind::Release})
            c->on(k, "log", [this, c, k](const PointerEvent&) {
                // Indexed by the value of PointerKind, so "move" keeps its place although no Move
                // handler is attached here; without it Release, value 3, would read past the end.
                const char* kinds[] = {"press", "tap", "move", "release"};
                log.push_back(c->name() + ":" + kinds[static_cast<int>(k)]);
            });
    }
    // A square clip named `name` at x under `parent`.
    Clip* addSquare(Clip* parent, const std::string& name, double x) {
        // The position is relative to the parent, and a clip added later lies above its earlier
        // siblings, which the stacking tests depend on. The caller gets a plain pointer that does
        // not keep the clip alive.
        auto c = std::make_shared<Clip>();
        c->setName(name);
        c->setPicture(lib.picture("sq"));
        c->setX(x);
        return parent->addChild(c);
    }
    // No move is sent between the two points, so a differing `up` looks like a finger that lifts
    // elsewhere.
    void tapAt(Point down, Point up) {
        stage.pointerDown(down);
        stage.pointerUp(up);
    }
};

TEST_F(InputTest, TapNeedsPressAndReleaseOnTheSameClip) {
    tapAt({75, 50}, {80, 60});
    EXPECT_EQ(log, (std::vector<std::string>{"a:press", "a:release", "a:tap"}));
    log.clear();
    // The release goes to whatever lies under the pointer at that moment, here b; a was pressed
    // but not released on, so neither clip gets a tap.
    tapAt({75, 50}, {275, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"a:press", "b:release"}));
}

TEST_F(InputTest, TransparentPixelIsNotHit) {
    EXPECT_EQ(stage.hitTarget({25, 50}), nullptr);
    EXPECT_EQ(stage.hitTarget({75, 50}), a);
    tapAt({25, 50}, {25, 50});
    EXPECT_TRUE(log.empty());
}

// Drawing smooths a picture's edge about a unit past its paint, so a tap that near takes it; but the
// edge of one thing never takes a point painted by a tappable thing under it.
TEST_F(InputTest, APictureTakesTapsAUnitPastItsPaintButNotFromTappablePaintBelow) {
    // Paint starts at 50: 49.2 is 0.8 away and still counts, 48.5 is 1.5 away and does not.
    EXPECT_EQ(stage.hitTarget({49.2, 50}), a);
    EXPECT_EQ(stage.hitTarget({48.5, 50}), nullptr);
    Clip* over = addSquare(stage.root(), "over", -40.5);  // painted 9.5..59.5, above a
    logTouches(over);
    // x = 59 is 99.5 inside `over`, still its paint. x = 60 is 100.5, half a unit past its right
    // edge, where a is painted.
    EXPECT_EQ(stage.hitTarget({59, 50}), over);
    EXPECT_EQ(stage.hitTarget({60, 50}), a) << "a's paint, only near the edge above it";
    // Press and tap handlers both go, while the release handler stays: a release handler alone
    // does not make a clip tappable.
    a->off(PointerKind::Tap, "log");
    a->off(PointerKind::Press, "log");
    EXPECT_EQ(stage.hitTarget({60, 50}), over) << "paint that answers no taps gives way to the edge";
}

TEST_F(InputTest, HiddenClipIsNotHit) {
    a->setVisible(false);
    EXPECT_EQ(stage.hitTarget({75, 50}), nullptr);
}

TEST_F(InputTest, ClipOutOfPointerInputLetsTapsThroughToWhatLiesBelow) {
    Clip* cover = addSquare(stage.root(), "cover", 0);  // above a, same place
    cover->addChild(std::make_shared<Clip>());
    logTouches(cover);
    EXPECT_EQ(stage.hitTarget({75, 50}), cover);
    // Both switches go off, the clip's own and the one for its children, so neither cover nor its
    // empty child can take the point.
    cover->setMouseEnabled(false);
    cover->setMouseChildren(false);
    tapAt({75, 50}, {75, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"a:press", "a:release", "a:tap"}));
}

TEST_F(InputTest, InputLockBlocksClipsButNotStageHandlers) {
    int stageReleases = 0;
    stage.onStageRelease("count", [&](const PointerEvent&) { ++stageReleases; });
    // The lock is held in b's name yet blocks a too: the clip passed in says who holds it, not
    // what is blocked.
    stage.holdInput(*b);
    tapAt({75, 50}, {75, 50});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(stageReleases, 1);
    stage.releaseInput(*b);
    tapAt({75, 50}, {75, 50});
    // One whole tap: press, release, tap.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(stageReleases, 2);
}

// Each taker holds the lock for itself: input is free only once every one has let go or left.
TEST_F(InputTest, TheLockIsFreeOnlyWhenNoHoldRemains) {
    Clip* c = addSquare(stage.root(), "c", 400);
    struct Step {
        const char* what;
        std::function<void()> act;
        bool locked;
    };
    // The steps run on one stage and build on each other, so their order matters. The surplus
    // releases show that letting go of nothing leaves no debt: after b lets go twice, one take by
    // c locks again.
    const std::vector<Step> steps = {
        {"a takes", [&] { stage.holdInput(*a); }, true},
        {"b takes", [&] { stage.holdInput(*b); }, true},
        {"a takes again", [&] { stage.holdInput(*a); }, true},
        {"a lets go once, b still holds", [&] { stage.releaseInput(*a); }, true},
        {"a lets go of nothing", [&] { stage.releaseInput(*a); }, true},
        {"b lets go", [&] { stage.releaseInput(*b); }, false},
        {"b lets go again", [&] { stage.releaseInput(*b); }, false},
        {"c takes", [&] { stage.holdInput(*c); }, true},
        {"c leaves the stage holding it", [&] { stage.root()->removeChild(c); }, false},
        {"a takes after c went", [&] { stage.holdInput(*a); }, true},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(stage.inputLocked(), s.locked) << s.what;
    }
    // The final lock belongs to a by name; b's earlier hold has left no trace.
    EXPECT_TRUE(stage.holdsInput(*a));
    EXPECT_FALSE(stage.holdsInput(*b));
}

TEST_F(InputTest, OverlayTierIsHitFirstAndTheLockDoesNotReachIt) {
    Clip* pop = addSquare(stage.overlay(), "pop", 0);  // over a
    logTouches(pop);
    pop->setButtonMode(true);
    EXPECT_EQ(stage.hitTarget({75, 50}), pop);
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "unlocked");
        log.clear();
        // On the first, unlocked pass this releases a hold that b does not have, which changes
        // nothing.
        locked ? stage.holdInput(*b) : stage.releaseInput(*b);
        tapAt({75, 50}, {75, 50});
        tapAt({275, 50}, {275, 50});
        std::vector<std::string> expected{"pop:press", "pop:release", "pop:tap"};
        // Under the lock the tap at 275 adds nothing, so pop's three entries are all that remain.
        if (!locked) expected.insert(expected.end(), {"b:press", "b:release", "b:tap"});
        EXPECT_EQ(log, expected);
        stage.pointerMove({75, 50});
        EXPECT_EQ(stage.cursor(), Cursor::Hand);
    }
}

// A turn of the wheel is one event a notch to what lies under the pointer and its parents; the lock
// holds the game's tree back from it, never the overlay tier.
TEST_F(InputTest, TheWheelTurnsNotchByNotchUnderTheLockAsAPressIs) {
    Clip* pop = addSquare(stage.overlay(), "pop", 0);  // over a
    std::vector<int> popNotches, rootNotches;
    pop->on(PointerKind::Wheel, "log", [&](const PointerEvent& e) { popNotches.push_back(e.wheel); });
    stage.root()->on(PointerKind::Wheel, "log", [&](const PointerEvent& e) { rootNotches.push_back(e.wheel); });
    // b has no wheel handler, so the turn is seen at the root as two events of 1. The turns at x =
    // 75 go to pop in the overlay's own tree and do not reach the root; -3 arrives there as three
    // events of -1.
    stage.pointerWheel({275, 50}, 2);
    stage.pointerWheel({75, 50}, -1);
    stage.pointerWheel({500, 50}, 1);  // over nothing
    stage.holdInput(*b);
    stage.pointerWheel({275, 50}, 1);
    stage.pointerWheel({75, 50}, -3);
    EXPECT_EQ(rootNotches, (std::vector<int>{1, 1}));
    EXPECT_EQ(popNotches, (std::vector<int>{-1, -1, -1, -1}));
}

TEST_F(InputTest, StageDragHandlersFollowThePointerWhileLocked) {
    std::vector<std::string> drag;
    int clipMoves = 0;
    a->on(PointerKind::Move, "count", [&](const PointerEvent&) { ++clipMoves; });
    stage.onStageMove("drag", [&](const PointerEvent& e) { drag.push_back("move " + std::to_string(int(e.stage.x))); });
    stage.onStageRelease("drop", [&](const PointerEvent& e) { drag.push_back("drop " + std::to_string(int(e.stage.x))); });
    stage.pointerDown({75, 50});
    // Taken with the pointer already down: a's press is in the log, but the release that follows
    // is not.
    stage.holdInput(*b);
    stage.pointerMove({80, 50});
    stage.pointerMove({275, 50});
    stage.pointerUp({275, 50});
    EXPECT_EQ(drag, (std::vector<std::string>{"move 80", "move 275", "drop 275"}));
    // The move to 80 crosses a's paint, so without the lock this count would not stay at zero.
    EXPECT_EQ(clipMoves, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"a:press"}));
}

TEST_F(InputTest, DropTargetSkipsTheDraggedClipAndWhatIsInsideIt) {
    Clip* dragged = addSquare(stage.root(), "dragged", 0);  // over a
    // Placed relative to dragged, which stands at 0, so it covers b's 200..300.
    Clip* inside = addSquare(dragged, "inside", 200);     // over b
    EXPECT_EQ(stage.hitTarget({75, 50}), dragged);
    EXPECT_EQ(stage.hitTarget({75, 50}, dragged), a);
    EXPECT_EQ(stage.hitTarget({275, 50}), inside);
    EXPECT_EQ(stage.hitTarget({275, 50}, dragged), b);
    // With just the inner clip skipped, dragged itself may still be hit, but it has no paint at
    // 275, so b answers.
    EXPECT_EQ(stage.hitTarget({275, 50}, inside), b);
    b->setVisible(false);
    EXPECT_EQ(stage.hitTarget({275, 50}, dragged), nullptr);
}

TEST_F(InputTest, LockTakenInsideAPressHandlerStopsTheTap) {
    // The press has been delivered when the lock closes; both the release and the tap that would
    // follow are held back.
    a->on(PointerKind::Press, "lock", [this](const PointerEvent&) { stage.holdInput(*a); });
    tapAt({75, 50}, {75, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"a:press"}));
}

TEST_F(InputTest, SameHandlerKeyTwiceAttachesOnce) {
    int n = 0;
    a->on(PointerKind::Tap, "once", [&](const PointerEvent&) { ++n; });
    // Both handlers do the same, so the count shows that one runs, not which of the two was kept.
    a->on(PointerKind::Tap, "once", [&](const PointerEvent&) { ++n; });
    tapAt({75, 50}, {75, 50});
    EXPECT_EQ(n, 1);
    a->off(PointerKind::Tap, "once");
    tapAt({75, 50}, {75, 50});
    EXPECT_EQ(n, 1);
}

TEST_F(InputTest, EventsBubbleToTheParent) {
    int rootTaps = 0;
    stage.root()->on(PointerKind::Tap, "root", [&](const PointerEvent& e) {
        ++rootTaps;
        // The handler runs on the root, but the target remains the clip that was hit.
        EXPECT_EQ(e.target, b);
    });
    tapAt({275, 50}, {275, 50});
    EXPECT_EQ(rootTaps, 1);
}

TEST_F(InputTest, HandCursorOverButtonsOnlyWhileUnlocked) {
    a->setButtonMode(true);
    stage.pointerMove({75, 50});
    EXPECT_EQ(stage.cursor(), Cursor::Hand);
    stage.pointerMove({275, 50});
    EXPECT_EQ(stage.cursor(), Cursor::Arrow);
    stage.pointerMove({75, 50});
    stage.holdInput(*b);
    // No pointer move comes after the lock is taken, so the cursor has to follow the lock by
    // itself.
    EXPECT_EQ(stage.cursor(), Cursor::Arrow);
    stage.setPointerVisible(false);
    EXPECT_EQ(stage.cursor(), Cursor::Hidden);
}

TEST_F(InputTest, MaskLimitsHitsToItsBounds) {
    auto m = std::make_shared<Clip>();
    m->setPicture(lib.picture("sq"));
    m->setScale(0.8);  // covers 0..80
    stage.root()->addChild(m);
    a->setMask(m.get());
    // The mask lies above a and is painted here too (75 / 0.8 = 93.75 in its picture), yet a is
    // the answer. At 90 a has paint but is outside the mask's 0..80.
    EXPECT_EQ(stage.hitTarget({75, 50}), a);
    EXPECT_EQ(stage.hitTarget({90, 50}), nullptr);
}

TEST_F(InputTest, OverlapTests) {
    b->setX(20);  // both are opaque on 70..100
    EXPECT_TRUE(a->hitTestObject(*b));
    EXPECT_TRUE(a->hitTestShapes(*b));
    b->setX(60);  // boxes overlap on 60..100, but b is transparent left of 110
    EXPECT_TRUE(a->hitTestObject(*b));
    EXPECT_FALSE(a->hitTestShapes(*b));
    // b's box now starts at 150, beyond a's end at 100, so not even the boxes meet.
    b->setX(150);
    EXPECT_FALSE(a->hitTestObject(*b));
}

TEST_F(InputTest, PressesRightAfterAnOverlayGoesAwayByItselfAreDropped) {
    const struct {
        double afterMs;
        bool tapped;
    } cases[] = {{0, false}, {Stage::kTapsHeldAfterOverlayMs - 1, false}, {Stage::kTapsHeldAfterOverlayMs, true}};
    for (const auto& c : cases) {
        log.clear();
        // Puts a second between the tap of one case and the overlay closing in the next.
        stage.advance(1000);
        stage.overlayClosed();
        stage.advance(c.afterMs);
        tapAt({75, 50}, {75, 50});
        EXPECT_EQ(!log.empty(), c.tapped) << c.afterMs << " ms after the overlay closed";
    }
}

TEST_F(InputTest, AnOverlayTheTouchItselfClosesHoldsNoPressesBack) {
    // The close happens inside pointerUp, during the touch, and the next tap follows with no time
    // passing. After a close outside a touch, a tap that soon is dropped.
    b->on(PointerKind::Tap, "close", [this](const PointerEvent&) { stage.overlayClosed(); });
    tapAt({275, 50}, {275, 50});
    log.clear();
    tapAt({75, 50}, {75, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"a:press", "a:release", "a:tap"}));
}

}  // namespace
