#include "shell/reach_rules.hpp"

#include <algorithm>

#include "puzzles/framework/catalogue_items.hpp"
#include "state/views.hpp"

namespace lv::reach {

// Everything a step writes into the record when it is done.
std::vector<RecordField> recordsOf(const Step& s) {
    std::vector<RecordField> out = s.gives;
    if (s.solved.named()) out.push_back(s.solved);
    for (const ItemNeed& n : s.items) out.push_back(n.used);
    for (const Pickup& p : s.pickups) out.push_back(p.taken);
    return out;
}

bool records(const Step& s, const RecordField& f) {
    for (const RecordField& r : recordsOf(s))
        if (r == f) return true;
    return false;
}

// The record says the step is behind the player: every use, solving and flag it records is set;
// a step that only hands out items, once they are all taken.
bool doneNow(const Step& s, const MyVar& record) {
    if (!s.passedIf.empty() && catalogue::holds(s.passedIf, record)) return true;
    const auto set = [&](const RecordField& f) { return f.isSet(record); };
    const bool marks = !s.gives.empty() || s.solved.named() || !s.items.empty();
    if (!marks) return !s.pickups.empty() && std::all_of(s.pickups.begin(), s.pickups.end(), [&](const Pickup& p) { return set(p.taken); });
    return std::all_of(s.gives.begin(), s.gives.end(), set) && (!s.solved.named() || set(s.solved)) &&
           std::all_of(s.items.begin(), s.items.end(), [&](const ItemNeed& n) { return set(n.used); });
}

int viewIndex(std::string_view label) {
    for (std::size_t i = 0; i < kViews.size(); ++i)
        if (kViews[i].label == label) return static_cast<int>(i);
    return -1;
}

std::string itemName(int item) {
    const catalogue::Item* it = catalogue::item(item);
    return "item " + std::to_string(item) + (it ? " (" + std::string(it->name) + ")" : "");
}

}  // namespace lv::reach
