#pragma once
// The paper items that open a page of the examine panel, and what each page records.
#include "state/my_var.hpp"

namespace lv {

struct ExaminePage {
    int frame;            // panel frame
    int item;
    const char* clip;     // the page clip's symbol
    bool MyVar::*solved;        // the page opens while this is false; null: always
    bool MyVar::*clue;          // set when the page is shown; null: the page of item 13 offers a strip instead
};

inline const ExaminePage kExaminePages[] = {
    {2, 13, "gsgsf_191", nullptr, nullptr},
    {3, 21, "fgjfgj_193", &MyVar::BookDone, &MyVar::BookClue},
    {4, 22, "fjfhj_194", &MyVar::FlowerDone, &MyVar::FlowerClue1},
    {5, 27, "fyhifyhf_195", &MyVar::CardDone, &MyVar::CardClue},
    {6, 28, "gjkgjj_196", &MyVar::FlowerDone, &MyVar::FlowerClue2},
    {7, 29, "fgfjfjj_197", &MyVar::FlowerDone, &MyVar::FlowerClue3},
};

inline const ExaminePage* pageOfItem(int item) {
    for (const ExaminePage& p : kExaminePages)
        if (p.item == item) return &p;
    return nullptr;
}

inline const ExaminePage* pageOnFrame(int frame) {
    for (const ExaminePage& p : kExaminePages)
        if (p.frame == frame) return &p;
    return nullptr;
}

}  // namespace lv
