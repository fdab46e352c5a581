// Containers and their boxes, the overview pictures that follow progress, the hotspots that hold
// one pickup, and the inert pieces of art, on small stand-in symbols.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/art_catalog.hpp"
#include "lock_fixture.hpp"
#include "puzzles/framework/catalogue.hpp"
#include "puzzles/framework/overview_picture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;

// Builds small symbols in place of the house's art and opens them one at a time. The record lives
// as long as the test, so opening a symbol again stands for a later visit with the same progress.
class BoxesAndPicturesTest : public LockTest {
protected:
    void SetUp() override {
        LockTest::SetUp();
        // A box is shut on its frame 1, and what it holds is placed from frame 2 on. A path such
        // as dd/box5/Down_btn1 therefore leads to a clip only while that box is open.
        defineLock("Symbol69copy_497", 2, {}, {{"Down_btn1", 2, 2}});
        defineLock("Symbol68_510", 4, {{"a3", 3}, {"a4", 4}}, {{"door1", 2, 2}, {"bowl", 4, 4}, {"Down_btn1", 2, 4}});
        defineLock("Symbol63_437", 3, {{"a3", 3}}, {{"box1", 2, 2}, {"Down_btn1", 2, 3}});
        defineLock("Symbol64_441", 2, {}, {{"Down_btn1", 2, 2}});
        defineLock("BoxesF5", 1, {}, {{"box3", 1, 1, "Symbol69copy_497"}, {"box4", 1, 1, "Symbol68_510"}});
        defineLock("BoxesF3", 1, {}, {{"box5", 1, 1, "Symbol63_437"}, {"box6", 1, 1, "Symbol64_441"}});
        // The container sits on frame 2 of the hotspot, its close-up, so the boxes can be reached
        // only after going to that frame.
        defineLock("Symbol18_495", 2, {}, {{"dd", 2, 2, "BoxesF5"}});
        defineLock("Symbol61_433", 2, {}, {{"dd", 2, 2, "BoxesF3"}, {"cutter2", 2, 2}});
        defineLock("Symbol34copy_639", 2, {}, {{"spray", 2, 2}});
        defineLock("Symbol11_395", 2, {}, {{"icon4", 2, 2}});
        // Every overview overlay holds every item picture any of them names.
        defineLock("Overlay", 2, {},
                   {{"keyhole", 1, 2}, {"knife", 1, 2}, {"powder1", 1, 2}, {"screwdriver2", 1, 2}, {"rod", 1, 2},
                    {"slide1", 1, 2}, {"icon3", 1, 2}, {"greenround", 1, 2}, {"diamond1", 1, 2}, {"spanner", 1, 2},
                    {"remote2", 1, 2}, {"cutter1", 1, 2}, {"remote1", 1, 2},
                    {"diamond4", 1, 2}, {"screwdriver1", 1, 2}, {"key1", 1, 2}, {"screw", 1, 2},
                    {"bottle1", 1, 2}, {"knob", 1, 2}, {"colorfiller", 1, 2}, {"paper", 1, 2}});
        // The overview symbols are built from the same table the code under test reads, so a new
        // row gets its symbol here by itself. An item picture inside the box or a part must also
        // be named in Overlay above, or looking it up gives null.
        for (const OverviewPictureMember& m : overviewPictureMembers()) {
            // Every row gets a box on frame 1, even one that opens nothing, so the tests can look
            // at it without a null check. Parts use the same Overlay, which lets an item be found
            // under any of them; standing items lie directly in the hotspot.
            std::vector<Part> parts{{"box", 1, 1, "Overlay"}};
            for (const OverviewPart& part : m.parts) parts.push_back({part.child, 1, 1, "Overlay"});
            for (const ItemPicture& item : m.standing) parts.push_back({item.child, 1, 1});
            defineLock(m.symbol, 2, {}, parts);
        }
        defineLock("Symbol21copy2_72", 3, {}, {{"hit1", 1, 3}});
        defineLock("Symbol116_403", 1, {}, {{"ncNew1", 1, 1}});
    }
    // Replaces the symbol on the stage with a new instance, so nothing but the record carries over
    // from the visit before. Frame 2 is the close-up; pass 1 to stay on the overview. The pointer
    // returned is good until the next call, when shown_ lets go of the old clip.
    Clip* open(const std::string& symbol, int frame = 2) {
        if (shown_) stage.root()->removeChild(shown_.get());
        shown_ = library.create(symbol);
        stage.root()->addChild(shown_);
        if (frame > 1) shown_->gotoAndStop(frame);
        return shown_.get();
    }
    Clip* at(const std::string& path) { return findClip(shown_.get(), path); }
    // Sends the event straight to the clip, without a hit test, so a clip covered by another is
    // reached as well. It returns false and sends nothing when the path leads nowhere, the stage's
    // input is locked or the clip has no handler of that kind. Asserting its result thus also
    // checks that the clip was armed.
    bool tapOn(const std::string& path, PointerKind kind = PointerKind::Tap) {
        Clip* c = at(path);
        if (!c || stage.inputLocked() || !c->hasHandlers(kind)) return false;
        PointerEvent e;
        e.target = c;
        c->dispatch(kind, e);
        return true;
    }
    // Looks at tap handlers only: a clip that answers to a press counts as not armed, and so does
    // a path that leads nowhere.
    bool armedAt(const std::string& path) { return at(path) && at(path)->hasHandlers(PointerKind::Tap); }

    std::shared_ptr<Clip> shown_;
};

TEST_F(BoxesAndPicturesTest, ABoxOpensOverTheOtherAndItsOwnButtonBringsTheContainerBack) {
    open("Symbol61_433");
    Clip* dd = at("dd");
    ASSERT_TRUE(armedAt("dd/box5") && armedAt("dd/box6"));
    // Index 0 is the back of the drawing order. With two boxes in the container, opening this one
    // has to bring it to index 1.
    EXPECT_EQ(dd->childIndex(at("dd/box5")), 0);

    ASSERT_TRUE(tapOn("dd/box5"));
    EXPECT_EQ(at("dd/box5")->currentFrame(), 2);
    EXPECT_EQ(dd->childIndex(at("dd/box5")), 1) << "drawn over the other box";
    EXPECT_FALSE(arrows.downArrowShown) << "the close-up cannot be left from inside a box";
    // An open box no longer answers taps itself; only what lies inside it does.
    EXPECT_FALSE(armedAt("dd/box5"));

    ASSERT_TRUE(tapOn("dd/box5/Down_btn1"));
    EXPECT_EQ(at("dd/box5")->currentFrame(), 1);
    EXPECT_EQ(dd->childIndex(at("dd/box5")), 0) << "back at its own depth";
    EXPECT_TRUE(arrows.downArrowShown);
    // Whether the boxes are armed again is checked one step of the stage after the closing tap,
    // not straight after it.
    stage.advance(1);
    EXPECT_TRUE(armedAt("dd/box5") && armedAt("dd/box6"));
}

TEST_F(BoxesAndPicturesTest, AFinishedBoxStaysShutAndTheHotspotWaitsForBoth) {
    // The bowl lies on frame 4 alone, so tapping it right after the box works only because this
    // flag makes the box open at that frame instead of at its door on frame 2.
    record.BoxNumberDone = true;
    open("Symbol18_495");
    ASSERT_TRUE(tapOn("dd/box4"));
    ASSERT_TRUE(tapOn("dd/box4/bowl"));
    EXPECT_TRUE(M::isTrue(record.BoxOpenArr, 4));
    EXPECT_FALSE(M::isTrue(record.FrmArr, 21)) << "box 3 is not finished yet";
    ASSERT_TRUE(tapOn("dd/box4/Down_btn1"));
    stage.advance(1);
    // Box 4 is finished and stays unarmed after closing, while box 3, not yet finished, can still
    // be opened.
    EXPECT_FALSE(armedAt("dd/box4"));
    EXPECT_TRUE(armedAt("dd/box3"));

    // The new instance knows of the finished box only through BoxOpenArr.
    open("Symbol18_495");
    EXPECT_FALSE(armedAt("dd/box4")) << "also at the next visit";
}

TEST_F(BoxesAndPicturesTest, TheCutterInTheContainerCompletesItWhicheverComesLast) {
    // Box 5 counts as finished from the start, which leaves the cutter and box 6. The cutter is
    // taken first here, so finishing box 6 is what completes hotspot 17.
    record.BoxOpenArr[5] = true;
    open("Symbol61_433");
    ASSERT_TRUE(tapOn("cutter2"));
    EXPECT_EQ(bar.taken, std::vector<int>{4});
    EXPECT_FALSE(M::isTrue(record.FrmArr, 17)) << "box 6 is still to finish";
    // These two flags are what box 6 still lacks. finishBoxIfDone then marks the hotspot as well,
    // with no further call from the test.
    record.CardTakeArr[1] = record.PaperTakeArr[3] = true;
    EXPECT_TRUE(catalogue::finishBoxIfDone(6, record));
    EXPECT_TRUE(M::isTrue(record.FrmArr, 17));
    open("Symbol61_433");
    // The cutter's clip is still placed on frame 2, so it is found but must be hidden.
    EXPECT_FALSE(at("cutter2")->visible());
    EXPECT_TRUE(armedAt("dd/box5") == false && armedAt("dd/box6") == false);
}

// One step of progress and the overview expected after it. Paths start at the hotspot, so
// box/knife is the knife inside the overlay and knife1 an item lying in the hotspot itself.
struct PictureCase {
    const char* symbol;
    std::function<void()> progress;
    // Which of the two is checked depends on the row's toFrame2.
    bool shown;                       // the overlay shown, or on its frame 2
    std::vector<const char*> hidden;  // item pictures and parts not shown, from the hotspot
    // The default lets a case that expects nothing more leave this list out.
    std::vector<const char*> seen{};  // parts and item pictures shown
};

TEST_F(BoxesAndPicturesTest, EachOverviewPictureFollowsTheFlagsThatDriveIt) {
    // Runs before any case has touched the record, so each row is seen as in a new game: overlay
    // and parts not shown, standing items all in place.
    for (const OverviewPictureMember& m : overviewPictureMembers()) {
        Clip* hs = open(m.symbol, 1);
        Clip* box = findClip(hs, "box");
        EXPECT_TRUE(m.toFrame2 ? box->currentFrame() == 1 : !box->visible()) << m.symbol << " on a new game";
        for (const OverviewPart& part : m.parts) EXPECT_FALSE(findClip(hs, part.child)->visible()) << part.child;
        for (const ItemPicture& item : m.standing) EXPECT_TRUE(findClip(hs, item.child)->visible()) << item.child;
    }
    // The record is not reset between cases, so each builds on those above and their order
    // matters. For Symbol19_533 the first case shows the overlay, and the second, with knifeNum at
    // 1, keeps it shown but hides the knife. For hotspot12 the dial appears first, then the
    // overlay with greenround, then greenround goes.
    const std::vector<PictureCase> cases = {
        {"Symbol19_533", [this] { record.KeyHitArr[2] = true; }, true, {}},
        {"Symbol19_533", [this] { record.knifeNum = 1; }, true, {"box/knife"}},
        {"Symbol20_538", [this] { record.ScrewdriverHitArr[1] = true; }, false, {}},
        {"Symbol20_538", [this] { record.ScrewdriverHitArr[2] = true; }, true, {}},
        {"Symbol20_538", [this] { record.powder1Num = 1; }, true, {"box/powder1"}},
        {"Symbol21_545", [this] { record.RotateDone = true; record.rodNum = 1; }, true, {"box/rod"}, {"box/screwdriver2"}},
        {"Symbol33_628", [this] { record.BookDone = true; record.IconTakeArr[3] = true; }, true, {"box/icon3"}, {"box/slide1"}},
        {"Symbol29_613", [this] { record.knob_hitted = true; }, true, {}},
        {"Symbol31_621", [this] { record.OpenArr[6] = true; }, true, {}},
        {"hotspot2", [this] { record.SpannerHitArr[1] = true; }, true, {}, {"box/cutter1"}},
        {"hotspot2", [this] { record.CutterTakeArr[1] = true; }, true, {"box/cutter1"}},
        {"hotspot7", [this] { record.DvdDone = true; }, true, {}, {"box/screwdriver1"}},
        {"hotspot4", [this] { record.KnifeHitArr[2] = true; }, false, {"knife1", "knife9"}, {"knife2"}},
        {"hotspot4", [this] { record.OpenArr[7] = true; }, true, {"knife1"}, {"knife2", "box/colorfiller"}},
        {"hotspot11", [this] { record.DiamondTakeArr[3] = true; }, false, {"diamond3"}},
        {"hotspot11", [this] { record.bowl_hitted = true; }, true, {"diamond3"}, {"box/key1"}},
        {"hotspot13", [this] { record.ScrewdriverHitArr[3] = true; record.screwNum = 1; }, true, {"box/screw"}},
        {"hotspot27", [this] { record.FlowerDone = true; }, true, {}, {"box/bottle1"}},
        {"hotspot31", [this] { record.BlackDone = true; record.knobNum = 1; }, true, {"box/knob"}},
        {"sliderbox_small_progress", [this] { record.IconHitArr[4] = true; }, true, {}},
        {"hs21_progress", [this] { record.IconHitArr[4] = true; }, true, {"keys", "open"}},
        {"boxpad_small_progress", [this] { record.DragDone = true; }, true, {}},
        {"hs21_progress", [this] { record.DragDone = true; }, true, {}, {"keys", "open", "open/paper"}},
        {"hs21_progress", [this] { record.PaperTakeArr[1] = true; }, true, {"open/paper"}, {"open"}},
        {"imagebox_small_progress", [this] { record.OpenArr[4] = true; }, true, {}},
        {"hs17_progress", [this] { record.OpenArr[4] = true; }, true, {}},
        {"hs5_progress", [this] { record.Line_Done = true; }, true, {"cabinet"}, {"doorways"}},
        {"hs5_progress", [this] { record.OpenArr[kTowerUnitSwitched] = true; }, true, {}, {"cabinet", "doorways"}},
        {"hotspot10", [this] { record.PaperHitArr[6] = true; }, true, {"hatch", "strip21"}},
        {"hotspot10", [this] { record.OpenArr[9] = true; record.PaperHitArr[3] = true; }, true, {"strip21", "strip29"},
         {"hatch", "strip27"}},
        {"hotspot12", [this] { record.BottleDone = true; }, false, {"box"}, {"dial", "dial/diamond1"}},
        {"hotspot12", [this] { record.ColorDone = true; record.DiamondTakeArr[1] = true; }, true, {"dial/diamond1"},
         {"dial", "box/greenround"}},
        {"hotspot12", [this] { record.greenroundNum = 1; }, true, {"box/greenround"}},
        {"hotspot16", [this] { record.MatchDone = true; }, true, {}, {"box/spanner"}},
        {"hotspot16", [this] { record.spannerNum = 1; }, true, {"box/spanner"}},
        {"hotspot28", [this] { record.CalculateDone = true; record.RemoteTakeArr[2] = true; }, true, {"box/remote2"}},
        {"hs14_shelf", [this] { record.IconTakeArr[4] = true; }, false, {"icon", "recess"}},
        {"hs14_shelf", [this] { record.ShapeDone = true; }, false, {"icon"}, {"recess"}},
        {"hotspot6", [this] { record.RemoteTakeArr[1] = true; }, true, {"box/remote1"}, {"box/diamond4"}},
        {"hs15_glass", [this] { record.spray_hitted = true; }, false, {}, {"clue"}},
        {"hs32_shelf", [this] { record.sprayNum = 1; }, false, {"shadow", "spray"}},
    };
    for (const PictureCase& c : cases) {
        // The progress is made before the symbol is created, so the overview has to take it from
        // the record.
        c.progress();
        Clip* hs = open(c.symbol, 2);
        // The box is placed on frame 1 only, so it has to be looked up after this return and not
        // while the close-up is open.
        hs->gotoAndStop(1);  // the close-up closes
        Clip* box = findClip(hs, "box");
        bool moved = box->currentFrame() == 2;
        const OverviewPictureMember* m = nullptr;
        for (const auto& row : overviewPictureMembers())
            if (std::string(row.symbol) == c.symbol) m = &row;
        // A symbol misspelt in the cases stops the test here instead of leading to a null row
        // below.
        ASSERT_TRUE(m);
        // A toFrame2 row shows its change by moving the overlay to frame 2, so its visibility says
        // nothing; for the other rows visibility is the change. The gtest macros are written so
        // that the else still belongs to this if.
        if (m->toFrame2) EXPECT_EQ(moved, c.shown) << c.symbol;
        else EXPECT_EQ(box->visible(), c.shown) << c.symbol;
        for (const char* path : c.hidden) EXPECT_FALSE(findClip(hs, path)->visible()) << c.symbol << " " << path;
        for (const char* path : c.seen) EXPECT_TRUE(findClip(hs, path)->visible()) << c.symbol << " " << path;
    }
}

// The house's art holds every piece a row names, on the frame the row shows it: a name missing
// there would leave that change of the view undrawn without a word.
TEST(OverviewPicturesInTheHouse, EveryRowNamesPiecesItsArtHolds) {
    std::string error;
    std::optional<ArtCatalog> art = ArtCatalog::load(LARKVANE_ART_DIR, &error);
    ASSERT_TRUE(art) << error;
    // Finds a named piece among a symbol's layers, counting only those present on frame 1, where
    // the overview is drawn. A piece placed on later frames alone counts as missing. The pointer
    // leads into the catalogue and is good while art lives.
    auto onFrame1 = [&](const std::string& symbol, const char* name) -> const Placement* {
        const SymbolDef* def = art->symbol(symbol);
        if (!def) return nullptr;
        for (const Placement& p : def->layers)
            if (p.onFrame(1) && p.name == name) return &p;
        return nullptr;
    };
    // Items are looked up in the symbol of the part that holds them, the same nesting as in a path
    // like box/knife.
    auto holdsItems = [&](const Placement& part, const std::vector<ItemPicture>& items) {
        for (const ItemPicture& item : items) EXPECT_TRUE(onFrame1(part.symbol, item.child)) << part.symbol << " " << item.child;
    };
    for (const OverviewPictureMember& m : overviewPictureMembers()) {
        // A missing symbol or part ends the test, since the lookups below need it. Missing items
        // are only expected, so one run lists them all.
        ASSERT_TRUE(art->symbol(m.symbol)) << m.symbol;
        // A row with nothing in opened has no overlay to show, so its art need not hold a box,
        // although the small symbols above give it one.
        if (!m.opened.empty()) {
            const Placement* box = onFrame1(m.symbol, "box");
            ASSERT_TRUE(box) << m.symbol;
            holdsItems(*box, m.items);
        }
        for (const OverviewPart& part : m.parts) {
            const Placement* p = onFrame1(m.symbol, part.child);
            ASSERT_TRUE(p) << m.symbol << " " << part.child;
            holdsItems(*p, part.items);
        }
        // Standing items belong to the hotspot's own layers, not to the box.
        for (const ItemPicture& item : m.standing) EXPECT_TRUE(onFrame1(m.symbol, item.child)) << m.symbol << " " << item.child;
    }
}

TEST_F(BoxesAndPicturesTest, TheIconIsTakenOnThePressAndCountedWithTheOthers) {
    open("Symbol11_395");
    EXPECT_FALSE(armedAt("icon4")) << "it does not wait for the release";
    // tapOn works for any pointer kind; here it sends the press the icon listens for.
    ASSERT_TRUE(tapOn("icon4", PointerKind::Press));
    EXPECT_EQ(bar.taken, std::vector<int>{40});
    EXPECT_EQ(record.IconCount, 1);
    EXPECT_FALSE(M::isTrue(record.FrmArr, 14)) << "the shape lock is still shut";
    // Hotspot 14 needs both the icon and the shape lock. The icon is already taken, so this flag
    // is the last thing missing.
    record.ShapeDone = true;
    EXPECT_TRUE(catalogue::completeHotspotIfDone(14, record));

    // Only the flag is taken back and IconCount stays at 1, so the next take makes it 2.
    record.IconTakeArr[4] = false;  // as if another icon came first: this one only raises the count
    open("Symbol11_395");
    ASSERT_TRUE(tapOn("icon4", PointerKind::Press));
    EXPECT_EQ(bar.takenAgain, std::vector<int>{40});
    EXPECT_EQ(record.IconCount, 2);
}

TEST_F(BoxesAndPicturesTest, TheSprayWaitsInItsCloseUpUntilTaken) {
    open("Symbol34copy_639");
    ASSERT_TRUE(tapOn("spray"));
    // Taking the spray completes hotspot 32 at once, with nothing else to wait for.
    EXPECT_TRUE(record.sprayNum == 1 && M::isTrue(record.FrmArr, 32));
    open("Symbol34copy_639");
    EXPECT_FALSE(at("spray")->visible());
}

TEST_F(BoxesAndPicturesTest, InertPiecesLetTapsThroughAndHoldTheirPose) {
    Clip* overlay = open("Symbol21copy2_72", 1);
    // Both must be off: with only the clip itself disabled, its hit1 child could still catch the
    // tap.
    EXPECT_FALSE(overlay->mouseEnabled() || overlay->mouseChildren());
    // From here on overlay must not be used, since opening another symbol lets go of it.
    Clip* leaning = open("Symbol116_403", 1);
    // The pose is there as soon as the symbol is opened, before the stage has advanced.
    EXPECT_DOUBLE_EQ(findClip(leaning, "ncNew1")->rotationX(), 45);
}

}  // namespace
