// The shape-match panel of the teal room played through the real hit tests: the cover opened, the
// ten pairs found by stepping the right display, the diamond taken, Home and Continue, and the
// view showing the solved panel.
#include <string>

#include "engine/stage.hpp"
#include "puzzles/minigames/shape_match_clip.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
using SM = ShapeMatchClip;
const std::string kHotspot = "Clip6/mv23";
const std::string kPanel = kHotspot + "/content";
constexpr double kStepMs = (SM::kFadeOutSeconds + SM::kFadeInSeconds) * 1000;

class ShapeMatchInHouseTest : public GameTest {
protected:
    void reach() {
        backInView("f5");
    }
    // The right display stepped until every pair is found, each found pair waited out.
    void solve() {
        for (int presses = 0; !record().MatchShapeDone && presses < 200; ++presses) {
            tap(kPanel + "/c2");
            h->wait(kStepMs);
            while (shown(kPanel + "/Laser")) h->wait(SM::kNextCheckMs);
        }
    }
};

TEST_F(ShapeMatchInHouseTest, SolvedTakenContinuedAndShownSolvedInTheView) {
    toMainView();
    set("BottleDone", true);
    reach();
    EXPECT_FALSE(shown(kHotspot + "/box")) << "the view shows the closed board";
    tap(kHotspot);
    tap(kPanel + "/door1");
    ASSERT_EQ(find(kPanel)->currentLabel(), "a2");
    solve();
    ASSERT_TRUE(record().MatchShapeDone);
    h->wait(SM::kToSolvedMs);
    ASSERT_EQ(find(kPanel)->currentLabel(), "a3");
    EXPECT_TRUE(record().BottleClue);
    EXPECT_FALSE(h->stage().inputLocked());

    homeAndContinue("f5");
    reach();
    EXPECT_TRUE(shown(kHotspot + "/box"));
    tap(kHotspot);
    EXPECT_EQ(find(kPanel)->currentLabel(), "a3") << "a continued game";
    tap(kPanel + "/diamond2");
    h->wait(kPickupMs);
    EXPECT_TRUE(M::isTrue(record().DiamondTakeArr, 2));
    EXPECT_TRUE(M::isTrue(record().FrmArr, 23));
    tap("Down_btn");
    EXPECT_TRUE(shown(kHotspot + "/box")) << "the view shows the solved panel";
    EXPECT_FALSE(canTap(kHotspot)) << "done, it no longer opens";
}

}  // namespace
