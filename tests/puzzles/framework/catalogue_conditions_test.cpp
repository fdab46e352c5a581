#include <gtest/gtest.h>

#include <vector>

#include "puzzles/framework/catalogue.hpp"
#include "state/my_var.hpp"

using namespace lv;
using M = MyVar;

namespace {

enum class Ask { Hotspot, Box };

// What one clip records, the question it then asks, the answer, and whether the watched hotspot
// is done afterwards.
struct Step {
    void (*record)();
    Ask ask;
    int number;
    bool answer;
    bool watchedDone;
};

struct Case {
    const char* name;
    int watched;
    std::vector<Step> steps;
};

bool ask(const Step& s) {
    return s.ask == Ask::Hotspot ? catalogue::completeHotspotIfDone(s.number) : catalogue::finishBoxIfDone(s.number);
}

const FlagArr& askedFlags(const Step& s) { return s.ask == Ask::Hotspot ? liveRecord().FrmArr : liveRecord().BoxOpenArr; }

void takeRemote1() { liveRecord().RemoteTakeArr[1] = true; }
void takeDiamond4() { liveRecord().DiamondTakeArr[4] = true; }
void solveKeypad() { liveRecord().BoxNumberDone = true; }
void takeNail() { liveRecord().nailNum = 1; }
void takeBook() { liveRecord().bookNum = 1; }
void takePaper2() { liveRecord().PaperTakeArr[2] = true; }
void takeTap() { liveRecord().tapNum = 1; }
void takeIcon1() { liveRecord().IconTakeCount = 1; }
void takeIcon2() { liveRecord().IconTakeCount = 2; }
void solveColourLock() { liveRecord().ColorDone = true; }
void solveDvdLock() { liveRecord().DvdDone = true; }
void takeCard1() { liveRecord().CardTakeArr[1] = true; }
void takePaper3() { liveRecord().PaperTakeArr[3] = true; }
void takeCutter2() { liveRecord().CutterTakeArr[2] = true; }
void takePaper1() { liveRecord().PaperTakeArr[1] = true; }
void takeBowl() { liveRecord().bowlNum = 1; }
void takeCoin() { ++liveRecord().CoinTakeCount; }
void takeIcon4() { liveRecord().IconTakeArr[4] = true; }
void solveShapeLock() { liveRecord().ShapeDone = true; }
void solveBallLock() { liveRecord().BallDone = true; }
void solveTileSwap() { liveRecord().Swap_Done = true; }

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"item 12 then item 1", 6,
         {{takeDiamond4, Ask::Hotspot, 6, false, false}, {takeRemote1, Ask::Hotspot, 6, true, true}}},
        {"item 1 then item 12", 6,
         {{takeRemote1, Ask::Hotspot, 6, false, false}, {takeDiamond4, Ask::Hotspot, 6, true, true}}},
        {"ball lock then tile swap", 19,
         {{solveBallLock, Ask::Hotspot, 19, false, false}, {solveTileSwap, Ask::Hotspot, 19, true, true}}},
        {"tile swap then ball lock", 19,
         {{solveTileSwap, Ask::Hotspot, 19, false, false}, {solveBallLock, Ask::Hotspot, 19, true, true}}},
        {"keypad then nail", 1,
         {{solveKeypad, Ask::Hotspot, 1, false, false}, {takeNail, Ask::Hotspot, 1, true, true}}},
        {"nail then keypad", 1,
         {{takeNail, Ask::Hotspot, 1, false, false}, {solveKeypad, Ask::Hotspot, 1, true, true}}},
        {"box 8 with the book last, box 7 before", 26,
         {{solveColourLock, Ask::Box, 7, true, false},
          {takeTap, Ask::Box, 8, false, false},
          {takePaper2, Ask::Box, 8, false, false},
          {takeIcon1, Ask::Box, 8, false, false},
          {takeIcon2, Ask::Box, 8, false, false},
          {takeBook, Ask::Box, 8, true, true}}},
        {"box 8 with the tap last, box 7 after", 26,
         {{takeBook, Ask::Box, 8, false, false},
          {takeIcon1, Ask::Box, 8, false, false},
          {takeIcon2, Ask::Box, 8, false, false},
          {takePaper2, Ask::Box, 8, false, false},
          {takeTap, Ask::Box, 8, true, false},
          {solveColourLock, Ask::Box, 7, true, true}}},
        {"box 8 with the second icon last", 26,
         {{takeBook, Ask::Box, 8, false, false},
          {takePaper2, Ask::Box, 8, false, false},
          {takeTap, Ask::Box, 8, false, false},
          {takeIcon1, Ask::Box, 8, false, false},
          {solveColourLock, Ask::Box, 7, true, false},
          {takeIcon2, Ask::Box, 8, true, true}}},
        {"hotspot 17 with cutter2 last", 17,
         {{solveDvdLock, Ask::Box, 5, true, false},
          {takeCard1, Ask::Box, 6, false, false},
          {takePaper3, Ask::Box, 6, true, false},
          {takeCutter2, Ask::Hotspot, 17, true, true}}},
        {"hotspot 17 with cutter2 first and the DVD lock last", 17,
         {{takeCutter2, Ask::Hotspot, 17, false, false},
          {takePaper3, Ask::Box, 6, false, false},
          {takeCard1, Ask::Box, 6, true, false},
          {solveDvdLock, Ask::Box, 5, true, true}}},
        {"hotspot 21 with box 4 first", 21,
         {{takeBowl, Ask::Box, 4, true, false}, {takePaper1, Ask::Box, 3, true, true}}},
        {"hotspot 21 with box 3 first", 21,
         {{takePaper1, Ask::Box, 3, true, false}, {takeBowl, Ask::Box, 4, true, true}}},
        {"icon4 then the shape lock", 14,
         {{takeIcon4, Ask::Hotspot, 14, false, false}, {solveShapeLock, Ask::Hotspot, 14, true, true}}},
        {"the shape lock then icon4", 14,
         {{solveShapeLock, Ask::Hotspot, 14, false, false}, {takeIcon4, Ask::Hotspot, 14, true, true}}},
        {"the third coin", 29,
         {{takeCoin, Ask::Hotspot, 29, false, false},
          {takeCoin, Ask::Hotspot, 29, false, false},
          {takeCoin, Ask::Hotspot, 29, true, true}}},
    };
    return all;
}

}  // namespace

TEST(CatalogueConditions, AMultiPartConditionCompletesAtItsLastPartInAnyOrder) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        M::reset_fun();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            const Step& s = c.steps[i];
            s.record();
            EXPECT_EQ(ask(s), s.answer);
            EXPECT_EQ(askedFlags(s)[static_cast<std::size_t>(s.number)], s.answer);
            EXPECT_EQ(liveRecord().FrmArr[static_cast<std::size_t>(c.watched)], s.watchedDone);
        }
    }
    M::reset_fun();
}

TEST(CatalogueConditions, AnAnswerWritesOnlyItsOwnFlag) {
    M::reset_fun();
    liveRecord().DvdDone = true;
    liveRecord().CutterTakeArr[2] = true;
    liveRecord().CardTakeArr[1] = liveRecord().PaperTakeArr[3] = true;
    ASSERT_TRUE(catalogue::finishBoxIfDone(6));
    FlagArr frm(34, false), boxes(11, false);
    boxes[6] = true;
    EXPECT_EQ(liveRecord().FrmArr, frm);  // box 5 is not finished yet, so hotspot 17 waits
    EXPECT_EQ(liveRecord().BoxOpenArr, boxes);
    ASSERT_TRUE(catalogue::finishBoxIfDone(5));
    frm[17] = true;
    boxes[5] = true;
    EXPECT_EQ(liveRecord().FrmArr, frm);
    EXPECT_EQ(liveRecord().BoxOpenArr, boxes);
    M::reset_fun();
}

TEST(CatalogueConditions, TheJunctionAndNumbersOutsideTheTablesNeverComplete) {
    M::reset_fun();
    for (FlagArr* arr : {&liveRecord().FrmArr, &liveRecord().BoxOpenArr, &liveRecord().OpenArr})
        for (std::size_t i = 1; i < arr->size(); ++i) (*arr)[i] = true;
    liveRecord().FrmArr[5] = false;
    liveRecord().Line_Done = liveRecord().LineDone = true;
    liveRecord().RemoteHitArr[1] = true;
    EXPECT_FALSE(catalogue::completeHotspotIfDone(5));
    EXPECT_FALSE(liveRecord().FrmArr[5]);
    for (int n : {0, -1, 34, 1000}) {
        EXPECT_FALSE(catalogue::completeHotspotIfDone(n)) << n;
        EXPECT_FALSE(catalogue::finishBoxIfDone(n)) << n;
    }
    liveRecord().BoxOpenArr[9] = liveRecord().BoxOpenArr[10] = false;
    EXPECT_FALSE(catalogue::finishBoxIfDone(9));
    EXPECT_FALSE(catalogue::finishBoxIfDone(10));
    EXPECT_FALSE(liveRecord().BoxOpenArr[9]);
    EXPECT_FALSE(liveRecord().BoxOpenArr[10]);
    EXPECT_EQ(liveRecord().FrmArr.size(), 34u);
    M::reset_fun();
}

TEST(CatalogueConditions, AFlagArrayTooShortIsNeitherGrownNorReportedDone) {
    M::reset_fun();
    liveRecord().spannerNum = 1;
    liveRecord().FrmArr.resize(10);
    EXPECT_FALSE(catalogue::completeHotspotIfDone(16));
    EXPECT_EQ(liveRecord().FrmArr.size(), 10u);
    liveRecord().ColorDone = true;
    liveRecord().BoxOpenArr.resize(5);
    EXPECT_FALSE(catalogue::finishBoxIfDone(7));
    EXPECT_EQ(liveRecord().BoxOpenArr.size(), 5u);
    M::reset_fun();
}
