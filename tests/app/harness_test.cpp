/*
 * Checks the harness that the tests drive the game with: why it refuses a tap, how it spreads a
 * drag over frames, and what it puts out as traces, pictures and drawn frames. Each test first
 * brings the fixture's game to a known screen. Time is read from the stage's own clock, which
 * moves on as the harness waits or drags, so frame counts can be worked out in advance.
 */
#include <sstream>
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
    // The order matters, as all cases share one game: the third opens the close-up mv7, which the
    // fourth needs to find open, and the last locks the game, so a case added after it would meet
    // that lock.
    const std::vector<Case> cases = {
        {"Clip2/nothing", [] {}, "no clip"},
        {"Up_btn", [] {}, "hidden"},
        {"Clip2/mv6", [this] { tap("Clip2/mv7"); }, "covered"},  // the open close-up lies over it
        {"Clip2/mv7", [] {}, "not armed"},                      // already open
        {"Down_btn", [this] { game().DisabledFunc(game()); }, "locked"},
    };
    for (const Case& c : cases) {
        c.arrange();
        // Fresh for each case, so a reason left by an earlier one cannot satisfy the search below.
        std::string error;
        EXPECT_FALSE(h->tapClip(c.path, &error)) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
    }
}

TEST_F(HarnessTest, DragMovesOncePerFrameAndReleasesAtTheEnd) {
    toTitle();
    std::vector<Point> moves;
    // Starts away from the path, so 400 can only come from the release listener.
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

TEST_F(HarnessTest, APathIsDraggedLegByLegAndAPointGivenTwiceHoldsTheFingerThere) {
    toTitle();
    std::vector<Point> moves;
    h->stage().onStageMove("m", [&](const PointerEvent& e) { moves.push_back(e.stage); });
    // Three legs of 10 frames each: along the top, still at the corner, then down.
    h->drag({{100, 100}, {400, 100}, {400, 100}, {400, 300}}, 30 * Stage::kFrameMs);
    ASSERT_EQ(moves.size(), 31u);  // the press's own move, then one a frame
    for (const Point& p : moves) EXPECT_TRUE(p.y == 100 || p.x == 400) << p.x << "," << p.y << " is off the path";
    // Entry 0 is the press and each leg adds ten: 10 is the arrival at the corner, 20 the end of
    // the hold, 30 the end of the path.
    for (std::size_t i = 10; i <= 20; ++i) EXPECT_DOUBLE_EQ(moves[i].x, 400) << i;
    EXPECT_DOUBLE_EQ(moves[20].y, 100);
    EXPECT_DOUBLE_EQ(moves.back().y, 300);
}

TEST_F(HarnessTest, TracedTapsAreScriptLinesThatTapTheSameClip) {
    toTitle();
    std::string error;
    Point p;
    ASSERT_TRUE(h->tapPoint(find("play_btn"), &p, &error)) << error;
    std::ostringstream trace, line;
    // Written before the tap, from the point tapPoint gives, because the tap itself may change the
    // screen.
    line << "tap " << p.x << " " << p.y << "\n";
    h->traceTaps(&trace);
    ASSERT_TRUE(h->tapClip("play_btn", &error)) << error;
    h->traceTaps(nullptr);
    ASSERT_TRUE(h->tapClip("next_btn", &error)) << error;
    EXPECT_EQ(trace.str(), line.str()) << "one line, for the traced tap only";
}

TEST_F(HarnessTest, ScreenshotWritesAPicture) {
    toTitle();
    std::string file = scratch + "/title.png", error;
    ASSERT_TRUE(h->screenshot(file, &error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    EXPECT_FALSE(h->screenshot(scratch + "/no/such/folder/x.png", &error));
}

TEST_F(HarnessTest, DrawsAFrameEveryThirtiethOfASecondOfGameTime) {
    toTitle();
    std::vector<double> frames;
    h->drawFrames([&](double ms) { frames.push_back(ms); });
    const double start = h->stage().nowMs();
    // Counts whole frames since the clock's zero, so the difference is the number of frame
    // boundaries crossed, wherever in a frame the test starts. The 1500 ms hold about 45; the tap
    // between the waits adds no time.
    const long long before = static_cast<long long>(start / Stage::kFrameMs);
    h->wait(1000);
    h->tap({10, 10});
    h->wait(500);
    const long long after = static_cast<long long>(h->stage().nowMs() / Stage::kFrameMs);
    EXPECT_EQ(static_cast<long long>(frames.size()), after - before);
    EXPECT_NEAR(h->stage().nowMs() - start, 1500, 1e-6);
    for (double ms : frames) EXPECT_GE(ms, 0);
    // An empty callback ends the drawing: another second passes and the count stays put.
    h->drawFrames({});
    h->wait(1000);
    EXPECT_EQ(static_cast<long long>(frames.size()), after - before);
}

}  // namespace
