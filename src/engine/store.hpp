#pragma once
// The game's persistent key-value settings and progress: typed values, kept in insertion order.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace lv {

class Value {
public:
    using List = std::vector<std::string>;
    enum class Type { None, Bool, Integer, Number, Text, List };

    Value() = default;
    Value(bool b) : data_(b) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    Value(I i) : data_(static_cast<std::int64_t>(i)) {}
    Value(double d) : data_(d) {}
    Value(const char* s) : data_(std::string(s)) {}  // without this a literal would become a bool
    Value(std::string s) : data_(std::move(s)) {}
    Value(List l) : data_(std::move(l)) {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNone() const { return type() == Type::None; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isNumber() const { return type() == Type::Number; }
    bool isText() const { return type() == Type::Text; }
    bool isList() const { return type() == Type::List; }

    // Each returns `def` when the value holds another type; there is no conversion between types.
    bool asBool(bool def = false) const { return get(def); }
    std::int64_t asInteger(std::int64_t def = 0) const { return get(def); }
    double asNumber(double def = 0) const { return get(def); }
    std::string asText(std::string def = {}) const { return get(std::move(def)); }
    List asList(List def = {}) const { return get(std::move(def)); }

    // Same type and same contents: an integer 3 is not equal to a number 3.0.
    bool operator==(const Value& other) const = default;

private:
    template <typename T>
    T get(T def) const {
        const T* held = std::get_if<T>(&data_);
        return held ? *held : def;
    }

    // Alternatives are in the order of Type.
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List> data_;
};

// Written beside the keys so the game can recognize its own files and their layout version.
struct StoreMeta {
    std::string format;
    int version = 0;
    bool operator==(const StoreMeta& other) const = default;
};

class Store {
public:
    virtual ~Store() = default;

    virtual Value get(const std::string& key) const = 0;  // none when absent
    virtual void set(const std::string& key, Value v) = 0;  // a new key goes last; an old one keeps its place
    virtual bool has(const std::string& key) const = 0;
    virtual std::vector<std::string> keys() const = 0;  // insertion order
    virtual bool flush() = 0;  // writes even when nothing changed; false when the write failed
    virtual bool clear() = 0;  // removes every key (not the meta) and writes at once
    virtual std::size_t sizeBytes() const = 0;  // 0 with no keys, else the size of the serialized form
    virtual void setMeta(std::string format, int version) = 0;
    virtual std::optional<StoreMeta> meta() const = 0;
    // Gives up on the contents: the store empties in memory and its file, if any, is kept aside
    // under a name ending in `.<why>-<unix time>` for inspection. False when the file could not move.
    virtual bool setAside(const std::string& why) = 0;
};

// Keeps everything in memory; flush has nowhere to write and always succeeds.
class MemoryStore : public Store {
public:
    Value get(const std::string& key) const override;
    void set(const std::string& key, Value v) override;
    bool has(const std::string& key) const override;
    std::vector<std::string> keys() const override;
    bool flush() override;
    bool clear() override;
    std::size_t sizeBytes() const override;
    void setMeta(std::string format, int version) override;
    std::optional<StoreMeta> meta() const override;
    bool setAside(const std::string& why) override;

protected:
    std::string serialized() const;  // the exact bytes a file holding this store contains
    void forget();  // drops every key and the meta in memory only, whatever the store is

private:
    std::vector<std::pair<std::string, Value>> entries_;
    std::unordered_map<std::string, std::size_t> index_;  // key -> position in entries_
    std::optional<StoreMeta> meta_;
};

}  // namespace lv
