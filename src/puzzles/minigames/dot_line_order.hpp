#pragma once
// The order the dot-line puzzle asks for, and how an attempt measures against it.
#include <vector>

namespace lv::dot_line {

inline constexpr int kDots = 37;
// Once an attempt has this many dots in place, dot 4 may be hit a second time.
inline constexpr int kSecondChanceMatches = kDots - 1;
inline constexpr int kSecondChanceDot = 4;

// How many of positions 1..37 of the attempt hold the dot of that number (the attempt's dots in
// hit order; a position not reached yet does not match).
int matches(const std::vector<int>& hits);

}  // namespace lv::dot_line
