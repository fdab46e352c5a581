#include "engine/store_format.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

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

// Builds the document as the parser reads it, appending each member: ordered_json would look every
// new member up among those before it, so a file of many keys would load in time growing as their
// square. A name given twice in one object is refused (the writer never gives one twice).
class LinearBuilder : public nlohmann::json_sax<Json> {
public:
    Json root;
    std::string problem;

    bool null() override { return add(nullptr); }
    bool boolean(bool b) override { return add(b); }
    bool number_integer(number_integer_t n) override { return add(n); }
    bool number_unsigned(number_unsigned_t n) override { return add(n); }
    bool number_float(number_float_t n, const string_t&) override { return add(n); }
    bool string(string_t& s) override { return add(std::move(s)); }
    bool binary(binary_t&) override { return false; }  // JSON text has none
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override {
        if (!open_.back().names.insert(name).second) {
            problem = "member \"" + name + "\" appears twice";
            return false;
        }
        key_ = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        problem = std::string("not valid JSON (") + e.what() + ")";
        return false;
    }

private:
    struct Open {
        Json* node;
        std::unordered_set<std::string> names;
    };

    // Only the last member of an open container is ever open itself, so the pointers stay good.
    Json* place(Json v) {
        if (open_.empty()) return &(root = std::move(v));
        Json& parent = *open_.back().node;
        if (parent.is_array()) {
            parent.get_ref<Json::array_t&>().push_back(std::move(v));
            return &parent.back();
        }
        auto& members = parent.get_ref<Json::object_t&>();
        members.emplace_back(std::move(key_), std::move(v));
        return &members.back().second;
    }
    bool add(Json v) {
        place(std::move(v));
        return true;
    }
    bool open(Json v) {
        open_.push_back({place(std::move(v)), {}});
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<Open> open_;
    std::string key_;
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
    LinearBuilder builder;
    if (!Json::sax_parse(text, &builder)) return builder.problem.empty() ? "not valid JSON" : builder.problem;
    const Json& root = builder.root;
    if (!root.is_object()) return "the top level is not an object";
    for (const auto& member : root.items()) {
        if (member.key() != "meta" && member.key() != "keys") return "unknown member \"" + member.key() + "\"";
    }
    if (!root.contains("keys") || !root.at("keys").is_object()) return "no \"keys\" object";
    if (root.contains("meta")) {
        out.meta = decodeMeta(root.at("meta"));
        if (!out.meta) return "\"meta\" is not {\"format\": text, \"version\": integer}";
    }
    for (const auto& [key, json] : root.at("keys").items()) {
        auto value = decode(json);
        if (!value) return "key \"" + key + "\" has an unsupported value " + json.dump().substr(0, 80);
        out.entries.emplace_back(key, std::move(*value));
    }
    return std::nullopt;
}

}  // namespace lv
