/*
 * Evaluates catalogue conditions against the progress record, and tells which box a fact on
 * BoxOpenArr refers to, ignoring its `least`.
 */
#include "puzzles/framework/catalogue_facts.hpp"

namespace lv::catalogue {

bool holds(const Condition& condition, const MyVar& r) {
    if (condition.empty()) return false;
    for (const Fact& f : condition)
        if (!f.holds(r)) return false;
    return true;
}

int boxNamed(const Fact& fact) {
    return fact.field.member == RecordField::Member(&MyVar::BoxOpenArr) ? fact.field.index : 0;
}

}  // namespace lv::catalogue
