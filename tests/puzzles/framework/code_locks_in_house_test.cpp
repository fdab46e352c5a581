// Every code lock placed in the house, played from a new game the way a player reaches it: open the
// close-up (and its box), set the answer before the clue is seen and after, then leave, come back
// and continue a saved game before taking what it gave.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/stage.hpp"
#include "state/views.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

constexpr double kOpeningMs = 2000;  // the pause and any played opening
constexpr double kTurnMs = 250;      // a colour dial's turn, to its rest

struct Press {
    std::string control;
    int times;
};

struct PlacedCode {
    const char* name;
    int hotspot;
    std::string lock;                  // below the hotspot clip
    std::vector<std::string> opening;  // taps below the hotspot clip before the lock shows (a box)
    std::vector<std::string> doors;    // below the lock, ahead of the code
    std::vector<Press> code;
    double settleMs;                   // after each press
    bool MyVar::*clue;
    bool MyVar::*solved;
    std::vector<std::string> then;     // doors between the solving and the reward
    const char* shows;                 // the lock's label once solved and those doors are open
    std::vector<std::pair<std::string, int>> pickups;
    std::vector<std::string> leave;    // down buttons out of the close-up
    // What the clue's own place records when it shows the clue, so a continued game can still be won.
    std::vector<std::pair<const char*, nlohmann::json>> clueSeenWith{};
};

void PrintTo(const PlacedCode& c, std::ostream* os) { *os << c.name; }

std::vector<Press> dials(const std::vector<int>& taps) {
    std::vector<Press> out;
    for (std::size_t i = 0; i < taps.size(); ++i) out.push_back({"d" + std::to_string(i + 1), taps[i]});
    return out;
}
std::vector<Press> keys(const std::vector<int>& order) {
    std::vector<Press> out;
    for (int k : order) out.push_back({"c" + std::to_string(k), 1});
    return out;
}

const std::vector<std::string> kFromBox = {"**/Down_btn1", "Down_btn"};

std::vector<PlacedCode> placedCodes() {
    return {
        {"FlowerLock", 27, "content", {}, {}, dials({7, 4, 6}), 0, &MyVar::FlowerClue1, &MyVar::FlowerDone, {}, "a2",
         {{"bottle1", 30}}, {"Down_btn"}},
        {"ShapeLock", 6, "content", {}, {}, dials({5, 6, 8}), 0, &MyVar::ShapeClue, &MyVar::ShapeDone, {}, "a2",
         {{"remote1", 1}, {"diamond4", 12}}, {"Down_btn"}},
        {"DvdLock", 7, "content", {}, {}, dials({8, 2, 4, 7}), 0, &MyVar::DvdClue, &MyVar::DvdDone, {}, "a2",
         {{"screwdriver1", 17}}, {"Down_btn"}, {{"RemoteHitArr[2]", "true"}, {"OpenArr[3]", "true"}}},
        {"CardLock", 8, "content", {}, {"door"}, dials({7, 6, 1, 8, 9}), 0, &MyVar::CardClue, &MyVar::CardDone,
         {"door1", "door2"}, "a5", {{"paper4", 29}}, {"Down_btn"}},
        {"ColourLock", 12, "content", {}, {}, dials({5, 6, 3}), kTurnMs, &MyVar::ColorClue, &MyVar::ColorDone, {}, "a2",
         {{"greenround", 39}}, {"Down_btn"}, {{"colorfiller_hitted", true}}},
        {"BlackKeypad", 31, "content", {}, {}, keys({2, 1}), 0, &MyVar::BlackClue, &MyVar::BlackDone, {}, "a2",
         {{"knob", 31}}, {"Down_btn"}},
        {"NumberKeypad", 21, "dd/box4", {"dd/box4"}, {"door1"}, keys({8, 5, 4, 1, 9}), 0, &MyVar::BoxNumberClue,
         &MyVar::BoxNumberDone, {}, "a4", {{"bowl", 14}}, kFromBox},
        {"BallLock", 26, "dd/box8/ballLock", {"dd/box8"}, {"door1"}, dials({3, 4, 7}), 0, &MyVar::BallClue, &MyVar::BallDone,
         {}, "a4", {{"icon1", 40}, {"icon2", 40}}, kFromBox},
        {"SprayLock", 26, "dd/box8/sprayLock", {"dd/box8"}, {"door1"}, dials({4, 6, 5}), 0, &MyVar::SprayClue,
         &MyVar::SprayDone, {}, "a4", {{"book", 21}, {"paper2", 22}}, kFromBox, {{"spray_hitted", true}}},
    };
}

class CodeLocksInHouseTest : public GameTest, public ::testing::WithParamInterface<PlacedCode> {
protected:
    const PlacedCode& c = GetParam();
    const ViewInfo& view = *viewOfHotspot(c.hotspot);

    std::string hotspot() const { return "Clip" + std::to_string(view.index) + "/mv" + std::to_string(c.hotspot); }
    std::string lock() const { return hotspot() + "/" + c.lock; }
    std::string in(const std::string& child) const { return lock() + "/" + child; }

    void seeClue() {
        record().*c.clue = true;
        if (c.clue == &MyVar::FlowerClue1) record().FlowerClue2 = record().FlowerClue3 = true;
        for (const auto& [key, value] : c.clueSeenWith) set(key, value);
    }
    // Into the view afresh, into the close-up and its box, past the doors.
    void reach() {
        // A continued game opens the close-up again, with its boxes shut.
        if (record().downPressed)
            for (const std::string& b : c.leave)
                if (shown(b)) tap(b);
        enterView(std::string(view.label));
        tap(hotspot());
        for (const std::string& o : c.opening) tap(hotspot() + "/" + o);
    }
    void enter() {
        for (const std::string& d : c.doors) tap(in(d));
        for (const Press& p : c.code)
            for (int t = 0; t < p.times && !(record().*c.solved); ++t) {
                tap(in(p.control));
                h->wait(c.settleMs);
            }
    }
};

TEST_P(CodeLocksInHouseTest, OpensOnlyAfterItsClueAndKeepsWhatItGave) {
    toMainView();
    reach();
    enter();
    EXPECT_FALSE(record().*c.solved) << "the clue has not been seen";

    seeClue();
    reach();
    enter();
    ASSERT_TRUE(record().*c.solved);
    h->wait(kOpeningMs);
    EXPECT_FALSE(h->stage().inputLocked());
    for (const std::string& d : c.then) tap(in(d));
    EXPECT_EQ(find(lock())->currentLabel(), c.shows);

    homeAndContinue(std::string(view.label));
    reach();
    for (const std::string& d : c.then) tap(in(d));
    EXPECT_EQ(find(lock())->currentLabel(), c.shows) << "continued";
    for (const auto& [pickup, item] : c.pickups) {
        tap(in(pickup));
        h->wait(kPickupMs);
        ASSERT_FALSE(game().inventory().held().array.empty());
        EXPECT_EQ(game().inventory().held().array.front(), item);
        EXPECT_FALSE(shown(in(pickup)));
    }
}

// The locks of numbered dials: not the keypads, nor the colour lock, whose dials go round.
std::vector<PlacedCode> numberedDialLocks() {
    std::vector<PlacedCode> out;
    for (const PlacedCode& c : placedCodes())
        if (c.solved != &MyVar::ColorDone && c.code.front().control[0] == 'd') out.push_back(c);
    return out;
}

class DialEndStopInHouseTest : public CodeLocksInHouseTest {};

// A numbered dial turns no further than its last numeral, and shows it: its end stop appears there
// and only there, and stays under further taps.
TEST_P(DialEndStopInHouseTest, ADialAtItsLastNumeralShowsItsEndStop) {
    toMainView();
    reach();
    for (const std::string& d : c.doors) tap(in(d));
    for (const Press& p : c.code) {
        SCOPED_TRACE(p.control);
        Clip* dial = find(in(p.control));
        ASSERT_TRUE(dial);
        const int last = dial->totalFrames();
        for (int taps = 0; taps <= last; ++taps) {
            EXPECT_EQ(shown(in(p.control + "/stop")), dial->currentFrame() == last) << "on " << dial->currentFrame();
            tap(in(p.control));
        }
        EXPECT_EQ(dial->currentFrame(), last);
        EXPECT_TRUE(shown(in(p.control + "/stop")));
    }
}

INSTANTIATE_TEST_SUITE_P(Placed, CodeLocksInHouseTest, ::testing::ValuesIn(placedCodes()),
                         [](const ::testing::TestParamInfo<PlacedCode>& i) { return std::string(i.param.name); });
INSTANTIATE_TEST_SUITE_P(Placed, DialEndStopInHouseTest, ::testing::ValuesIn(numberedDialLocks()),
                         [](const ::testing::TestParamInfo<PlacedCode>& i) { return std::string(i.param.name); });

}  // namespace
