#pragma once
// The one table of saved fields: every key the save writes, in order, with where its value lives,
// its value in a new game, the check a loaded value must pass and the save format version that
// first wrote it (and the one that stopped writing it, once a format drops a key). `MyVar::reset_fun`
// and the save both work from it.
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "state/ads_fields.hpp"
#include "state/held_items.hpp"
#include "state/my_var.hpp"
#include "state/record_field.hpp"
#include "state/save_checks.hpp"

namespace lv {

// A field of the progress record (a whole flag array, for a list), of the main object, of the
// inventory, or nowhere: a constant that the stored form has always held.
using MainField = std::variant<int AdsFields::*, double AdsFields::*, std::string AdsFields::*>;
using BarField = std::variant<int HeldItems::*, std::vector<int> HeldItems::*>;
using KeyHome = std::variant<std::monostate, RecordField, MainField, BarField>;

struct SaveKey {
    std::string key;
    int since = 1;    // the save format version that first wrote this key
    int retired = 0;  // the first version that no longer writes it; 0 while every version does
    KeyHome home;
    // The value of a new game, as JSON (flags as ["", "false", ...], item tables as ["", 21, ...]);
    // also what a key takes when a save written before `since` lacks it.
    nlohmann::json reset;
    Check check;
    bool listOfItems = false;  // a list of item numbers (kept as texts in the store)

    // Whether a save of this format version holds the key.
    bool writtenBy(int version) const { return since <= version && (retired == 0 || version < retired); }
};

using SaveKeys = std::vector<SaveKey>;

// All 135 keys in save order.
const SaveKeys& saveKeys();
const SaveKey* findSaveKey(const std::string& key);

// The live value of a key, as JSON; a constant reads as its reset value.
nlohmann::json readKey(const SaveKey& k, const MyVar& record, const AdsFields& fields, const HeldItems& held);
// Stores a checked value where the key lives; a constant has nowhere to go.
void writeKey(const SaveKey& k, const nlohmann::json& v, MyVar& record, AdsFields& fields, HeldItems& held);
// Every record field of `keys` back to its reset value.
void resetRecordFields(const SaveKeys& keys, MyVar& record);

}  // namespace lv
