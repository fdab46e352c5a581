/*
 * Keeps the boxes as rows of one constant table, looked up by number; each row ties a box to its
 * hotspot, its clips and the facts that finish it.
 */
#include "puzzles/framework/catalogue_boxes.hpp"

#include "puzzles/framework/catalogue_rows.hpp"

namespace lv::catalogue {

namespace {

std::vector<Box> buildBoxes() {
    // Box 6, for instance, belongs to hotspot 17 and needs both CardTakeArr entry 1 and
    // PaperTakeArr entry 3.
    return {
        {1, 1, "Symbol1copy_59", "sgsfgfg_88", {isSet(&MyVar::MoveDone)}},
        {2, 1, "Symbol1copy_59", "ffhfhfcopy_62", {isSet(&MyVar::DiamondFixDone)}},
        {3, 21, "Symbol18_495", "Symbol69copy_497", {entry(&MyVar::PaperTakeArr, 1)}},
        {4, 21, "Symbol18_495", "Symbol68_510", {taken(&MyVar::bowlNum)}},
        {5, 17, "Symbol61_433", "Symbol63_437", {isSet(&MyVar::DvdDone)}},
        {6, 17, "Symbol61_433", "Symbol64_441", {entry(&MyVar::CardTakeArr, 1), entry(&MyVar::PaperTakeArr, 3)}},
        {7, 26, "Symbol23_577", "Symbol94_579", {isSet(&MyVar::ColorDone)}},
        // The book, paper2, the tap and both icons of the ball lock, in whatever order they come.
        {8, 26, "Symbol23_577", "Symbol95_584",
         {taken(&MyVar::bookNum), entry(&MyVar::PaperTakeArr, 2), taken(&MyVar::tapNum), atLeast(&MyVar::IconTakeCount, 2)}},
    };
}

}  // namespace

const std::vector<Box>& boxes() {
    // Built on the first call and never changed, so references to its rows stay valid.
    static const std::vector<Box> table = buildBoxes();
    return table;
}

const Box* box(int number) {
    return rowNumbered(boxes(), number);
}

}  // namespace lv::catalogue
