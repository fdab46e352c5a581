// What can be tapped shows itself: a finger held still on an empty spot, or the H key, lights the
// armed hotspots of the view; finished hotspots wear a tick, read clue pages a mark in the bar.
#include <set>

#include "inventory/examine_pages.hpp"
#include "puzzles/framework/catalogue_hotspots.hpp"
#include "rooms/tappable_reveal.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

constexpr Point kFloor{560, 430};  // bare floor in front of the hall's furniture

class TappableTest : public GameTest {
protected:
    // The hotspots the rooms' table arms in the view as the record stands: those that open a
    // close-up and are not done.
    std::set<std::string> armedByTable(const ViewInfo& view) {
        std::set<std::string> out;
        for (const catalogue::Hotspot& hs : catalogue::hotspots())
            if (hs.view == view.label && opensAsCloseUp(view, hs.number) && !MyVar::isTrue(record().FrmArr, hs.number))
                out.insert("mv" + std::to_string(hs.number));
        return out;
    }
    std::set<std::string> glowing(const ViewInfo& view) {
        std::set<std::string> out;
        Clip* v = game().rooms().viewClip(view);
        for (int i = 0; v && i < v->numChildren(); ++i)
            if (v->childAt(i)->glow()) out.insert(v->childAt(i)->name());
        return out;
    }
    // Part of the way through: the nail panel, the shape lock, the bowl stand and the spanner behind.
    void partWayThrough() {
        for (const char* flag : {"FrmArr[1]", "FrmArr[6]", "FrmArr[11]", "FrmArr[16]"}) set(flag, "true");
    }
};

TEST_F(TappableTest, TheHKeyLightsExactlyTheArmedHotspotsOfEachViewForAMoment) {
    toMainView();
    partWayThrough();
    set("OpenArr[1]", "true");
    for (const ViewInfo& view : kViews) {
        SCOPED_TRACE(std::string(view.label));
        enterView(std::string(view.label));
        EXPECT_EQ(glowing(view), std::set<std::string>{});
        h->showTappableKey();
        EXPECT_EQ(glowing(view), armedByTable(view));
        EXPECT_FALSE(armedByTable(view).empty());
        h->wait(TappableReveal::kLitMs + 50);
        EXPECT_EQ(glowing(view), std::set<std::string>{});
    }
}

TEST_F(TappableTest, AFingerHeldStillOnAnEmptySpotLightsThemAndNothingElseDoes) {
    toMainView();
    const ViewInfo& hall = kViews[0];
    ASSERT_FALSE(h->stage().hitTarget(kFloor)->hasHandlers(PointerKind::Tap));
    const struct {
        const char* what;
        Point at;
        double heldMs;
        Point movedTo;
        bool lit;
    } cases[] = {
        {"held still", kFloor, TappableReveal::kHoldMs + 20, kFloor, true},
        {"let go too soon", kFloor, TappableReveal::kHoldMs - 100, kFloor, false},
        {"a finger that wanders", kFloor, TappableReveal::kHoldMs + 20, {kFloor.x + 40, kFloor.y}, false},
        {"a slight tremble", kFloor, TappableReveal::kHoldMs + 20, {kFloor.x + 5, kFloor.y + 3}, true},
        {"held on the walkthrough button", {708, 30}, TappableReveal::kHoldMs + 20, {708, 30}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h->press(c.at);
        h->wait(50);
        h->move(c.movedTo);
        h->wait(c.heldMs - 50);
        EXPECT_EQ(glowing(hall), c.lit ? armedByTable(hall) : std::set<std::string>{});
        h->release(c.movedTo);
        h->wait(TappableReveal::kLitMs + 50);
        if (shown("watch_vid")) tap("watch_vid/vidNo_Btn");
    }
}

TEST_F(TappableTest, FinishedHotspotsWearATickInTheirView) {
    toMainView();
    partWayThrough();
    enterView("f1");
    EXPECT_TRUE(find("Clip2/done6")) << "the shape lock is done";
    EXPECT_FALSE(find("Clip2/done7"));
    EXPECT_FALSE(find("Clip2/done6")->mouseEnabled()) << "a tick takes no taps from what lies below";
    enterView("main");
    EXPECT_TRUE(find("Clip1/done1"));
    EXPECT_FALSE(find("Clip1/done2"));
}

TEST_F(TappableTest, AReadCluePageMarksItsIconInTheBar) {
    toMainView();
    std::string error;
    ASSERT_TRUE(h->hooks().give(21, &error)) << error;  // the book
    h->wait(kPickupMs);
    EXPECT_FALSE(shown("pannals/content/md21/readMark"));
    tap("pannals/content/md21");
    EXPECT_TRUE(record().BookClue);
    tap("panel/btn");
    EXPECT_TRUE(shown("pannals/content/md21/readMark")) << "kept once the page is closed";
}

}  // namespace
