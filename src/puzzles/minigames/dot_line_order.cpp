/*
 * Counts the positions, up to 37, whose entry equals its one-based place: {1, 3, 2} scores 1,
 * because only the first matches.
 */
#include "puzzles/minigames/dot_line_order.hpp"

#include <algorithm>
#include <cstddef>

namespace lv::dot_line {

int matches(const std::vector<int>& hits) {
    int count = 0;
    const std::size_t reached = std::min<std::size_t>(hits.size(), kDots);
    for (std::size_t i = 0; i < reached; ++i)
        if (hits[i] == static_cast<int>(i) + 1) ++count;
    return count;
}

}  // namespace lv::dot_line
