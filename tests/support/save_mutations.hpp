#pragma once
// Damage done to a save file's text, from a caller's random source, for the fuzz test and the soak.
#include <random>
#include <string>

namespace lv::test {

// Byte-level damage: flips, cuts, insertions and repeats.
std::string mutateBytes(std::string s, std::mt19937& rng);

// Value-level damage to a save the writer produced: one key gets a value of another type, range or
// shape, and now and then a key goes.
std::string mutateValue(const std::string& text, std::mt19937& rng);

}  // namespace lv::test
