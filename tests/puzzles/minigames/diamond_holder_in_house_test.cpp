// The diamond holder in the hall cabinet, played as drawn: the four diamonds from the bar, then all
// twelve pieces steered round the posts onto their outlines, the box standing open with its clue on
// a new visit and in a continued game.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/stage.hpp"
#include "puzzles/minigames/diamond_holder_clip.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
const std::string kCabinet = "Clip1/mv1";
const std::string kBox = kCabinet + "/dd/box2";
// Down under the first post, up over the second, and so on: the way from the tray to the board.
const std::vector<Point> kRound = {{275, 355}, {275, 110}, {385, 110}, {385, 355}, {495, 355}, {495, 110}};
constexpr double kStep = 6;          // units a finger moves per frame
constexpr double kCatchUpMs = 300;   // held still at each bend, for the piece to come after it

class DiamondHolderInHouseTest : public GameTest {
protected:
    void openCabinet() {
        openHotspot("main", kCabinet);
    }
    Point placeOf(const std::string& child) { return find(kBox + "/" + child)->localToGlobal({0, 0}); }
    void glide(Point& p, Point to) {
        while (p.x != to.x || p.y != to.y) {
            auto toward = [](double from, double goal) {
                return goal > from ? std::min(goal, from + kStep) : std::max(goal, from - kStep);
            };
            p = {toward(p.x, to.x), toward(p.y, to.y)};
            h->move(p);
            h->wait(Stage::kFrameMs);
        }
        h->wait(kCatchUpMs);
    }
    // Piece n from the tray, down its column, round the posts, along the top of the board and down
    // onto its own outline.
    void steer(int n) {
        Point p = placeOf("m" + std::to_string(n));
        const Point goal = placeOf("n" + std::to_string(n));
        std::vector<Point> way = {{p.x, 355}};
        way.insert(way.end(), kRound.begin(), kRound.end());
        way.push_back({goal.x, kRound.back().y});
        way.push_back(goal);
        h->press(p);
        for (Point bend : way) glide(p, bend);
        h->release(p);
        h->wait(50);
    }
};

TEST_F(DiamondHolderInHouseTest, DiamondsThenTwelvePiecesSolveItAndItStaysOpenWithTheClue) {
    toMainView();
    std::string error;
    for (int item : {8, 10, 11, 12}) ASSERT_TRUE(h->hooks().give(item, &error)) << error;
    openCabinet();
    tap(kBox);
    EXPECT_FALSE(shown("Down_btn"));
    for (int item : {12, 8, 11, 10}) {
        tap("**/md" + std::to_string(item));
        tap(kBox + "/box1");
        h->wait(500);
    }
    ASSERT_EQ(find(kBox)->currentLabel(), "a3");

    for (int stage = 1; stage <= DiamondHolderClip::kStages; ++stage) {
        for (int n = (stage - 1) * 4 + 1; n <= stage * 4; ++n) {
            steer(n);
            EXPECT_FALSE(find(kBox + "/m" + std::to_string(n))->visible()) << "piece " << n << " reached its outline";
        }
        h->wait(600);
        EXPECT_TRUE(M::isTrue(record().DiamondFixArr, stage));
    }
    h->wait(300);
    ASSERT_TRUE(record().DiamondFixDone);
    EXPECT_TRUE(M::isTrue(record().BoxOpenArr, 2));
    EXPECT_TRUE(record().BoxNumberClue);
    EXPECT_EQ(find(kBox)->currentLabel(), "a4") << "standing open in the cabinet";
    EXPECT_FALSE(h->stage().inputLocked());
    EXPECT_TRUE(shown("Down_btn"));
    EXPECT_TRUE(canTap(kCabinet + "/dd/box1")) << "the conveyor box opens without leaving first";
    EXPECT_FALSE(canTap(kBox));

    openCabinet();
    EXPECT_EQ(find(kBox)->currentLabel(), "a4") << "a new visit";
    homeAndContinue("main");
    if (!find(kBox)) tap(kCabinet);
    EXPECT_EQ(find(kBox)->currentLabel(), "a4") << "a continued game";
    EXPECT_TRUE(record().BoxNumberClue);
}

}  // namespace
