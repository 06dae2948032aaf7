#pragma once
// A map and a set that keep their entries in the order in which they were first added: that
// order is the order written to JSON and shown on screen.

#include <cstddef>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace snoopwick {

template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) set(key, value);
    }

    const Value* find(const Key& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool contains(const Key& key) const { return index_.count(key) > 0; }

    // Replaces the value in place, or adds the entry at the end.
    void set(const Key& key, Value value) {
        const auto it = index_.find(key);
        if (it != index_.end()) {
            entries_[it->second].second = std::move(value);
            return;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
    }

    // Removes the entry; the others keep their order. False when there was none.
    bool erase(const Key& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
        reindex();
        return true;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    void reindex() {
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    }

    std::vector<Entry> entries_;
    std::map<Key, std::size_t> index_;
};

template <class Value>
class OrderedSet {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<Value> values) {
        for (const auto& value : values) insert(value);
    }

    bool contains(const Value& value) const { return members_.count(value) > 0; }

    // Adds the value at the end; false (and no change) when it is already there.
    bool insert(const Value& value) {
        if (!members_.insert(value).second) return false;
        values_.push_back(value);
        return true;
    }

    // Removes the value; the others keep their order. False when it was not there.
    bool erase(const Value& value) {
        if (members_.erase(value) == 0) return false;
        std::erase(values_, value);
        return true;
    }

    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

    bool operator==(const OrderedSet& other) const { return values_ == other.values_; }

private:
    std::vector<Value> values_;
    std::set<Value> members_;
};

}  // namespace snoopwick
