// The slider box in the teal cabinet, played as drawn: the last star icons from the bar, then the
// sliders solved by swiping (the order the walkthrough tells), the note taken, and the solved box
// kept over a new visit and a continued game.
#include <algorithm>
#include <string>

#include "engine/stage.hpp"
#include "puzzles/minigames/slider_box_clip.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
const std::string kCabinet = "Clip6/mv21";
const std::string kBox = kCabinet + "/dd/box3";

class SliderBoxInHouseTest : public GameTest {
protected:
    // The cabinet's close-up afresh; a continued game has it open again, which is left first.
    void reachCabinet() {
        openHotspot("f5", kCabinet);
    }
    void reach() {
        reachCabinet();
        tap(kBox);
    }
    Clip* slider(int k) { return find(kBox + "/a" + std::to_string(k)); }
    int sliderX(int k) { return static_cast<int>(slider(k)->x()); }
    int targetX(int k) { return static_cast<int>(find(kBox + "/hit" + std::to_string(k))->x()); }

    // A finger on slider k, moved one unit per frame `moves` times, or until `until` says stop.
    template <class Stop>
    void swipe(int k, int dx, int moves, Stop until) {
        Point p = slider(k)->localToGlobal({0, 0});
        h->press(p);
        for (int i = 0; i < moves && !until(); ++i) {
            p.x += dx;
            h->wait(Stage::kFrameMs);
            h->move(p);
        }
        h->release(p);
        h->wait(50);
    }
    void swipe(int k, int dx, int moves) {
        swipe(k, dx, moves, [] { return false; });
    }
};

TEST_F(SliderBoxInHouseTest, TheLastStarsFromTheBarOpenTheSliders) {
    toMainView();
    set("IconHitArr[1]", "true");
    set("IconHitArr[2]", "true");
    set("IconHitCount", 2);
    std::string error;
    ASSERT_TRUE(h->hooks().give(40, &error)) << error;
    ASSERT_TRUE(h->hooks().give(40, &error)) << error;
    ASSERT_EQ(record().IconCount, 2);
    reach();
    for (int k = 3; k <= 4; ++k) {
        tap("**/md40");
        tap(kBox + "/box1");
        h->wait(500);
    }
    EXPECT_EQ(find(kBox)->currentLabel(), "a3");
    EXPECT_EQ(record().IconCount, 0);
    EXPECT_EQ(game().inventory().held().array.end(), std::find(game().inventory().held().array.begin(), game().inventory().held().array.end(), 40)) << "the star left the bar";
    EXPECT_FALSE(h->stage().inputLocked());
}

TEST_F(SliderBoxInHouseTest, SolvedBySwipingAndKeptOverANewVisitAndAContinuedGame) {
    toMainView();
    set("IconHitCount", 4);
    reach();
    ASSERT_EQ(find(kBox)->currentLabel(), "a3");

    // Slider 2 all the way left, slider 4 all the way right: slider 3 comes onto its mark.
    swipe(2, -1, 60);
    swipe(4, +1, 60);
    EXPECT_FALSE(record().DragDone);
    EXPECT_EQ(sliderX(3), targetX(3));
    // Slider 1 left onto its mark; the others rest against their stops meanwhile.
    swipe(1, -1, 80, [&] { return sliderX(1) <= targetX(1); });
    ASSERT_TRUE(record().DragDone);
    EXPECT_FALSE(h->stage().hasStageMove(SliderBoxClip::kMoveKey));
    h->wait(300);
    EXPECT_EQ(find(kBox)->currentLabel(), "a4");
    EXPECT_FALSE(h->stage().inputLocked());
    EXPECT_TRUE(shown("Down_btn"));
    EXPECT_TRUE(canTap(kCabinet + "/dd/box4")) << "the keypad box opens without leaving first";

    tap("Down_btn");
    reachCabinet();
    EXPECT_EQ(find(kBox)->currentLabel(), "a4") << "a new visit";
    tap("menubtn");
    tap("menubg/hm_btn");
    bootFromSaveFile();
    tap("loadbtn");
    reachCabinet();
    EXPECT_EQ(find(kBox)->currentLabel(), "a4") << "a continued game";

    tap(kBox + "/paper1");
    h->wait(kPickupMs);
    ASSERT_FALSE(game().inventory().held().array.empty());
    EXPECT_EQ(game().inventory().held().array.front(), 13);
    EXPECT_TRUE(M::isTrue(record().BoxOpenArr, 3));
    EXPECT_FALSE(shown(kBox + "/paper1"));
}

}  // namespace
