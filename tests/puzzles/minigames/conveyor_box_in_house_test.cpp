// The conveyor box in the hall cabinet, played through the real hit tests from a new game: solved,
// left, entered again and continued from the save, then the nail taken where the box stands open.
#include <string>

#include "engine/stage.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
// Longer than a block's glide through the gate, so the next tap comes after input is unlocked.
constexpr double kMoveMs = 500;
const std::string kCabinet = "Clip1/mv1";
const std::string kBox = kCabinet + "/dd/box1";

class ConveyorBoxInHouseTest : public GameTest {
protected:
    void openCabinet() {
        enterView("main");
        tap(kCabinet);
    }
    void cell(int n) {
        tap(kBox + "/m" + std::to_string(n));
        h->wait(kMoveMs);
        EXPECT_FALSE(h->stage().inputLocked());
    }
    void slider(int times = 1) {
        for (int t = 0; t < times; ++t) tap(kBox + "/slider");
    }
    // The box must exist before its label is read; a failed ASSERT leaves only this helper, and
    // the test goes on.
    void expectStandingOpen(const char* when) {
        ASSERT_TRUE(find(kBox)) << when;
        EXPECT_EQ(find(kBox)->currentLabel(), "a3") << when;
        EXPECT_TRUE(shown("Down_btn")) << when;
        EXPECT_TRUE(canTap(kCabinet + "/dd/box2")) << when << ": the other box opens";
        EXPECT_TRUE(canTap(kBox + "/nail")) << when;
    }
};

TEST_F(ConveyorBoxInHouseTest, SolvedItStaysOpenInTheCabinetWithItsNail) {
    toMainView();
    openCabinet();
    tap(kBox);
    EXPECT_FALSE(shown("Down_btn"));
    // Block 3 drops from cell 1 to 6, and the first slide carries it right to 7.
    cell(1);
    slider();
    // Slider frame 2 opens columns 2 to 4, so block 3 can rise into cell 2 and clear the belt.
    cell(7);
    slider();
    cell(5);
    // Block 2 rides left from cell 10 through 9, 8 and 7 to 6; a fifth slide would drop it off the
    // end.
    slider(4);
    // Blocks 3 and 4 go down beside it, leaving 2, 3, 4 on cells 6 to 8, which wins.
    cell(2);
    cell(3);
    ASSERT_TRUE(record().MoveDone);
    EXPECT_TRUE(M::isTrue(record().BoxOpenArr, 1));
    expectStandingOpen("solved");

    tap("Down_btn");
    openCabinet();
    expectStandingOpen("entered again");

    homeAndContinue("main");
    if (!find(kBox)) tap(kCabinet);
    expectStandingOpen("continued");

    tap(kBox + "/nail");
    h->wait(kPickupMs);
    ASSERT_FALSE(game().inventory().held().array.empty());
    EXPECT_EQ(game().inventory().held().array.front(), 9);
    EXPECT_FALSE(M::isTrue(record().FrmArr, 1)) << "the box-number keypad is still to solve";
}

}  // namespace
