#pragma once
// The catalogue's tables hold row n at position n - 1; a number outside the table finds nothing.
#include <cstddef>
#include <vector>

namespace lv::catalogue {

template <class Row>
const Row* rowNumbered(const std::vector<Row>& table, int number) {
    if (number < 1 || static_cast<std::size_t>(number) > table.size()) return nullptr;
    return &table[static_cast<std::size_t>(number) - 1];
}

}  // namespace lv::catalogue
