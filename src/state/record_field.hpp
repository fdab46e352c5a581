#pragma once
// Names one field of the progress record (for a flag array, the whole array or one entry) without
// holding a record: the tables that name fields stay static data, and each use resolves the name
// against the record it is handed, so they work on the live game and on any copy of it.
#include <variant>

#include "state/my_var.hpp"

namespace lv {

struct RecordField {
    using Member = std::variant<std::monostate, bool MyVar::*, int MyVar::*, FlagArr MyVar::*, ItemTable MyVar::*>;
    Member member{};
    int index = 0;  // the entry of a flag array; 0 for the array as a whole

    bool named() const { return member.index() != 0; }
    bool operator==(const RecordField&) const = default;

    // The same array, at entry `at`.
    RecordField entry(int at) const { return {member, at}; }

    // Progress that only ever goes from unset to set: a boolean, a 0/1 number or a flag entry.
    bool isSet(const MyVar& r) const;
    void set(MyVar& r) const;
    // A number's value, a boolean or flag entry as 0 or 1.
    int value(const MyVar& r) const;
};

inline RecordField flagOf(bool MyVar::*b) { return {b}; }
inline RecordField flagOf(int MyVar::*n) { return {n}; }
inline RecordField entryOf(FlagArr MyVar::*arr, int index) { return {arr, index}; }

}  // namespace lv
