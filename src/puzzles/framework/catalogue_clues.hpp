#pragma once
// The clue flags: which clip sets each once its clue has been seen, and which lock accepts its
// answer only while it is set. The flower lock's clue is three flags, one per page.
#include <string_view>
#include <vector>

#include "state/my_var.hpp"

namespace lv::catalogue {

struct Clue {
    bool MyVar::*flag;
    std::string_view setBy;  // the clip that shows the clue
    std::string_view readBy;  // the lock that needs it
};

const std::vector<Clue>& clues();

}  // namespace lv::catalogue
