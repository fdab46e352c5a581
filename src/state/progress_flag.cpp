/*
 * Works on whichever pointer is filled; with none, isSet gives false and set does nothing.
 */
#include "state/progress_flag.hpp"

namespace lv {

bool ProgressFlag::isSet() const {
    if (boolean) return *boolean;
    // Exactly 1 counts; 2 reads as unset.
    if (number) return *number == 1;
    if (entries) return MyVar::isTrue(*entries, index);
    return false;
}

void ProgressFlag::set() const {
    if (boolean) *boolean = true;
    if (number) *number = 1;
    if (entries) MyVar::setFlag(*entries, index, true);
}

}  // namespace lv
