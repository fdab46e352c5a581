#pragma once
// Writing a game to the store and reading it back: every key, checked as a whole before any of it
// reaches the record, so a damaged or hand-edited store never half-loads.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "state/ads_fields.hpp"
#include "state/save_keys.hpp"

namespace lv {

class Store;

inline constexpr const char* kSaveFormat = "larkvane-save";
inline constexpr int kSaveVersion = 1;
// Keys the table does not name are kept in the store and written again with every save, but only a
// few: a save holding more is not one this game wrote.
inline constexpr std::size_t kMaxUnknownSaveKeys = 256;

// Puts every key into the store's memory, in save order. Does not write the file.
void putGame(Store& store, const MyVar& record, const AdsFields& fields, const HeldItems& held);
// The keys of `keys` that a save of `version` holds: how the tests write formats this game has not had yet.
void putGame(Store& store, const MyVar& record, const AdsFields& fields, const HeldItems& held, const SaveKeys& keys,
             int version);

struct StoredGame {
    nlohmann::json values;   // key -> checked value, ready to apply
    std::string problem;     // why the store holds no usable game; empty when it does
    bool ok() const { return problem.empty(); }
};

// Reads and checks every key. A save of an older format version loads, the keys added since, and
// those its version no longer wrote, taking their reset values; a store without the save format's
// mark, of a newer version, with a key of its version missing, a value of the wrong type or range,
// or more than kMaxUnknownSaveKeys keys of no version, fails as a whole.
StoredGame readGame(const Store& store);
// The same against another table and version: how the tests try formats this game has not had yet.
StoredGame readGame(const Store& store, const SaveKeys& keys, int version);

// Takes a checked game into the record, the main object's fields ("once" reads as false) and the
// inventory's.
void applyGame(const StoredGame& game, MyVar& record, AdsFields& fields, HeldItems& held);
void applyGame(const StoredGame& game, const SaveKeys& keys, MyVar& record, AdsFields& fields, HeldItems& held);

// The live value of every key, as the developer tools show it.
nlohmann::json liveGame(const MyVar& record, const AdsFields& fields, const HeldItems& held);

// Sets one key ("Line_Done") or one entry of a list key ("OpenArr[1]") from JSON, checked like a load.
bool setLiveKey(const std::string& key, const nlohmann::json& value, MyVar& record, AdsFields& fields, HeldItems& held,
                std::string* error);

}  // namespace lv
