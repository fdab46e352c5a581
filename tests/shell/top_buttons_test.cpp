// The round buttons at the top right: they never sit on anything the player may tap, and no panel
// lets them through.
#include <functional>
#include <string>
#include <vector>

#include "shell/developer_hooks.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

class TopButtonsTest : public GameTest {
protected:
    // The buttons of the top-right cluster that the screen shown places.
    // What a finger on the middle of a top button really lands on.
    Clip* landsOn(const Clip& button) { return h->stage().hitTarget(Point{button.x(), button.y()}); }
    std::vector<Clip*> topButtons() {
        std::vector<Clip*> found;
        for (const char* name : {"rateBtn", "Symbol66copy2_41", "walk_btn", "menubtn", "menubtn1"})
            if (Clip* c = find(name); c && shown(name)) found.push_back(c);
        return found;
    }
};

std::string describe(const Rect& r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ", " + std::to_string(int(r.w)) + " x " +
           std::to_string(int(r.h)) + ")";
}

bool hasTapHandlers(const Clip& c) { return c.hasHandlers(PointerKind::Tap) || c.hasHandlers(PointerKind::Press); }

// Every armed control and hotspot of the shown view, however deep.
void collectTappable(Clip& clip, std::vector<Clip*>& out) {
    if (!clip.visible()) return;
    if (hasTapHandlers(clip)) out.push_back(&clip);
    for (int i = 0; i < clip.numChildren(); ++i) collectTappable(*clip.childAt(i), out);
}

struct View {
    const char* label;
    const char* clip;
};
constexpr View kViews[] = {{"main", "Clip1"}, {"f1", "Clip2"}, {"f2", "Clip3"}, {"f3", "Clip4"},
                           {"f4", "Clip5"},   {"f5", "Clip6"}, {"f6", "Clip7"}, {"f7", "Clip8"}};

TEST_F(TopButtonsTest, TheClusterLeavesEveryViewsHotspotsAndArrowsFree) {
    toMainView();
    // Held for the play clock and the way up, whichever view shows them.
    const Rect clockBand{330, 0, 140, 44};
    for (const View& v : kViews) {
        SCOPED_TRACE(v.label);
        enterView(v.label);
        std::vector<Clip*> others;
        collectTappable(*find(v.clip), others);
        for (const char* arrow : {"Up_btn", "Left_btn", "Right_btn", "Down_btn"})
            if (Clip* a = find(arrow)) others.push_back(a);
        ASSERT_GE(others.size(), 4u);
        const std::vector<Clip*> buttons = topButtons();
        ASSERT_GE(buttons.size(), 3u);
        for (Clip* b : buttons) {
            const Rect rb = b->bounds();
            EXPECT_GE(rb.w, 44) << b->name();
            EXPECT_GE(rb.h, 44) << b->name();
            EXPECT_FALSE(rb.intersects(clockBand)) << b->name() << " " << describe(rb);
            for (Clip* o : others)
                EXPECT_FALSE(rb.intersects(o->bounds()))
                    << b->name() << " " << describe(rb) << " covers " << o->name() << " " << describe(o->bounds());
        }
    }
}

// A button is in the row on every view or on none: the same buttons at the same places, each
// answering, in every view, with a close-up open, and in a game continued away from the hall.
TEST_F(TopButtonsTest, EveryViewShowsTheSameRowAndEachButtonAnswers) {
    auto row = [&] {
        std::vector<std::string> out;
        for (Clip* b : topButtons()) {
            EXPECT_TRUE(canTap(b->path())) << b->name();
            out.push_back(b->name() + " at " + std::to_string(int(b->x())));
        }
        return out;
    };
    toMainView();
    const std::vector<std::string> hall = row();
    EXPECT_EQ(hall.size(), 4u);
    for (const View& v : kViews) {
        enterView(v.label);
        EXPECT_EQ(row(), hall) << v.label;
    }
    openHotspot("main", "Clip1/mv2");
    EXPECT_EQ(row(), hall) << "with a close-up open";
    tap("Down_btn");
    enterView("f3");
    tap("menubtn");
    tap("menubg/hm_btn");
    tap("loadbtn");
    ASSERT_EQ(label(), "f3");
    EXPECT_EQ(row(), hall) << "continued in the study";
}

// Every panel lies over the whole play area above the cluster: while one is open, a finger on a top
// button lands on the panel. Each case opens its panel the player's way.
TEST_F(TopButtonsTest, NoTopButtonAnswersThroughAnOpenPanel) {
    struct Case {
        const char* what;
        const char* panel;
        std::function<void()> open;
    };
    const std::vector<Case> cases = {
        {"title menu", "menubg1", [&] { toTitle(); tap("menubtn1"); }},
        {"help on the title", "insbg", [&] { toTitle(); tap("Symbol66copy2_41/mc"); }},
        {"new-game question", "newGameAsk", [&] { toMainView(); tap("menubtn"); tap("menubg/hm_btn"); tap("play_btn"); }},
        {"title menu on the instructions", "menubg1", [&] { toTitle(); tap("play_btn"); tap("menubtn1"); }},
        {"in-game menu", "menubg", [&] { toMainView(); tap("menubtn"); }},
        {"help in a view", "insbg", [&] { toMainView(); tap("Symbol66copy2_41/mc"); }},
        {"examine panel", "panel", [&] {
             toMainView();
             std::string error;
             ASSERT_TRUE(h->hooks().give(22, &error)) << error;
             h->wait(200);
             tap("**/md22");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boot("");
        c.open();
        const std::vector<Clip*> buttons = topButtons();
        ASSERT_GE(buttons.size(), 2u);
        Clip* panel = find(c.panel);
        ASSERT_TRUE(panel);
        for (Clip* b : buttons) {
            Clip* landed = landsOn(*b);
            EXPECT_TRUE(landed && panel->isAncestorOf(landed)) << b->name() << " lands on " << (landed ? landed->path() : "nothing");
            EXPECT_FALSE(canTap(b->path())) << b->name();
        }
    }
}

// The network note leaves play going on, so it keeps clear of the buttons instead of covering them.
TEST_F(TopButtonsTest, TheNetworkNoteKeepsClearOfTheCluster) {
    toMainView();
    Clip* note = find("popUp");
    ASSERT_TRUE(note);
    note->setVisible(true);
    for (Clip* b : topButtons()) {
        EXPECT_FALSE(b->bounds().intersects(note->bounds())) << b->name();
        Clip* landed = landsOn(*b);
        EXPECT_TRUE(landed && (landed == b || b->isAncestorOf(landed))) << b->name();
    }
}

}  // namespace
