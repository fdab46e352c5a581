// The number cabinet of the bedroom played through the real hit tests: a board left half played
// starts afresh, the drawn start layout is solved by nine exchanges, Home and Continue keep the
// open cabinet, and the remote finishes the hotspot.
#include <string>
#include <utility>
#include <vector>

#include "engine/stage.hpp"
#include "puzzles/minigames/number_cabinet_rules.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
namespace nc = number_cabinet;
const std::string kHotspot = "Clip7/mv28";
const std::string kCabinet = kHotspot + "/content";
constexpr double kToOpenMs = 600;

const std::vector<std::pair<int, int>> kSolution = {{2, 4}, {5, 6}, {4, 6}, {2, 16}, {2, 4},
                                                    {13, 14}, {12, 14}, {10, 12}, {2, 16}};

class NumberCabinetInHouseTest : public GameTest {
protected:
    void reach() {
        openHotspot("f6", kHotspot);
    }
    std::string tile(int n) { return kCabinet + "/m" + std::to_string(n); }
    nc::Layout layout() {
        nc::Layout l{};
        for (int n = 1; n <= nc::kTiles; ++n) l[static_cast<std::size_t>(n - 1)] = find(tile(n))->currentFrame();
        return l;
    }
    // Each tap waits as long as a player's finger would; the exchange takes about a frame.
    void play(std::size_t exchanges) {
        for (std::size_t k = 0; k < exchanges; ++k) {
            tap(tile(kSolution[k].first));
            tap(tile(kSolution[k].second));
        }
    }
};

TEST_F(NumberCabinetInHouseTest, SolvedFromTheDrawnStartAndFinishedAfterAContinuedGame) {
    toMainView();
    reach();
    tap(kCabinet + "/door1");
    ASSERT_EQ(find(kCabinet)->currentLabel(), "a2");
    EXPECT_TRUE(shown("Down_btn")) << "the cabinet keeps the main down arrow";
    ASSERT_EQ(layout(), nc::startLayout());
    play(4);
    EXPECT_NE(layout(), nc::startLayout());
    tap("Down_btn");
    reach();
    EXPECT_EQ(find(kCabinet)->currentFrame(), 1) << "the door is shut again until solved";
    tap(kCabinet + "/door1");
    EXPECT_EQ(layout(), nc::startLayout()) << "a board left half played starts afresh";

    play(kSolution.size());
    EXPECT_TRUE(nc::solved(layout()));
    ASSERT_TRUE(record().CalculateDone);
    h->wait(kToOpenMs);
    EXPECT_EQ(find(kCabinet)->currentLabel(), "a3");
    EXPECT_FALSE(h->stage().inputLocked());
    homeAndContinue("f6");

    reach();
    EXPECT_EQ(find(kCabinet)->currentLabel(), "a3") << "solved, it opens straight away";
    tap(kCabinet + "/remote2");
    h->wait(kPickupMs);
    EXPECT_TRUE(M::isTrue(record().RemoteTakeArr, 2));
    EXPECT_TRUE(M::isTrue(record().FrmArr, 28));
    tap("Down_btn");
    EXPECT_FALSE(canTap(kHotspot));
}

TEST_F(NumberCabinetInHouseTest, TapsFasterThanTheExchangeNeverLeaveInputOff) {
    toMainView();
    reach();
    tap(kCabinet + "/door1");
    std::string error;
    for (int n : {2, 4, 6, 8, 10, 9, 9, 1, 16, 2}) h->tapClip(tile(n), &error);  // no wait between taps
    h->wait(Stage::kFrameMs * 2);
    EXPECT_FALSE(h->stage().inputLocked());
    tap(tile(1));
    tap(tile(2));
    EXPECT_FALSE(h->stage().inputLocked());
}

}  // namespace
