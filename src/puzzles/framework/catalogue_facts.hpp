#pragma once
// The facts the catalogue's conditions are made of: each reads one field of the progress record, so
// a condition of several parts is a list of them and holds when every one does.
#include <vector>

#include "state/record_field.hpp"

namespace lv::catalogue {

// A clue, solved or use flag is set, a flag entry is set, or a taken marker or counter is at least
// `least`.
struct Fact {
    RecordField field;
    int least = 1;
    bool holds(const MyVar& r) const { return field.value(r) >= least; }
};

using Condition = std::vector<Fact>;

// Every fact holds. An empty condition never holds: it is how a table says "no condition".
bool holds(const Condition& condition, const MyVar& r);

// A single pickup taken (its marker is 1).
inline Fact taken(int MyVar::*marker) { return {flagOf(marker)}; }
inline Fact atLeast(int MyVar::*counter, int least) { return {flagOf(counter), least}; }
inline Fact isSet(bool MyVar::*flag) { return {flagOf(flag)}; }
inline Fact entry(FlagArr MyVar::*arr, int index) { return {entryOf(arr, index)}; }
inline Fact boxFinished(int box) { return entry(&MyVar::BoxOpenArr, box); }

// The box a fact asks to be finished, or 0.
int boxNamed(const Fact& fact);

}  // namespace lv::catalogue
