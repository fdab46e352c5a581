// The path cabinet of the cellar played through the real hit tests: the book's page read in the
// bar, the ten moves walked with the arrows, one reward taken, Home and Continue, and the other
// reward finishing the hotspot, with the overview picture following along.
#include <string>
#include <vector>

#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
const std::string kHotspot = "Clip8/mv33";
const std::string kCabinet = kHotspot + "/box1";
constexpr double kSlideMs = 550, kToOpenMs = 550;
// The arrows' names for down, left, up, up, left, left, left, up, down, down.
const std::vector<int> kBookPath = {3, 4, 1, 1, 4, 4, 4, 1, 3, 3};

class PathCabinetInHouseTest : public GameTest {
protected:
    void reach() {
        openHotspot("f7", kHotspot);
    }
    int piece() {
        for (int n = 1; n <= 25; ++n)
            if (find(kCabinet + "/m" + std::to_string(n))->currentFrame() == 1) return n;
        return 0;
    }
    void walk(const std::vector<int>& arrows) {
        for (int a : arrows) {
            tap(kCabinet + "/m" + std::to_string(piece()));
            tap(kCabinet + "/mc/a" + std::to_string(a));
            h->wait(kSlideMs);
        }
    }
};

TEST_F(PathCabinetInHouseTest, TheBooksPathOpensItAndItIsFinishedAfterAContinuedGame) {
    toMainView();
    std::string error;
    ASSERT_TRUE(h->hooks().give(21, &error)) << error;
    reach();
    EXPECT_FALSE(shown(kHotspot + "/box")) << "shut, the view shows no opening";
    tap(kCabinet + "/door1");
    ASSERT_EQ(find(kCabinet)->currentLabel(), "a2");
    walk(kBookPath);
    EXPECT_EQ(piece(), 16);
    EXPECT_FALSE(record().BookDone) << "the page not read yet";

    tap("Down_btn");
    tap("**/md21");
    EXPECT_TRUE(record().BookClue);
    tap("panel/btn");
    reach();
    tap(kCabinet + "/door1");
    EXPECT_EQ(piece(), 20) << "every visit starts afresh";
    walk(kBookPath);
    ASSERT_TRUE(record().BookDone);
    h->wait(kToOpenMs);
    EXPECT_EQ(find(kCabinet)->currentLabel(), "a3");
    EXPECT_FALSE(h->stage().inputLocked());
    EXPECT_TRUE(shown("Down_btn")) << "the cabinet keeps the main down arrow";

    tap(kCabinet + "/icon3");
    h->wait(kPickupMs);
    EXPECT_TRUE(M::isTrue(record().IconTakeArr, 3));
    EXPECT_EQ(record().IconCount, 1);
    EXPECT_FALSE(M::isTrue(record().FrmArr, 33));
    tap("Down_btn");
    EXPECT_TRUE(shown(kHotspot + "/box/slide1")) << "the view shows the slide still inside";
    EXPECT_FALSE(shown(kHotspot + "/box/icon3"));
    reach();
    homeAndContinue("f7");

    EXPECT_EQ(find(kCabinet)->currentLabel(), "a3") << "solved, it opens straight away";
    EXPECT_FALSE(shown(kCabinet + "/icon3"));
    tap(kCabinet + "/slide1");
    h->wait(kPickupMs);
    EXPECT_EQ(record().slide1Num, 1);
    EXPECT_TRUE(M::isTrue(record().FrmArr, 33));
    tap("Down_btn");
    EXPECT_TRUE(shown(kHotspot + "/box"));
    EXPECT_FALSE(shown(kHotspot + "/box/slide1"));
    EXPECT_FALSE(canTap(kHotspot));
}

}  // namespace
