#include "puzzles/framework/catalogue_clues.hpp"

#include "state/my_var.hpp"

namespace lv::catalogue {

const std::vector<Clue>& clues() {
    static const std::vector<Clue> table = {
        {&liveRecord().ShapeClue, "Symbol37_397", "Symbol51_314"},       // shape-clue door, shape lock
        {&liveRecord().BottleClue, "Symbol45copy_556", "Symbol120_370"},  // shape-match puzzle, pointer puzzle
        {&liveRecord().BoxNumberClue, "ffhfhfcopy_62", "Symbol68_510"},  // diamond puzzle, box-number keypad
        {&liveRecord().DvdClue, "Symbol63_437", "Symbol53_320"},         // DVD-clue box, DVD lock
        {&liveRecord().SprayClue, "Symbol13_406", "Symbol98_585"},       // spray-clue surface, spray lock
        {&liveRecord().BookClue, "fgjfgj_193", "Symbol70copy_632"},      // page of the book, path cabinet
        {&liveRecord().CardClue, "fyhifyhf_195", "Symbol57_355"},        // page of card1, card lock
        {&liveRecord().FlowerClue1, "fjfhj_194", "Symbol106_604"},       // pages of paper2, paper3, paper4,
        {&liveRecord().FlowerClue2, "gjkgjj_196", "Symbol106_604"},      // flower lock
        {&liveRecord().FlowerClue3, "fgfjfjj_197", "Symbol106_604"},
        {&liveRecord().BlackClue, "Symbol108_130", "Symbol71_642"},      // black-clue spot, black keypad
        {&liveRecord().ColorClue, "Symbol94_579", "Symbol148_366"},      // colour-clue box, colour lock
        {&liveRecord().BallClue, "Symbol153_492", "Symbol123_593"},      // ball-clue door, ball lock
    };
    return table;
}

}  // namespace lv::catalogue
