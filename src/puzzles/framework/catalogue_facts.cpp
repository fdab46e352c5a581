#include "puzzles/framework/catalogue_facts.hpp"

namespace lv::catalogue {

bool holds(const Fact& fact) {
    return std::visit([](const auto& f) { return f.holds(); }, fact);
}

bool holds(const Condition& condition) {
    if (condition.empty()) return false;
    for (const Fact& f : condition)
        if (!holds(f)) return false;
    return true;
}

int boxNamed(const Fact& fact) {
    const FlagSet* flag = std::get_if<FlagSet>(&fact);
    return flag && flag->arr == &liveRecord().BoxOpenArr ? flag->index : 0;
}

}  // namespace lv::catalogue
