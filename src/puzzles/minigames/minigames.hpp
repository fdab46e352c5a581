#pragma once
// The mini-puzzles of the house as a part of the main object: each unit binds its clips to its
// behaviours with the host it needs.
#include <vector>

#include "puzzles/framework/puzzle_gate.hpp"
#include "puzzles/minigames/minigame_host.hpp"

namespace lv {

class SymbolLibrary;

class Minigames {
public:
    explicit Minigames(MinigameHost& host) : host_(host) {}
    // After the framework's families: a puzzle's own behaviour replaces a box that only opened.
    void registerBehaviours(SymbolLibrary& library);
    // What each mini-puzzle needs and gives, read from the record's live tables.
    static std::vector<PuzzleGate> gates();

private:
    MinigameHost& host_;
};

}  // namespace lv
