#pragma once
// The checks a loaded value must pass before any of a stored game reaches the record.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace lv {

// Empty when `v` is a value its key can hold; otherwise why not.
using Check = std::function<std::string(const nlohmann::json& v)>;

Check intIn(long long lo, long long hi);
Check isBoolean();
Check numberIn(double lo, double hi);
Check equals(nlohmann::json expected);
Check flagList(int flags);  // "" then `flags` entries of "true" or "false"
Check clockText();          // the decimal digits of one half of the play clock
Check heldItems();          // item numbers 1..41, none twice

// Checks that concern several keys at once (an open close-up must belong to the stored view).
// `values` maps keys to checked values. Empty when consistent.
std::string checkTogether(const nlohmann::json& values);

}  // namespace lv
