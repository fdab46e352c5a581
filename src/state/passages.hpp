#pragma once
// The ways between the views, as the arrows allow them, with the record flag a way waits for. The
// arrows read it to know where they lead and whether they show; the winnability check walks it to
// know which rooms the player can still reach, so the two cannot disagree.
#include <string_view>
#include <vector>

#include "state/record_field.hpp"

namespace lv {

// The side arrows of the main object and the inner arrows placed in views and close-ups.
enum class Arrow { Right, Left, InnerRight, InnerLeft, InnerUp, InnerDown };

struct Passage {
    Arrow by;
    std::string_view from, to;  // view labels
    RecordField needs{};       // none named: the way is always open
};

const std::vector<Passage>& viewPassages();
// The way an arrow takes from a view, or null: that arrow leads nowhere from there.
const Passage* wayBy(Arrow by, std::string_view from);
// What the way an arrow takes from a view waits for; none named if nothing (or there is no way).
RecordField wayNeeds(Arrow by, std::string_view from);
// Whether that way is there and open now.
bool wayOpen(Arrow by, std::string_view from, const MyVar& record);

}  // namespace lv
