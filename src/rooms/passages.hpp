#pragma once
// The ways between the views, as the arrows allow them, with the record flag a way waits for: the
// winnability check walks them to know which rooms the player can still reach.
#include <string_view>
#include <vector>

#include "state/progress_flag.hpp"

namespace lv {

struct Passage {
    std::string_view from, to;  // view labels
    ProgressFlag needs{};       // none named: the way is always open
};

std::vector<Passage> viewPassages();

}  // namespace lv
