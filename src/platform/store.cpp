#include "platform/store.hpp"

#include "platform/atomic_file.hpp"
#include "platform/bounded_file.hpp"
#include "platform/json_depth.hpp"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <limits>

#include <sys/stat.h>

// File layout, compact JSON with the keys in insertion order:
//   {"meta":{"format":"larkvane","version":1},"keys":{"door":true,"tries":3,"volume":0.8}}
// "meta" is left out until setMeta is called. Values are plain JSON so the file stays readable:
//   null = none, true/false = bool, 3 = integer, 3.0 or 1e-05 = number, "abc" = text,
//   ["a","b"] = list of texts.
// The writer always gives a number a '.' or an exponent, so integer and number stay apart.
// JSON has no infinities or NaN; those numbers are written as {"number":"inf"|"-inf"|"nan"}.

namespace lv {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxFileBytes = 1024 * 1024;  // a save is a few kB; more means a wrong file
// The deepest the writer goes: the top object, "keys", then a list or a {"number": ...} object.
constexpr int kMaxDepth = 3;

Json encode(const Value& v) {
    switch (v.type()) {
    case Value::Type::None: return nullptr;
    case Value::Type::Bool: return v.asBool();
    case Value::Type::Integer: return v.asInteger();
    case Value::Type::Number: {
        const double d = v.asNumber();
        if (std::isfinite(d)) return d;
        return Json{{"number", std::isnan(d) ? "nan" : d > 0 ? "inf" : "-inf"}};
    }
    case Value::Type::Text: return v.asText();
    case Value::Type::List: return v.asList();
    }
    return nullptr;
}

std::optional<Value> decodeNonFinite(const Json& j) {
    if (j.size() != 1 || !j.contains("number") || !j["number"].is_string()) return std::nullopt;
    const auto& name = j["number"].get_ref<const std::string&>();
    if (name == "nan") return Value(std::numeric_limits<double>::quiet_NaN());
    if (name == "inf") return Value(std::numeric_limits<double>::infinity());
    if (name == "-inf") return Value(-std::numeric_limits<double>::infinity());
    return std::nullopt;
}

std::optional<Value> decode(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null: return Value();
    case Json::value_t::boolean: return Value(j.get<bool>());
    case Json::value_t::number_integer: return Value(j.get<std::int64_t>());
    case Json::value_t::number_unsigned: {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return Value(static_cast<std::int64_t>(u));
    }
    case Json::value_t::number_float: return Value(j.get<double>());
    case Json::value_t::string: return Value(j.get<std::string>());
    case Json::value_t::array: {
        Value::List list;
        for (const auto& item : j) {
            if (!item.is_string()) return std::nullopt;
            list.push_back(item.get<std::string>());
        }
        return Value(std::move(list));
    }
    case Json::value_t::object: return decodeNonFinite(j);
    default: return std::nullopt;
    }
}

struct Contents {
    std::vector<std::pair<std::string, Value>> entries;
    std::optional<StoreMeta> meta;
};

std::optional<StoreMeta> decodeMeta(const Json& j) {
    if (!j.is_object() || j.size() != 2 || !j.contains("format") || !j["format"].is_string() ||
        !j.contains("version") || !j["version"].is_number_integer())
        return std::nullopt;
    const auto version = j["version"].get<std::int64_t>();
    if (version < std::numeric_limits<int>::min() || version > std::numeric_limits<int>::max())
        return std::nullopt;
    return StoreMeta{j["format"].get<std::string>(), static_cast<int>(version)};
}

// Accepts only exactly what the writer produces: anything else would be lost on the next save,
// so it is better kept aside whole.
std::optional<std::string> parse(const std::string& text, Contents& out) {
    if (auto tooDeep = jsonNestingProblem(text, kMaxDepth)) return *tooDeep;
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        return std::string("not valid JSON (") + e.what() + ")";
    }
    if (!root.is_object()) return "the top level is not an object";
    for (const auto& member : root.items()) {
        if (member.key() != "meta" && member.key() != "keys") return "unknown member \"" + member.key() + "\"";
    }
    if (!root.contains("keys") || !root["keys"].is_object()) return "no \"keys\" object";
    if (root.contains("meta")) {
        out.meta = decodeMeta(root["meta"]);
        if (!out.meta) return "\"meta\" is not {\"format\": text, \"version\": integer}";
    }
    for (const auto& [key, json] : root["keys"].items()) {
        auto value = decode(json);
        if (!value) return "key \"" + key + "\" has an unsupported value " + json.dump().substr(0, 80);
        out.entries.emplace_back(key, std::move(*value));
    }
    return std::nullopt;
}

std::string joinPath(const std::string& dir, const std::string& file) {
    if (dir.empty()) return file;
    return dir.back() == '/' ? dir + file : dir + "/" + file;
}

std::string asideSuffix(const std::string& why) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return "." + why + "-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

}  // namespace

Value MemoryStore::get(const std::string& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? Value() : entries_[it->second].second;
}

void MemoryStore::set(const std::string& key, Value v) {
    const auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added)
        entries_.emplace_back(key, std::move(v));
    else
        entries_[it->second].second = std::move(v);
}

bool MemoryStore::has(const std::string& key) const { return index_.count(key) != 0; }

std::vector<std::string> MemoryStore::keys() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& entry : entries_) names.push_back(entry.first);
    return names;
}

bool MemoryStore::flush() { return true; }

bool MemoryStore::clear() {
    entries_.clear();
    index_.clear();
    return true;
}

bool MemoryStore::setAside(const std::string&) {
    forget();
    return true;
}

void MemoryStore::forget() {
    MemoryStore::clear();  // not the virtual one: a file store's clear() would write
    meta_.reset();
}

std::size_t MemoryStore::sizeBytes() const { return entries_.empty() ? 0 : serialized().size(); }

void MemoryStore::setMeta(std::string format, int version) { meta_ = StoreMeta{std::move(format), version}; }

std::optional<StoreMeta> MemoryStore::meta() const { return meta_; }

std::string MemoryStore::serialized() const {
    Json root = Json::object();
    if (meta_) root["meta"] = Json{{"format", meta_->format}, {"version", meta_->version}};
    // Keys are unique already; appending skips ordered_json's linear search for each one.
    auto& keys = (root["keys"] = Json::object()).get_ref<Json::object_t&>();
    keys.reserve(entries_.size());
    for (const auto& [key, value] : entries_) keys.emplace_back(key, encode(value));
    // Texts are meant to be UTF-8; stray bytes become U+FFFD rather than failing the save.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

FileStore::FileStore(const std::string& dir, const std::string& name) : path_(joinPath(dir, name + ".json")) {
    removeLeftovers();
    std::string text;
    std::string problem;
    switch (readBoundedFile(path_, kMaxFileBytes, text, problem)) {
    case ReadResult::Missing: return;
    case ReadResult::Read: {
        Contents contents;
        const auto invalid = parse(text, contents);
        if (!invalid) {
            for (auto& [key, value] : contents.entries) set(key, std::move(value));
            if (contents.meta) setMeta(std::move(contents.meta->format), contents.meta->version);
            return;
        }
        problem = *invalid;
        break;
    }
    case ReadResult::Failed: break;
    }

    std::string report = path_ + ": " + problem;
    std::string movedTo;
    std::string moveError;
    if (moveAside(path_, asideSuffix("bad"), &movedTo, &moveError))
        report += "; moved to " + movedTo;
    else
        report += "; could not move it aside (" + moveError + ")";
    SDL_Log("Store: %s; starting empty", report.c_str());
    openProblem_ = std::move(report);
}

bool FileStore::flush() {
    std::string error;
    if (writeFileAtomically(path_, serialized(), &error)) return true;
    // A failed write never touches what is already there, but there may be nothing there at all.
    struct stat info {};
    const bool saveOnDisk = ::lstat(path_.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    SDL_Log("Store: could not save %s: %s; %s", path_.c_str(), error.c_str(),
            saveOnDisk ? "the last save written there is still in place" : "there is no save on disk at all");
    return false;
}

bool FileStore::setAside(const std::string& why) {
    // The file moves first and nothing is written: what is kept aside is exactly what was read.
    std::string movedTo, error;
    const bool moved = moveAside(path_, asideSuffix(why), &movedTo, &error);
    forget();
    if (moved) {
        SDL_Log("Store: %s kept aside as %s", path_.c_str(), movedTo.c_str());
        return true;
    }
    SDL_Log("Store: could not keep %s aside: %s", path_.c_str(), error.c_str());
    return false;
}

void FileStore::removeLeftovers() {
    std::string error;
    const int removed = removeAbandonedTemps(path_, &error);
    if (removed > 0) SDL_Log("Store: removed %d unfinished temp file(s) of %s", removed, path_.c_str());
    if (!error.empty()) SDL_Log("Store: could not remove the unfinished temp files of %s: %s", path_.c_str(), error.c_str());
}

bool FileStore::clear() {
    MemoryStore::clear();
    return flush();
}

}  // namespace lv
