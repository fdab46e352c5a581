/*
 * Lists the hotspots as a fixed table of views and finishing conditions, built on first use and
 * shared afterwards. buildHotspots() writes the rows, hotspots() keeps the single copy, and
 * hotspot() finds a row by its position through rowNumbered(). The conditions refer to state in
 * MyVar, much of it the same facts that the item pickups record, so a change to one catalogue may
 * need a matching change in the other.
 */
#include "puzzles/framework/catalogue_hotspots.hpp"

#include "puzzles/framework/catalogue_rows.hpp"

namespace lv::catalogue {

namespace {

std::vector<Hotspot> buildHotspots() {
    using M = MyVar;
    // Rows have to stay in number order without gaps, because the lookup goes by position and
    // never reads the number field: hotspot(19) returns the row at index 18, whatever number it
    // carries.
    return {
        {1, "main", {taken(M::nailNum), isSet(M::BoxNumberDone)}},
        {2, "main", {entry(M::CutterTakeArr, 1)}},
        {3, "main", {isSet(M::bottle1_hitted), isSet(M::BlackClue)}},
        {4, "main", {taken(M::colorfillerNum)}},
        {5, "main", {}},  // the junction: always open
        {6, "f1", {entry(M::RemoteTakeArr, 1), entry(M::DiamondTakeArr, 4)}},
        {7, "f1", {entry(M::ScrewdriverTakeArr, 1)}},
        {8, "f1", {entry(M::PaperTakeArr, 4)}},
        {9, "f1", {taken(M::keyholeNum)}},
        {10, "f1", {entry(M::OpenArr, kFrontDoorOpen)}},
        {11, "f2", {entry(M::DiamondTakeArr, 3), entry(M::KeyTakeArr, 1)}},
        {12, "f2", {entry(M::DiamondTakeArr, 1), taken(M::greenroundNum)}},
        {13, "f2", {taken(M::screwNum)}},
        {14, "f2", {entry(M::IconTakeArr, 4), isSet(M::ShapeDone)}},
        {15, "f3", {isSet(M::SprayDone)}},
        {16, "f3", {taken(M::spannerNum)}},
        {17, "f3", {boxFinished(5), boxFinished(6), entry(M::CutterTakeArr, 2)}},
        {18, "f4", {entry(M::OpenArr, 2)}},
        // The ball clue's door shares the close-up with the tile-swap cabinet: both must be behind the player.
        {19, "f4", {isSet(M::BallDone), isSet(M::Swap_Done)}},
        {20, "f4", {entry(M::KeyHitArr, 1)}},
        {21, "f5", {boxFinished(3), boxFinished(4)}},
        {22, "f5", {taken(M::knifeNum)}},
        {23, "f5", {isSet(M::BottleDone), entry(M::DiamondTakeArr, 2)}},
        {24, "f5", {taken(M::powder1Num)}},
        {25, "f5", {entry(M::ScrewdriverTakeArr, 2), taken(M::rodNum)}},
        {26, "f6", {boxFinished(7), boxFinished(8)}},
        {27, "f6", {taken(M::bottle1Num)}},
        {28, "f6", {entry(M::RemoteTakeArr, 2)}},
        {29, "f7", {atLeast(M::CoinTakeCount, 3)}},
        {30, "f7", {entry(M::KeyTakeArr, 2)}},
        {31, "f7", {taken(M::knobNum)}},
        {32, "f7", {taken(M::sprayNum)}},
        {33, "f7", {entry(M::IconTakeArr, 3), taken(M::slide1Num)}},
    };
}

}  // namespace

const std::vector<Hotspot>& hotspots() {
    // Built once on the first call and never changed, so pointers handed out by hotspot() stay
    // valid while the program runs.
    static const std::vector<Hotspot> table = buildHotspots();
    return table;
}

const Hotspot* hotspot(int number) {
    return rowNumbered(hotspots(), number);
}

}  // namespace lv::catalogue
