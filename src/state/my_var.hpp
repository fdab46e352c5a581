#pragma once
// The progress record: everything the game knows of the player's progress through the house.
// The runtime owns the one record of a game; each part is handed it, or what it needs of it, by
// reference, and the tables that name its fields do so by member (state/record_field).
#include <vector>

namespace lv {

using FlagArr = std::vector<bool>;  // index 0 unused, then one flag per entry ("true"/"false" in the store)
using ItemTable = std::vector<int>;        // 0 (stored as the empty text) at index 0, then item numbers

// The item tables a record holds, the same in every game: the paper strips, the diamonds, the coins.
inline const ItemTable kPaperItems{0, 21, 22, 27, 28, 29};
inline const ItemTable kDiamondItems{0, 8, 10, 11, 12};
inline const ItemTable kCoinItems{0, 32, 33, 34};

// The entries of OpenArr the rooms read. FrmArr is read by hotspot number.
inline constexpr int kTowerUnitSwitched = 1;  // the way up and back through the junction is open
inline constexpr int kFrontDoorOpen = 10;     // the game is won: Continue leads to the escape screen

struct MyVar {
    // Flag arrays
    FlagArr FrmArr, RemoteTakeArr, RemoteHitArr, SpannerHitArr, CutterTakeArr, ScrewdriverTakeArr,
        ScrewdriverHitArr, PaperTakeArr, PaperHitArr, CardTakeArr, DiamondTakeArr, DiamondHitArr, DiamondFixArr,
        CoinTakeArr, CoinHitArr, KeyTakeArr, KeyHitArr, IconTakeArr, IconHitArr, KnifeHitArr, OpenArr, BoxOpenArr;
    // Item-number tables (constant)
    ItemTable PaperArr, DiamondArr, CoinArr;
    // Taken flags of single pickups
    int spannerNum, keyholeNum, nailNum, bowlNum, powder1Num, sprayNum, bookNum, slide1Num, rodNum,
        screwNum, bottle1Num, knobNum, tapNum, knifeNum, colorfillerNum, greenroundNum;
    // Counters
    int DiamondCount, DiamondHitCount, CoinTakeCount, KnifeHitCount, IconCount, IconTakeCount,
        IconHitCount, PaperCount, PaperHitCount;
    // Clue and puzzle flags. Three pairs differ only by an underscore, the second one step after the
    // first: LineDone, the dot-line puzzle solved / Line_Done, the junction has opened on it (its door
    // and the ways beyond); MatchDone, the flower pairs all matched / Match_Done, the cabinet opened
    // for good (visits open on the spanner); SwapDone, the tile-swap cabinet's first board solved /
    // Swap_Done, its second, the cabinet solved. Both of each are saved.
    bool ShapeClue, ShapeDone, BottleClue, BottleDone, BoxNumberClue, BoxNumberDone, DvdClue, DvdDone,
        SprayClue, SprayDone, BookClue, BookDone, CardClue, CardDone, FlowerClue1, FlowerClue2, FlowerClue3,
        FlowerDone, BlackClue, BlackDone, ColorClue, ColorDone, BallClue, BallDone, MatchDone, Match_Done,
        MatchShapeDone, MoveDone, DiamondFixDone, DragDone, CalculateDone, RotateDone, ImageDone, SwapDone,
        Swap_Done, LineDone, Line_Done;
    // Use flags of single items
    bool cutter1_hitted, keyhole_hitted, bowl_hitted, spray_hitted, bottle1_hitted, knob_hitted,
        tap_hitted, colorfiller_hitted, nail_hitted, slide1_hitted, rod_hitted, screw_hitted, greenround_hitted;
    // View and close-up state
    bool downPressed;
    int TopCount;
    int cframe;
    int lastFrame;
    bool NextbtnPressed;
    // Service flags (never stored)
    bool monopen, monVal, Hint_clicked, screenDismiss, yes_Clicked, no_Clicked;

    // A new game's record.
    MyVar() { reset_fun(); }

    // Every field back to its start value, the saved ones as the table of save keys gives them;
    // lists are replaced by new lists.
    void reset_fun();
    // A flag entry; an index outside the array reads as not set.
    static bool isTrue(const FlagArr& arr, int index);
    // Sets or clears a flag entry; an index outside the array changes nothing.
    static void setFlag(FlagArr& arr, int index, bool on);
};

}  // namespace lv
