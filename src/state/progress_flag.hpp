#pragma once
// A progress value that only ever goes from unset to set, wherever the record keeps it: a boolean,
// a 0/1 number or a "true"/"false" entry of a flag array.
#include "state/my_var.hpp"

namespace lv {

struct ProgressFlag {
    bool* boolean = nullptr;
    int* number = nullptr;
    FlagArr* entries = nullptr;
    int index = 0;

    bool named() const { return boolean || number || entries; }
    bool isSet() const;
    void set() const;
};

inline ProgressFlag flagOf(bool& b) { return {.boolean = &b}; }
inline ProgressFlag flagOf(int& n) { return {.number = &n}; }
inline ProgressFlag entryOf(FlagArr& arr, int index) { return {.entries = &arr, .index = index}; }

}  // namespace lv
