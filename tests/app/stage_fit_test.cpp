/*
 * Checks the arithmetic that places the 800 by 530 stage in a window: its scale and bars, the way
 * back from window pixels to stage points, and the largest scale a screen allows. The same fit
 * serves drawing and pointer, so its offsets must agree in both directions. A last test covers
 * when a video driver counts as no display.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/sdl_session.hpp"
#include "app/stage_fit.hpp"

using namespace lv;

namespace {

TEST(StageFit, KeepsTheStageShapeBetweenBars) {
    struct Case {
        int w, h;
        double scale;
        int x, y, width, height;
    };
    // The smaller of w / 800 and h / 530 wins and the rest is split into two bars. For 1920x1080
    // that is 1080 / 530, about 2.04: the width is 1630 and each side bar (1920 - 1630) / 2 = 145.
    for (const Case& c : std::vector<Case>{{800, 530, 1, 0, 0, 800, 530},
                                           {1200, 795, 1.5, 0, 0, 1200, 795},
                                           {1600, 530, 1, 400, 0, 800, 530},    // bars left and right
                                           {800, 1060, 1, 0, 265, 800, 530},    // bars above and below
                                           {1920, 1080, 1080 / 530.0, 145, 0, 1630, 1080}}) {
        StageFit fit = fitStage(c.w, c.h);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(fit.x, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(fit.y, c.y) << c.w << "x" << c.h;
        EXPECT_EQ(fit.width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(fit.height, c.height) << c.w << "x" << c.h;
    }
}

TEST(StageFit, PointerPixelsReachTheStageUndistorted) {
    struct Case {
        int w, h;
        double px, py, x, y;
    };
    // The bar is taken off, then the scale divided out, without clamping: 300 - 400 gives -100. In
    // the last case the scale is 1.5 and the bar of 397.5 counts as 397, so (794.5 - 397) / 1.5 =
    // 265.
    for (const Case& c : std::vector<Case>{{1600, 530, 400, 0, 0, 0},
                                           {1600, 530, 1200, 530, 800, 530},
                                           {1600, 530, 300, 100, -100, 100},  // on the bar: off the stage
                                           {1200, 1590, 600, 794.5, 400, 265}}) {
        Point p = fitStage(c.w, c.h).toDesign(c.px, c.py);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.px << "," << c.py << " in " << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.px << "," << c.py << " in " << c.w << "x" << c.h;
    }
}

TEST(StageFit, ScaleShrinksToTheUsableScreen) {
    struct Case {
        double requested;
        int w, h;
        double scale;
    };
    // The request is only ever lowered: 6 on 1280x1400 becomes 1280 / 800 = 1.6. A size of 0 must
    // leave it alone, or the scale would drop to 0.
    for (const Case& c : std::vector<Case>{{1.5, 1920, 1050, 1.5},
                                           {6, 1920, 1050, 1050 / 530.0},
                                           {6, 1280, 1400, 1.6},
                                           {2, 0, 0, 2}})  // a screen that gave no size
        EXPECT_DOUBLE_EQ(scaleForScreen(c.requested, c.w, c.h), c.scale) << c.requested << " on " << c.w << "x" << c.h;
}

TEST(StageFit, DriversWithoutAScreenAreNoDisplayUnlessAskedFor) {
    struct Case {
        const char* driver;
        const char* requested;
        bool none;
    };
    // A null or empty request both mean none was made. Only naming the very driver in use makes it
    // count as a display, so offscreen after a request for x11 does not.
    for (const Case& c : std::vector<Case>{{"x11", nullptr, false},
                                           {"wayland", "", false},
                                           {"offscreen", nullptr, true},
                                           {"dummy", "", true},
                                           {"dummy", "dummy", false},
                                           {"offscreen", "x11", true},
                                           {nullptr, nullptr, true}})
        EXPECT_EQ(showsNoDisplay(c.driver, c.requested), c.none) << (c.driver ? c.driver : "none");
}

}  // namespace
