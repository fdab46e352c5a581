#pragma once
// The item-use locks of the house as a part of the main object: it binds every lock's symbol to
// the one lock behaviour, with that lock's row of the member table.
#include "puzzles/framework/puzzle_host.hpp"

namespace lv {

class SymbolLibrary;

class ItemLocks {
public:
    explicit ItemLocks(PuzzleHost& host) : host_(host) {}
    void registerBehaviours(SymbolLibrary& library);

private:
    PuzzleHost& host_;
};

}  // namespace lv
