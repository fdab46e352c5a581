#pragma once
// The inventory's own state: what the bar holds and remembers. The bar owns it; the save reads and
// writes it through the table of save keys.
#include <vector>

namespace lv {

struct HeldItems {
    std::vector<int> array;  // items held, newest first; entry k stands on bar slot k
    int ans = 0;             // item number of the icon last tapped
    int zm = 0;              // completed opening tweens of a pickup

    // A new game holds nothing and has tapped nothing; a pickup under way keeps its count.
    void reset() {
        array.clear();
        ans = 0;
    }
};

}  // namespace lv
