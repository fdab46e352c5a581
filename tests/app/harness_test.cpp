#include <vector>

#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

class HarnessTest : public GameTest {};

TEST_F(HarnessTest, TapClipSaysWhyATapCannotHappen) {
    toMainView();
    enterView("f1");
    struct Case {
        const char* path;
        std::function<void()> arrange;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"Clip2/nothing", [] {}, "no clip"},
        {"Up_btn", [] {}, "hidden"},
        {"Clip2/mv6", [this] { tap("Clip2/mv7"); }, "covered"},  // the open close-up lies over it
        {"Clip2/mv7", [] {}, "not armed"},                      // already open
        {"Down_btn", [this] { game().DisabledFunc(); }, "locked"},
    };
    for (const Case& c : cases) {
        c.arrange();
        std::string error;
        EXPECT_FALSE(h->tapClip(c.path, &error)) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
    }
}

TEST_F(HarnessTest, DragMovesOncePerFrameAndReleasesAtTheEnd) {
    toTitle();
    std::vector<Point> moves;
    Point released{-1, -1};
    h->stage().onStageMove("m", [&](const PointerEvent& e) { moves.push_back(e.stage); });
    h->stage().onStageRelease("r", [&](const PointerEvent& e) { released = e.stage; });
    double before = h->stage().nowMs();
    h->drag({100, 100}, {400, 200}, 300);
    EXPECT_NEAR(h->stage().nowMs() - before, 300, 1e-6);
    ASSERT_GE(moves.size(), 9u);  // one a frame at 30 frames a second, after the press
    EXPECT_DOUBLE_EQ(moves.back().x, 400);
    EXPECT_DOUBLE_EQ(moves.back().y, 200);
    EXPECT_DOUBLE_EQ(released.x, 400);
}

TEST_F(HarnessTest, ScreenshotWritesAPicture) {
    toTitle();
    std::string file = scratch + "/title.png", error;
    ASSERT_TRUE(h->screenshot(file, &error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    EXPECT_FALSE(h->screenshot(scratch + "/no/such/folder/x.png", &error));
}

}  // namespace
