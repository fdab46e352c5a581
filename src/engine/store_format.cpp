#include "engine/store_format.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/json_depth.hpp"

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

std::optional<StoreMeta> decodeMeta(const Json& j) {
    if (!j.is_object() || j.size() != 2 || !j.contains("format") || !j["format"].is_string() ||
        !j.contains("version") || !j["version"].is_number_integer())
        return std::nullopt;
    const auto version = j["version"].get<std::int64_t>();
    if (version < std::numeric_limits<int>::min() || version > std::numeric_limits<int>::max())
        return std::nullopt;
    return StoreMeta{j["format"].get<std::string>(), static_cast<int>(version)};
}

}  // namespace

std::string serializeStore(const std::vector<std::pair<std::string, Value>>& entries,
                           const std::optional<StoreMeta>& meta) {
    Json root = Json::object();
    if (meta) root["meta"] = Json{{"format", meta->format}, {"version", meta->version}};
    // Keys are unique already; appending skips ordered_json's linear search for each one.
    auto& keys = (root["keys"] = Json::object()).get_ref<Json::object_t&>();
    keys.reserve(entries.size());
    for (const auto& [key, value] : entries) keys.emplace_back(key, encode(value));
    // Texts are meant to be UTF-8; stray bytes become U+FFFD rather than failing the save.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Accepts only exactly what the writer produces: anything else would be lost on the next save,
// so it is better kept aside whole.
std::optional<std::string> parseStore(const std::string& text, StoreContents& out) {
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

}  // namespace lv
