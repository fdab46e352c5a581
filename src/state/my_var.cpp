#include "state/my_var.hpp"

namespace lv {

namespace {
// A flag array of `entries` flags, all "false", after the unused "" at index 0.
FlagArr flags(int entries) {
    FlagArr a(static_cast<std::size_t>(entries) + 1, "false");
    a[0] = "";
    return a;
}
}  // namespace

bool MyVar::isTrue(const FlagArr& arr, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < arr.size() && arr[static_cast<std::size_t>(index)] == "true";
}

void MyVar::reset_fun() {
    FrmArr = flags(33);
    RemoteTakeArr = flags(2);
    RemoteHitArr = flags(2);
    SpannerHitArr = flags(2);
    CutterTakeArr = flags(2);
    ScrewdriverTakeArr = flags(2);
    ScrewdriverHitArr = flags(3);
    PaperTakeArr = flags(5);
    PaperHitArr = flags(6);
    CardTakeArr = flags(1);
    DiamondTakeArr = flags(4);
    DiamondHitArr = flags(4);
    DiamondFixArr = flags(3);
    CoinTakeArr = flags(3);
    CoinHitArr = flags(3);
    KeyTakeArr = flags(2);
    KeyHitArr = flags(2);
    IconTakeArr = flags(4);
    IconHitArr = flags(4);
    KnifeHitArr = flags(9);
    OpenArr = flags(10);
    BoxOpenArr = flags(10);

    PaperArr = {0, 21, 22, 27, 28, 29};
    DiamondArr = {0, 8, 10, 11, 12};
    CoinArr = {0, 32, 33, 34};

    for (int* n : {&spannerNum, &keyholeNum, &nailNum, &bowlNum, &powder1Num, &sprayNum, &bookNum, &slide1Num,
                   &rodNum, &screwNum, &bottle1Num, &knobNum, &tapNum, &knifeNum, &colorfillerNum, &greenroundNum,
                   &DiamondCount, &DiamondHitCount, &CoinTakeCount, &KnifeHitCount, &IconCount, &IconTakeCount,
                   &IconHitCount, &PaperCount, &PaperHitCount, &TopCount, &lastFrame})
        *n = 0;
    cframe = 1;
    for (bool* b : {&ShapeClue, &ShapeDone, &BottleClue, &BottleDone, &BoxNumberClue, &BoxNumberDone, &DvdClue,
                    &DvdDone, &SprayClue, &SprayDone, &BookClue, &BookDone, &CardClue, &CardDone, &FlowerClue1,
                    &FlowerClue2, &FlowerClue3, &FlowerDone, &BlackClue, &BlackDone, &ColorClue, &ColorDone,
                    &BallClue, &BallDone, &MatchDone, &Match_Done, &MatchShapeDone, &MoveDone, &DiamondFixDone,
                    &DragDone, &CalculateDone, &RotateDone, &ImageDone, &SwapDone, &Swap_Done, &LineDone,
                    &Line_Done, &cutter1_hitted, &keyhole_hitted, &bowl_hitted, &spray_hitted, &bottle1_hitted,
                    &knob_hitted, &tap_hitted, &colorfiller_hitted, &nail_hitted, &slide1_hitted, &rod_hitted,
                    &screw_hitted, &greenround_hitted, &downPressed, &NextbtnPressed, &monopen, &monVal,
                    &Hint_clicked, &screenDismiss, &yes_Clicked, &no_Clicked})
        *b = false;
}

}  // namespace lv
