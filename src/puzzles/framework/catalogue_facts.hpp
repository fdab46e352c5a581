#pragma once
// The facts the catalogue's conditions are made of: each reads one field of the progress record, so
// a condition of several parts is a list of them and holds when every one does.
#include <variant>
#include <vector>

#include "state/my_var.hpp"

namespace lv::catalogue {

// A taken marker or a counter: the field is at least `least`.
struct IntAtLeast {
    int* field;
    int least;
    bool holds() const { return *field >= least; }
};

// A clue, solved or use flag.
struct BoolSet {
    bool* field;
    bool holds() const { return *field; }
};

// One entry of a flag array reads "true". The array is named, not held: a new game replaces it.
struct FlagSet {
    FlagArr* arr;
    int index;
    bool holds() const { return MyVar::isTrue(*arr, index); }
};

using Fact = std::variant<IntAtLeast, BoolSet, FlagSet>;
using Condition = std::vector<Fact>;

bool holds(const Fact& fact);
// Every fact holds. An empty condition never holds: it is how a table says "no condition".
bool holds(const Condition& condition);

// A single pickup taken (its marker is 1).
inline Fact taken(int& marker) { return IntAtLeast{&marker, 1}; }
inline Fact atLeast(int& counter, int least) { return IntAtLeast{&counter, least}; }
inline Fact isSet(bool& flag) { return BoolSet{&flag}; }
inline Fact entry(FlagArr& arr, int index) { return FlagSet{&arr, index}; }
inline Fact boxFinished(int box) { return FlagSet{&liveRecord().BoxOpenArr, box}; }

// The box a fact asks to be finished, or 0.
int boxNamed(const Fact& fact);

}  // namespace lv::catalogue
