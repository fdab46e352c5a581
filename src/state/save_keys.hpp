#pragma once
// The stored form of a game: every key the save writes, in order, with where its value lives in the
// record (or the main object's fields), the value's shape, and the check a loaded value must pass.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "state/ads_fields.hpp"

namespace lv {

struct SaveKey {
    std::string key;
    // The live value, as JSON: flags as ["", "true", ...], item tables as ["", 21, ...], none as null.
    std::function<nlohmann::json(const AdsFields&)> read;
    // Empty when `v` is a value this key can hold; otherwise why not.
    std::function<std::string(const nlohmann::json& v)> check;
    // Stores a checked value. Keys whose value never changes ignore it.
    std::function<void(AdsFields&, const nlohmann::json& v)> write;
    bool listOfItems = false;  // a list of item numbers (kept as texts in the store)
};

// All 135 keys in save order.
const std::vector<SaveKey>& saveKeys();
const SaveKey* findSaveKey(const std::string& key);

// Checks that concern several keys at once (an open close-up must belong to the stored view).
// `values` maps keys to checked values. Empty when consistent.
std::string checkTogether(const nlohmann::json& values);

}  // namespace lv
