#pragma once
// The ways between the views, as the arrows allow them, with the record flag a way waits for: the
// winnability check walks them to know which rooms the player can still reach.
#include <string_view>
#include <vector>

#include "state/my_var.hpp"

namespace lv {

// A boolean of the record, or one entry of a flag array; neither: the way is always open.
struct PassageNeed {
    bool* flag = nullptr;
    FlagArr* entries = nullptr;
    int index = 0;
};

struct Passage {
    std::string_view from, to;  // view labels
    PassageNeed needs{};
};

std::vector<Passage> viewPassages();

}  // namespace lv
