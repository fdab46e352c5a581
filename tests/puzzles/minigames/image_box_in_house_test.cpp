// The image box in the study chest, played through the real hit tests: the rod and the screw from
// the bar, the selector turned to the house, a continued game between the two rewards, and the
// finished box that no longer opens.
#include <string>

#include "engine/stage.hpp"
#include "puzzles/minigames/image_box_clip.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
const std::string kChest = "Clip4/mv17";
const std::string kBox = kChest + "/dd/box6";
constexpr double kFadeMs = 300, kToOpenMs = 300;

class ImageBoxInHouseTest : public GameTest {
protected:
    // The chest's close-up afresh; a continued game has it open again, which is left first.
    void reachChest() {
        openHotspot("f3", kChest);
    }
    void fit(int item) {
        tap("**/md" + std::to_string(item));
        tap(kBox + "/box1");
        h->wait(kFadeMs);
    }
};

TEST_F(ImageBoxInHouseTest, FittedAndTurnedToTheHouseItOpensAndBothRewardsFinishIt) {
    toMainView();
    std::string error;
    ASSERT_TRUE(h->hooks().give(25, &error)) << error;
    ASSERT_TRUE(h->hooks().give(26, &error)) << error;
    reachChest();
    tap(kBox);
    EXPECT_FALSE(shown("Down_btn"));
    tap(kBox + "/open4door");
    fit(26);
    fit(25);
    ASSERT_EQ(find(kBox)->currentLabel(), "a4");
    for (int t = 1; t < ImageBoxClip::kTargetPicture; ++t) tap(kBox + "/d1");
    tap(kBox + "/crtbtn");
    h->wait(kToOpenMs);
    ASSERT_EQ(find(kBox)->currentLabel(), "a5");
    EXPECT_FALSE(h->stage().inputLocked());

    tap(kBox + "/card1");
    h->wait(kPickupMs);
    homeAndContinue("f3");
    reachChest();
    tap(kBox);
    EXPECT_EQ(find(kBox)->currentLabel(), "a5") << "a continued game";
    EXPECT_FALSE(shown(kBox + "/card1"));
    EXPECT_FALSE(M::isTrue(record().BoxOpenArr, 6));
    tap(kBox + "/paper3");
    h->wait(kPickupMs);
    EXPECT_TRUE(M::isTrue(record().BoxOpenArr, 6));
    EXPECT_FALSE(M::isTrue(record().FrmArr, 17)) << "box 5 and the cutter are still to come";

    tap(kBox + "/Down_btn1");
    h->wait(10);
    EXPECT_EQ(find(kBox)->currentFrame(), 1);
    EXPECT_TRUE(shown("Down_btn"));
    EXPECT_FALSE(canTap(kBox)) << "finished, it no longer opens";
    EXPECT_TRUE(canTap(kChest + "/dd/box5"));
}

// Turned past the house, the selector stops on its last picture: the picture and its counter show
// their end stop there and only there, and the confirm button stays dead.
TEST_F(ImageBoxInHouseTest, TheSelectorShowsItIsStoppedOnItsLastPicture) {
    toMainView();
    set("OpenArr[4]", "true");
    set("rod_hitted", true);
    set("screw_hitted", true);
    reachChest();
    tap(kBox);
    ASSERT_EQ(find(kBox)->currentLabel(), "a4");
    Clip* picture = find(kBox + "/d1");
    const int last = picture->totalFrames();
    for (int taps = 1; taps <= last; ++taps) {
        for (const char* part : {"/d1/stop", "/s1/stop"})
            EXPECT_EQ(shown(kBox + part), picture->currentFrame() == last) << part << " on " << picture->currentFrame();
        tap(kBox + "/d1");
    }
    EXPECT_EQ(picture->currentFrame(), last);
    EXPECT_TRUE(shown(kBox + "/d1/stop") && shown(kBox + "/s1/stop"));
    EXPECT_FALSE(canTap(kBox + "/crtbtn"));
}

}  // namespace
