#pragma once
// One symbol file on its own: its JSON parsed into a timeline, every field in range. What the
// file refers to elsewhere is judged by art_checks once all the files are read.
#include <optional>
#include <string>
#include <vector>

#include "engine/symbol.hpp"

namespace lv {

// The symbol `name` whose file holds `text`, or nothing with every problem in reasons.
std::optional<SymbolDef> readSymbolTable(const std::string& name, const std::string& text,
                                         std::vector<std::string>& reasons);

}  // namespace lv
