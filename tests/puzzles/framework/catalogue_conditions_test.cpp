/*
 * Replays short runs of writes to a fresh MyVar and checks, after each write, what the catalogue
 * answers and which flags that answer leaves behind. Each row of cases() pairs a recording
 * function with the question asked right after it, and one record is carried through the row, so
 * the order of its steps is what is under test. The remaining tests set fields by hand to pin down
 * which flags an answer may write, which numbers get no answer, and what happens when a flag array
 * is too short.
 */
#include <gtest/gtest.h>

#include <vector>

#include "puzzles/framework/catalogue.hpp"
#include "state/my_var.hpp"

using namespace lv;

namespace {

enum class Ask { Hotspot, Box };

// What one clip records, the question it then asks, the answer, and whether the watched hotspot
// is done afterwards.
struct Step {
    void (*record)(MyVar&);
    Ask ask;
    int number;
    bool answer;
    bool watchedDone;
};

// The watched number is an index into FrmArr and is checked after every step, even when the step
// asks about a box. That shows a finished box passing its result on: in the box 8 rows hotspot 26
// turns done only when boxes 7 and 8 are both finished.
struct Case {
    const char* name;
    int watched;
    std::vector<Step> steps;
};

// Asking is not a plain read: a true answer also writes the flag, and finishing a box can complete
// its hotspot in the same call.
bool ask(const Step& s, MyVar& r) {
    return s.ask == Ask::Hotspot ? catalogue::completeHotspotIfDone(s.number, r) : catalogue::finishBoxIfDone(s.number, r);
}

// Both arrays are indexed by the number itself, with no shift by one. The reference points into r
// and lives no longer than r does.
const FlagArr& askedFlags(const Step& s, const MyVar& r) { return s.ask == Ask::Hotspot ? r.FrmArr : r.BoxOpenArr; }

void takeRemote1(MyVar& r) { r.RemoteTakeArr[1] = true; }
void takeDiamond4(MyVar& r) { r.DiamondTakeArr[4] = true; }
void solveKeypad(MyVar& r) { r.BoxNumberDone = true; }
void takeNail(MyVar& r) { r.nailNum = 1; }
void takeBook(MyVar& r) { r.bookNum = 1; }
void takePaper2(MyVar& r) { r.PaperTakeArr[2] = true; }
void takeTap(MyVar& r) { r.tapNum = 1; }
// The two icon steps set the count outright instead of raising it, so a row has to place this one
// before takeIcon2 or the count would fall back from 2 to 1.
void takeIcon1(MyVar& r) { r.IconTakeCount = 1; }
void takeIcon2(MyVar& r) { r.IconTakeCount = 2; }
void solveColourLock(MyVar& r) { r.ColorDone = true; }
void solveDvdLock(MyVar& r) { r.DvdDone = true; }
void takeCard1(MyVar& r) { r.CardTakeArr[1] = true; }
void takePaper3(MyVar& r) { r.PaperTakeArr[3] = true; }
void takeCutter2(MyVar& r) { r.CutterTakeArr[2] = true; }
void takePaper1(MyVar& r) { r.PaperTakeArr[1] = true; }
void takeBowl(MyVar& r) { r.bowlNum = 1; }
// This one raises the count, so the same function can stand in three steps running; hotspot 29 is
// expected to answer true at the third.
void takeCoin(MyVar& r) { ++r.CoinTakeCount; }
void takeIcon4(MyVar& r) { r.IconTakeArr[4] = true; }
void solveShapeLock(MyVar& r) { r.ShapeDone = true; }
void solveBallLock(MyVar& r) { r.BallDone = true; }
void solveTileSwap(MyVar& r) { r.Swap_Done = true; }

// Most conditions appear in rows with their parts in different orders, so a part that counted only
// when recorded last would be caught. Box 8 has the most parts: book, tap, paper 2 and both icons.
// With the other three recorded and one icon taken it still answers false, and the second icon
// turns it true.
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
        // A new record for each row; facts left from the row before would complete a condition too
        // early.
        MyVar r;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            const Step& s = c.steps[i];
            s.record(r);
            // The question must come before the two flag checks, because asking is what writes the
            // flags they read.
            EXPECT_EQ(ask(s, r), s.answer);
            EXPECT_EQ(askedFlags(s, r)[static_cast<std::size_t>(s.number)], s.answer);
            EXPECT_EQ(r.FrmArr[static_cast<std::size_t>(c.watched)], s.watchedDone);
        }
    }
}

TEST(CatalogueConditions, AnAnswerWritesOnlyItsOwnFlag) {
    MyVar r;
    r.DvdDone = true;
    r.CutterTakeArr[2] = true;
    r.CardTakeArr[1] = r.PaperTakeArr[3] = true;
    ASSERT_TRUE(catalogue::finishBoxIfDone(6, r));
    // Whole arrays are compared, so a stray write to any entry fails the test. The sizes have to
    // match a new record's, 34 and 11.
    FlagArr frm(34, false), boxes(11, false);
    boxes[6] = true;
    EXPECT_EQ(r.FrmArr, frm);  // box 5 is not finished yet, so hotspot 17 waits
    EXPECT_EQ(r.BoxOpenArr, boxes);
    // DvdDone has been set since the start, yet box 5 was not marked until it is asked here. Its
    // finishing then finds cutter2 and box 6 in place and completes hotspot 17 too.
    ASSERT_TRUE(catalogue::finishBoxIfDone(5, r));
    frm[17] = true;
    boxes[5] = true;
    EXPECT_EQ(r.FrmArr, frm);
    EXPECT_EQ(r.BoxOpenArr, boxes);
}

TEST(CatalogueConditions, TheJunctionAndNumbersOutsideTheTablesNeverComplete) {
    MyVar r;
    for (FlagArr* arr : {&r.FrmArr, &r.BoxOpenArr, &r.OpenArr})
        for (std::size_t i = 1; i < arr->size(); ++i) (*arr)[i] = true;
    // Cleared again after the loop above, so that a write by the call below would show.
    r.FrmArr[5] = false;
    r.Line_Done = r.LineDone = true;
    r.RemoteHitArr[1] = true;
    EXPECT_FALSE(catalogue::completeHotspotIfDone(5, r));
    EXPECT_FALSE(r.FrmArr[5]);
    // Valid hotspot numbers end at 33, so 34 is the first one past the array; 0 has an entry in
    // both arrays but stands for nothing.
    for (int n : {0, -1, 34, 1000}) {
        EXPECT_FALSE(catalogue::completeHotspotIfDone(n, r)) << n;
        EXPECT_FALSE(catalogue::finishBoxIfDone(n, r)) << n;
    }
    // Entries 9 and 10 exist in BoxOpenArr, so here the array's length cannot be what refuses
    // them.
    r.BoxOpenArr[9] = r.BoxOpenArr[10] = false;
    EXPECT_FALSE(catalogue::finishBoxIfDone(9, r));
    EXPECT_FALSE(catalogue::finishBoxIfDone(10, r));
    EXPECT_FALSE(r.BoxOpenArr[9]);
    EXPECT_FALSE(r.BoxOpenArr[10]);
    EXPECT_EQ(r.FrmArr.size(), 34u);
}

TEST(CatalogueConditions, AFlagArrayTooShortIsNeitherGrownNorReportedDone) {
    MyVar r;
    r.spannerNum = 1;
    r.FrmArr.resize(10);
    EXPECT_FALSE(catalogue::completeHotspotIfDone(16, r));
    EXPECT_EQ(r.FrmArr.size(), 10u);
    r.ColorDone = true;
    // Five entries end at index 4, so box 7 has nowhere to be marked. ColorDone alone finishes box
    // 7 in a full-sized record, as the rows above show, so the false answer comes from the short
    // array.
    r.BoxOpenArr.resize(5);
    EXPECT_FALSE(catalogue::finishBoxIfDone(7, r));
    EXPECT_EQ(r.BoxOpenArr.size(), 5u);
}
