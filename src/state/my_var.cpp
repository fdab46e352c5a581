/*
 * Flag entries are read and written behind one bounds check, while a reset combines the save-key
 * table with the service flags it clears itself.
 */
#include "state/my_var.hpp"

#include "state/save_keys.hpp"

namespace lv {

namespace {
// Index 0 is unused; testing the lower bound first keeps negatives out of the unsigned cast.
bool inside(const FlagArr& arr, int index) { return index >= 1 && static_cast<std::size_t>(index) < arr.size(); }
}  // namespace

bool MyVar::isTrue(const FlagArr& arr, int index) {
    return inside(arr, index) && arr[static_cast<std::size_t>(index)];
}

void MyVar::setFlag(FlagArr& arr, int index, bool on) {
    if (inside(arr, index)) arr[static_cast<std::size_t>(index)] = on;
}

void MyVar::reset_fun() {
    resetRecordFields(saveKeys(), *this);
    for (bool* b : {&monopen, &monVal, &Hint_clicked, &screenDismiss, &yes_Clicked, &no_Clicked}) *b = false;
}

}  // namespace lv
