#pragma once
// What a player is told when the save folder cannot be written, from the system's error code.
#include <string>

namespace lv {

// A short lower-case phrase that ends "Your progress cannot be saved: ...", e.g. "the disk is full".
std::string saveFailureReason(int errorCode);

}  // namespace lv
