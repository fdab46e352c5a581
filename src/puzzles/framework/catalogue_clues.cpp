#include "puzzles/framework/catalogue_clues.hpp"

#include "state/my_var.hpp"

namespace lv::catalogue {

const std::vector<Clue>& clues() {
    static const std::vector<Clue> table = {
        {&MyVar::ShapeClue, "Symbol37_397", "Symbol51_314"},       // shape-clue door, shape lock
        {&MyVar::BottleClue, "Symbol45copy_556", "Symbol120_370"},  // shape-match puzzle, pointer puzzle
        {&MyVar::BoxNumberClue, "ffhfhfcopy_62", "Symbol68_510"},  // diamond puzzle, box-number keypad
        {&MyVar::DvdClue, "Symbol63_437", "Symbol53_320"},         // DVD-clue box, DVD lock
        {&MyVar::SprayClue, "Symbol13_406", "Symbol98_585"},       // spray-clue surface, spray lock
        {&MyVar::BookClue, "fgjfgj_193", "Symbol70copy_632"},      // page of the book, path cabinet
        {&MyVar::CardClue, "fyhifyhf_195", "Symbol57_355"},        // page of card1, card lock
        {&MyVar::FlowerClue1, "fjfhj_194", "Symbol106_604"},       // pages of paper2, paper3, paper4,
        {&MyVar::FlowerClue2, "gjkgjj_196", "Symbol106_604"},      // flower lock
        {&MyVar::FlowerClue3, "fgfjfjj_197", "Symbol106_604"},
        {&MyVar::BlackClue, "Symbol108_130", "Symbol71_642"},      // black-clue spot, black keypad
        {&MyVar::ColorClue, "Symbol94_579", "Symbol148_366"},      // colour-clue box, colour lock
        {&MyVar::BallClue, "Symbol153_492", "Symbol123_593"},      // ball-clue door, ball lock
    };
    return table;
}

}  // namespace lv::catalogue
