// The progress pictures of the house, on the real art: each view shows what the record says
// whichever way the player comes back to it, the shelf's recess looks the same in its view and its
// close-up, and no mask is ever drawn as a picture of its own.
#include <optional>
#include <string>
#include <vector>

#include "engine/art_catalog.hpp"
#include "puzzles/framework/catalogue_boxes.hpp"
#include "puzzles/framework/overview_picture.hpp"
#include "state/views.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

// Whether the progress layer stands on a box's own small picture: a box is built afresh inside its
// container's close-up at every opening, so it cannot show a stale record, and its layers are
// checked with the boxes (boxes_and_pictures_test).
bool onABox(const ArtCatalog& art, const std::string& symbol) {
    for (const catalogue::Box& box : catalogue::boxes())
        if (const SymbolDef* def = art.symbol(std::string(box.boxClip)))
            for (const Placement& layer : def->layers)
                if (layer.symbol == symbol) return true;
    return false;
}

// Makes every fact of a condition hold, as the play that leads there would.
void makeHold(const catalogue::Condition& condition, MyVar& record) {
    for (const catalogue::Fact& fact : condition) fact.field.set(record);
}

class ProgressPicturesInHouseTest : public GameTest {
protected:
    // The clip of a progress picture in the view shown, and the hotspot that holds it.
    struct Placed {
        Clip* picture = nullptr;
        int hotspot = 0;
    };
    Placed placed(const ViewInfo& view, const std::string& symbol) {
        for (int n = view.firstHotspot; n <= view.lastHotspot; ++n) {
            Clip* hs = find(hotspotPath(view, n));
            if (!hs) continue;
            if (hs->symbolName() == symbol) return {hs, n};
            if (Clip* layer = findIn(*hs, symbol)) return {layer, n};
        }
        return {};
    }
    static Clip* findIn(Clip& c, const std::string& symbol) {
        for (int i = 0; i < c.numChildren(); ++i) {
            Clip* k = c.childAt(i);
            if (k->symbolName() == symbol) return k;
            if (Clip* deeper = findIn(*k, symbol)) return deeper;
        }
        return nullptr;
    }
    static std::string hotspotPath(const ViewInfo& view, int n) {
        return "Clip" + std::to_string(view.index) + "/mv" + std::to_string(n);
    }
    // Another hotspot of the view that opens a close-up now.
    std::string anotherCloseUp(const ViewInfo& view, int besides) {
        for (int n = view.firstHotspot; n <= view.lastHotspot; ++n)
            if (n != besides && canTap(hotspotPath(view, n))) return hotspotPath(view, n);
        return "";
    }
    static bool opened(const OverviewPictureMember& m, Clip& picture) {
        Clip* box = picture.child("box");
        return box && (m.toFrame2 ? box->currentFrame() == 2 : box->visible());
    }
};

// Progress made while the view stands (here straight into the record) shows as soon as any close-up
// of the view closes, and again when the view is entered afresh: no picture waits for its own
// hotspot to be opened and closed.
TEST_F(ProgressPicturesInHouseTest, EveryPictureShowsTheRecordWhicheverWayTheViewIsShownAgain) {
    std::string error;
    std::optional<ArtCatalog> art = ArtCatalog::load(LARKVANE_ART_DIR, &error);
    ASSERT_TRUE(art) << error;
    int checked = 0;
    for (const OverviewPictureMember& m : overviewPictureMembers()) {
        if (m.opened.empty() || onABox(*art, m.symbol)) continue;
        SCOPED_TRACE(m.symbol);
        boot("");
        toMainView();
        std::optional<ViewInfo> where;
        Placed p;
        for (const ViewInfo& view : kViews) {
            enterView(std::string(view.label));
            p = placed(view, m.symbol);
            if (p.picture) {
                where = view;
                break;
            }
        }
        ASSERT_TRUE(where) << "placed in no view";
        ASSERT_FALSE(opened(m, *p.picture)) << "on a new game";
        const std::string other = anotherCloseUp(*where, p.hotspot);
        ASSERT_FALSE(other.empty()) << "no other close-up to open in " << where->label;
        makeHold(m.opened, record());
        ASSERT_TRUE(catalogue::holds(m.opened, record()));
        tap(other);
        tap("Down_btn");
        p = placed(*where, m.symbol);
        ASSERT_TRUE(p.picture);
        EXPECT_TRUE(opened(m, *p.picture)) << "after closing " << other;
        backInView(std::string(where->label));
        p = placed(*where, m.symbol);
        EXPECT_TRUE(p.picture && opened(m, *p.picture)) << "the view built again";
        ++checked;
    }
    EXPECT_GE(checked, 20);
}

// The hall's nut: taken off in the close-up, gone from the view the moment the close-up closes, by
// the down arrow or the back key, and in a continued game.
TEST_F(ProgressPicturesInHouseTest, TheNutOffThePipeShowsInTheHallByEveryWayOut) {
    const std::vector<std::string> ways = {"down arrow", "back key", "continued"};
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        boot("");
        toMainView();
        std::string error;
        ASSERT_TRUE(h->hooks().give(2, &error)) << error;
        h->wait(kPickupMs);
        EXPECT_FALSE(shown("Clip1/mv2/box"));
        tap("Clip1/mv2");
        tap("**/md2");
        tap("Clip1/mv2/content/box1");
        h->wait(1000);
        if (way == "down arrow") tap("Down_btn");
        if (way == "back key") {
            h->backKey();
            h->wait(50);
        }
        if (way == "continued") {
            homeAndContinue("main");
            tap("Down_btn");
        }
        ASSERT_EQ(find("Clip1/mv2")->currentFrame(), 1);
        EXPECT_TRUE(shown("Clip1/mv2/box")) << "the bore, the nut gone";
    }
}

// The shape card behind the shelf's little door: the view and the close-up show the recess alike,
// shut before the shape lock is open, the card bared after.
TEST_F(ProgressPicturesInHouseTest, TheShelfRecessLooksTheSameInItsViewAndItsCloseUp) {
    toMainView();
    for (bool solved : {false, true}) {
        SCOPED_TRACE(solved ? "shape lock open" : "shape lock shut");
        set("ShapeDone", solved);
        set("Line_Done", true);
        backInView("f2");
        EXPECT_EQ(shown("Clip3/mv14/shelf/recess"), solved) << "the view";
        tap("Clip3/mv14");
        EXPECT_TRUE(shown("Clip3/mv14/clue/card"));
        EXPECT_EQ(shown("Clip3/mv14/clue/door1"), !solved) << "the door in front of the card";
        tap("Down_btn");
    }
}

// A mask only cuts its sibling; on a frame where nothing uses it, it would be drawn as the flat shape
// it is (the coin box's opening showed as a black slab that way).
TEST(ProgressPictureArt, NoMaskStandsOnAFrameWhereNothingUsesIt) {
    std::string error;
    std::optional<ArtCatalog> art = ArtCatalog::load(LARKVANE_ART_DIR, &error);
    ASSERT_TRUE(art) << error;
    for (const std::string& name : art->manifest().symbols) {
        const SymbolDef* def = art->symbol(name);
        ASSERT_TRUE(def) << name;
        for (const Placement& mask : def->layers) {
            bool isMask = false;
            for (const Placement& p : def->layers) isMask = isMask || (!mask.name.empty() && p.mask == mask.name);
            if (!isMask) continue;
            for (int f = mask.firstFrame; f <= mask.lastFrame; ++f) {
                bool used = false;
                for (const Placement& p : def->layers) used = used || (p.mask == mask.name && p.onFrame(f));
                EXPECT_TRUE(used) << name << ": mask " << mask.name << " drawn on frame " << f;
            }
        }
    }
}

}  // namespace
