#include "puzzles/framework/catalogue_hotspots.hpp"

#include "puzzles/framework/catalogue_rows.hpp"

namespace lv::catalogue {

namespace {

std::vector<Hotspot> buildHotspots() {
    return {
        {1, "main", {taken(liveRecord().nailNum), isSet(liveRecord().BoxNumberDone)}},
        {2, "main", {entry(liveRecord().CutterTakeArr, 1)}},
        {3, "main", {isSet(liveRecord().bottle1_hitted), isSet(liveRecord().BlackClue)}},
        {4, "main", {taken(liveRecord().colorfillerNum)}},
        {5, "main", {}},  // the junction: always open
        {6, "f1", {entry(liveRecord().RemoteTakeArr, 1), entry(liveRecord().DiamondTakeArr, 4)}},
        {7, "f1", {entry(liveRecord().ScrewdriverTakeArr, 1)}},
        {8, "f1", {entry(liveRecord().PaperTakeArr, 4)}},
        {9, "f1", {taken(liveRecord().keyholeNum)}},
        {10, "f1", {entry(liveRecord().OpenArr, kFrontDoorOpen)}},
        {11, "f2", {entry(liveRecord().DiamondTakeArr, 3), entry(liveRecord().KeyTakeArr, 1)}},
        {12, "f2", {entry(liveRecord().DiamondTakeArr, 1), taken(liveRecord().greenroundNum)}},
        {13, "f2", {taken(liveRecord().screwNum)}},
        {14, "f2", {entry(liveRecord().IconTakeArr, 4), isSet(liveRecord().ShapeDone)}},
        {15, "f3", {isSet(liveRecord().SprayDone)}},
        {16, "f3", {taken(liveRecord().spannerNum)}},
        {17, "f3", {boxFinished(5), boxFinished(6), entry(liveRecord().CutterTakeArr, 2)}},
        {18, "f4", {entry(liveRecord().OpenArr, 2)}},
        // The ball clue's door shares the close-up with the tile-swap cabinet: both must be behind the player.
        {19, "f4", {isSet(liveRecord().BallDone), isSet(liveRecord().Swap_Done)}},
        {20, "f4", {entry(liveRecord().KeyHitArr, 1)}},
        {21, "f5", {boxFinished(3), boxFinished(4)}},
        {22, "f5", {taken(liveRecord().knifeNum)}},
        {23, "f5", {isSet(liveRecord().BottleDone), entry(liveRecord().DiamondTakeArr, 2)}},
        {24, "f5", {taken(liveRecord().powder1Num)}},
        {25, "f5", {entry(liveRecord().ScrewdriverTakeArr, 2), taken(liveRecord().rodNum)}},
        {26, "f6", {boxFinished(7), boxFinished(8)}},
        {27, "f6", {taken(liveRecord().bottle1Num)}},
        {28, "f6", {entry(liveRecord().RemoteTakeArr, 2)}},
        {29, "f7", {atLeast(liveRecord().CoinTakeCount, 3)}},
        {30, "f7", {entry(liveRecord().KeyTakeArr, 2)}},
        {31, "f7", {taken(liveRecord().knobNum)}},
        {32, "f7", {taken(liveRecord().sprayNum)}},
        {33, "f7", {entry(liveRecord().IconTakeArr, 3), taken(liveRecord().slide1Num)}},
    };
}

}  // namespace

const std::vector<Hotspot>& hotspots() {
    static const std::vector<Hotspot> table = buildHotspots();
    return table;
}

const Hotspot* hotspot(int number) {
    return rowNumbered(hotspots(), number);
}

}  // namespace lv::catalogue
