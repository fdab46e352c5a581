/*
 * Entries sit in a vector in insertion order, and a hash map turns a key into its position there.
 * Lookups go through the map, while listing and serializing walk the vector. Entries are only
 * appended or all dropped together, so stored positions stay right; removing a single key would
 * mean renumbering the map.
 */
#include "engine/store.hpp"

#include "engine/store_format.hpp"

namespace lv {

Value MemoryStore::get(const std::string& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? Value() : entries_[it->second].second;
}

void MemoryStore::set(const std::string& key, Value v) {
    // One lookup serves both cases: with two entries held, a new key is given position 2, where
    // the append then puts it.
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

std::string MemoryStore::serialized() const { return serializeStore(entries_, meta_); }

}  // namespace lv
