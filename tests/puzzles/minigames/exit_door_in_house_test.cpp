// The front door in the real house: the strips go in over a Home and Continue, and the door leads out
// to the escape screen with the score the clock had when the door swung open.
#include <string>

#include "engine/stage.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
const std::string kDoor = "Clip2/mv10/box1";
constexpr double kUnlockingMs = 1500;  // the strip's fade and the unlocking
constexpr double kFadeMs = 500;
constexpr double kEscapeMs = 4500;

class ExitDoorInHouseTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        toMainView();
        // The puzzles that free the strips are solved: they can be selected rather than read.
        for (const char* done : {"BookDone", "FlowerDone", "CardDone"}) set(done, true);
    }
    void reach() {
        if (record().downPressed) tap("Down_btn");
        enterView("f1");
        tap("Clip2/mv10");
    }
    void useOnDoor(int item, const std::string& target) {
        tap("pannals/content/md" + std::to_string(item));
        tap(kDoor + "/" + target);
    }
    void give(int item) {
        std::string error;
        ASSERT_TRUE(h->hooks().give(item, &error)) << error;
        h->wait(kPickupMs);
    }
};

TEST_F(ExitDoorInHouseTest, ThroughTheDoorToTheEscapeScreen) {
    for (int item : {41, 29, 21, 28}) give(item);
    reach();
    useOnDoor(21, "door1");  // the cover opens whatever is selected: nothing is used
    useOnDoor(21, "box1");
    EXPECT_FALSE(M::isTrue(record().PaperHitArr, 6)) << "the book does not open the lock";
    useOnDoor(41, "box1");
    h->wait(kUnlockingMs);
    tap(kDoor + "/open9door");
    for (int item : {29, 21, 28}) {
        useOnDoor(item, "box1");
        h->wait(kFadeMs);
    }
    EXPECT_EQ(record().PaperHitCount, 3);

    homeAndContinue("f1");
    for (int item : {22, 27}) give(item);
    reach();
    ASSERT_EQ(find(kDoor)->currentLabel(), "a4");
    for (int n : {21, 28, 29}) EXPECT_EQ(find(kDoor + "/box1/paper" + std::to_string(n))->alpha(), 1) << n;
    for (int item : {22, 27}) {
        useOnDoor(item, "box1");
        h->wait(kFadeMs);
    }
    tap(kDoor + "/door");
    tap(kDoor + "/open10door");
    const int score = game().score;
    EXPECT_FALSE(shown("Down_btn"));
    EXPECT_FALSE(canTap("menubtn"));
    h->wait(kEscapeMs);
    ASSERT_EQ(label(), "finalpages");
    EXPECT_EQ(game().score, score) << "the clock stopped as the door swung open";
    EXPECT_EQ(find("total_txt")->text(), std::to_string(score));
    EXPECT_TRUE(game().inventory().held().array.empty()) << "every strip was used";
    EXPECT_FALSE(h->stage().inputLocked());
}

}  // namespace
