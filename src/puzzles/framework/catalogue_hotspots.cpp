/*
 * Ties each hotspot number to its view and to the facts that finish it. The rows are built once,
 * kept for the rest of the program and found again by position. They hold references to record
 * fields, not results, so a condition is judged afresh against whatever record catalogue::holds is
 * given.
 */
#include "puzzles/framework/catalogue_hotspots.hpp"

#include "puzzles/framework/catalogue_rows.hpp"

namespace lv::catalogue {

namespace {

// Row n must stay at position n - 1, because the lookup goes by position and does not compare
// `number`. The facts of one row must hold together: hotspot 29 asks for a CoinTakeCount of 3 or
// more, so two coins leave it unfinished. The empty list of hotspot 5 makes holds() return false.
std::vector<Hotspot> buildHotspots() {
    return {
        {1, "main", {taken(&MyVar::nailNum), isSet(&MyVar::BoxNumberDone)}},
        {2, "main", {entry(&MyVar::CutterTakeArr, 1)}},
        {3, "main", {isSet(&MyVar::bottle1_hitted), isSet(&MyVar::BlackClue)}},
        {4, "main", {taken(&MyVar::colorfillerNum)}},
        {5, "main", {}},  // the junction: always open
        {6, "f1", {entry(&MyVar::RemoteTakeArr, 1), entry(&MyVar::DiamondTakeArr, 4)}},
        {7, "f1", {entry(&MyVar::ScrewdriverTakeArr, 1)}},
        {8, "f1", {entry(&MyVar::PaperTakeArr, 4)}},
        {9, "f1", {taken(&MyVar::keyholeNum)}},
        {10, "f1", {entry(&MyVar::OpenArr, kFrontDoorOpen)}},
        {11, "f2", {entry(&MyVar::DiamondTakeArr, 3), entry(&MyVar::KeyTakeArr, 1)}},
        {12, "f2", {entry(&MyVar::DiamondTakeArr, 1), taken(&MyVar::greenroundNum)}},
        {13, "f2", {taken(&MyVar::screwNum)}},
        {14, "f2", {entry(&MyVar::IconTakeArr, 4), isSet(&MyVar::ShapeDone)}},
        {15, "f3", {isSet(&MyVar::SprayDone)}},
        {16, "f3", {taken(&MyVar::spannerNum)}},
        {17, "f3", {boxFinished(5), boxFinished(6), entry(&MyVar::CutterTakeArr, 2)}},
        {18, "f4", {entry(&MyVar::OpenArr, 2)}},
        // The ball clue's door shares the close-up with the tile-swap cabinet: both must be behind the player.
        {19, "f4", {isSet(&MyVar::BallDone), isSet(&MyVar::Swap_Done)}},
        {20, "f4", {entry(&MyVar::KeyHitArr, 1)}},
        {21, "f5", {boxFinished(3), boxFinished(4)}},
        {22, "f5", {taken(&MyVar::knifeNum)}},
        {23, "f5", {isSet(&MyVar::BottleDone), entry(&MyVar::DiamondTakeArr, 2)}},
        {24, "f5", {taken(&MyVar::powder1Num)}},
        {25, "f5", {entry(&MyVar::ScrewdriverTakeArr, 2), taken(&MyVar::rodNum)}},
        {26, "f6", {boxFinished(7), boxFinished(8)}},
        {27, "f6", {taken(&MyVar::bottle1Num)}},
        {28, "f6", {entry(&MyVar::RemoteTakeArr, 2)}},
        {29, "f7", {atLeast(&MyVar::CoinTakeCount, 3)}},
        {30, "f7", {entry(&MyVar::KeyTakeArr, 2)}},
        {31, "f7", {taken(&MyVar::knobNum)}},
        {32, "f7", {taken(&MyVar::sprayNum)}},
        {33, "f7", {entry(&MyVar::IconTakeArr, 3), taken(&MyVar::slide1Num)}},
    };
}

}  // namespace

const std::vector<Hotspot>& hotspots() {
    // Built on the first call and not changed afterwards, so pointers handed out by hotspot() stay
    // valid.
    static const std::vector<Hotspot> table = buildHotspots();
    return table;
}

// 1 gives the first row and 33 the last; 0 and 34 give null, so callers must test the result.
const Hotspot* hotspot(int number) {
    return rowNumbered(hotspots(), number);
}

}  // namespace lv::catalogue
