/*
 * Moves a game between the live structures and a store, with the table of save keys deciding what
 * is copied. Writing turns each field into JSON and then a store value; reading goes the other way
 * into a StoredGame, checking every key before applyGame touches anything live. The live functions
 * use the same table to show or change single values without a store.
 */
#include "state/save_game.hpp"

#include <cstdlib>

#include "engine/store.hpp"

namespace lv {

namespace {

using Json = nlohmann::json;

// Store values are typed scalars or lists of texts; item numbers in lists travel as decimal texts.
Value toStore(const SaveKey& k, const Json& v) {
    if (v.is_null()) return Value();
    if (v.is_boolean()) return Value(v.get<bool>());
    if (v.is_number_integer()) return Value(v.get<std::int64_t>());
    if (v.is_number()) return Value(v.get<double>());
    if (v.is_string()) return Value(v.get<std::string>());
    // What is left must be an array: null and the scalars have returned above.
    Value::List list;
    for (const Json& e : v) list.push_back(k.listOfItems && e.is_number_integer() ? std::to_string(e.get<int>()) : e.get<std::string>());
    return Value(std::move(list));
}

// Gives nullopt only for a list entry that is not a plainly written item number; the empty text at
// index 0 passes through as text.
std::optional<Json> fromStore(const SaveKey& k, const Value& v) {
    switch (v.type()) {
        case Value::Type::None: return Json(nullptr);
        case Value::Type::Bool: return Json(v.asBool());
        case Value::Type::Integer: return Json(v.asInteger());
        case Value::Type::Number: return Json(v.asNumber());
        case Value::Type::Text: return Json(v.asText());
        case Value::Type::List: break;
    }
    Json out = Json::array();
    for (const std::string& e : v.asList()) {
        if (!k.listOfItems || e.empty()) {
            out.push_back(e);
            continue;
        }
        // Exactly the digits the game writes: "+3", " 3" and "03" are not item 3.
        char* end = nullptr;
        long n = std::strtol(e.c_str(), &end, 10);
        // Printing the number again and comparing catches what strtol tolerates: "03" parses to 3,
        // prints as "3" and is refused. An overlong number is clamped, so it differs too.
        if (*end != '\0' || std::to_string(n) != e) return std::nullopt;
        out.push_back(n);
    }
    return out;
}

}  // namespace

void putGame(Store& store, const MyVar& record, const AdsFields& fields, const HeldItems& held) {
    putGame(store, record, fields, held, saveKeys(), kSaveVersion);
}

// Keys not written by `version` are left out, matching readGame, which demands exactly the keys
// that version writes.
void putGame(Store& store, const MyVar& record, const AdsFields& fields, const HeldItems& held, const SaveKeys& keys,
             int version) {
    store.setMeta(kSaveFormat, version);
    for (const SaveKey& k : keys)
        if (k.writtenBy(version)) store.set(k.key, toStore(k, readKey(k, record, fields, held)));
}

StoredGame readGame(const Store& store) { return readGame(store, saveKeys(), kSaveVersion); }

// Accepts versions from 1 up to `version`. The first failure sets `problem` and returns, possibly
// with `values` half filled, so the values count only when the game is ok.
StoredGame readGame(const Store& store, const SaveKeys& keys, int version) {
    StoredGame g;
    auto meta = store.meta();
    if (!meta || meta->format != kSaveFormat) {
        g.problem = "not a Larkvane save";
        return g;
    }
    if (meta->version > version) {
        g.problem = "save format version " + std::to_string(meta->version) + " is newer than this game (" +
                    std::to_string(version) + ")";
        return g;
    }
    if (meta->version < 1) {
        g.problem = "save format version " + std::to_string(meta->version) + " is not known";
        return g;
    }
    std::size_t known = 0;
    // Counts table keys of whatever version, so a retired key still lying in the store is not
    // taken for an unknown one.
    for (const SaveKey& k : keys) known += store.has(k.key) ? 1 : 0;
    if (const std::size_t unknown = store.keys().size() - known; unknown > kMaxUnknownSaveKeys) {
        g.problem = "holds " + std::to_string(unknown) + " keys this game does not know (at most " +
                    std::to_string(kMaxUnknownSaveKeys) + ")";
        return g;
    }
    g.values = Json::object();
    for (const SaveKey& k : keys) {
        // A key added after this save was written, or retired by then, is not read from it.
        const bool held = k.writtenBy(meta->version);
        if (held && !store.has(k.key)) {
            g.problem = "key \"" + k.key + "\" is missing";
            return g;
        }
        // A key this save's version did not write takes its reset value, which must pass the same
        // check as a stored one.
        auto v = held ? fromStore(k, store.get(k.key)) : std::optional<Json>(k.reset);
        std::string why = v ? k.check(*v) : "holds something that is not an item number";
        if (!why.empty()) {
            g.problem = "key \"" + k.key + "\": " + why;
            return g;
        }
        g.values[k.key] = *v;
    }
    // Runs last because it compares keys with each other and needs all of them present and
    // individually checked.
    g.problem = checkTogether(g.values);
    return g;
}

void applyGame(const StoredGame& game, MyVar& record, AdsFields& fields, HeldItems& held) {
    applyGame(game, saveKeys(), record, fields, held);
}

void applyGame(const StoredGame& game, const SaveKeys& keys, MyVar& record, AdsFields& fields, HeldItems& held) {
    // A refused game leaves the live state untouched; past this point each key of the table must
    // be in `values`, as `at` throws otherwise.
    if (!game.ok()) return;
    for (const SaveKey& k : keys) writeKey(k, game.values.at(k.key), record, fields, held);
    fields.once = false;  // never stored: the set-up runs again after every load
}

// Unlike putGame this applies no version filter, so every key in the table appears.
Json liveGame(const MyVar& record, const AdsFields& fields, const HeldItems& held) {
    Json out = Json::object();
    for (const SaveKey& k : saveKeys()) out[k.key] = readKey(k, record, fields, held);
    return out;
}

bool setLiveKey(const std::string& key, const Json& value, MyVar& record, AdsFields& fields, HeldItems& held,
                std::string* error) {
    std::string name = key;
    std::optional<std::size_t> index;
    // For "OpenArr[10]" the bracket is at 7, so the name is "OpenArr" and the digits are the 2
    // characters from position 8.
    if (auto open = key.find('['); open != std::string::npos && key.back() == ']') {
        name = key.substr(0, open);
        std::string digits = key.substr(open + 1, key.size() - open - 2);
        char* end = nullptr;
        unsigned long i = std::strtoul(digits.c_str(), &end, 10);
        if (digits.empty() || *end != '\0') {
            *error = "bad index in '" + key + "'";
            return false;
        }
        index = i;
    }
    const SaveKey* k = findSaveKey(name);
    if (!k) {
        *error = "unknown key '" + name + "'";
        return false;
    }
    Json next = value;
    // A single entry is changed in a copy of the whole list, because the check and writeKey both
    // work on a key's full value. Index 10 needs a list of at least 11.
    if (index) {
        next = readKey(*k, record, fields, held);
        if (!next.is_array() || *index >= next.size()) {
            *error = "'" + key + "' is outside the list";
            return false;
        }
        next[*index] = value;
    }
    // Checked before writing, so a refused value leaves the record as it was.
    if (std::string why = k->check(next); !why.empty()) {
        *error = "'" + key + "': " + why;
        return false;
    }
    writeKey(*k, next, record, fields, held);
    return true;
}

}  // namespace lv
