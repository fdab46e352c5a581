#pragma once
// The recurring content of the house as a part of the main object: it binds every lock's symbol to
// the one lock behaviour with that lock's row, the containers, the colour dials, the overview
// pictures that follow progress and the inert pieces of art.
#include "puzzles/framework/puzzle_host.hpp"

namespace lv {

class SymbolLibrary;

class Locks {
public:
    explicit Locks(PuzzleHost& host) : host_(host) {}
    void registerBehaviours(SymbolLibrary& library);

private:
    PuzzleHost& host_;
};

}  // namespace lv
