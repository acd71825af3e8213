#pragma once
// A map that keeps insertion order: the game walks its tables and saved maps, and their order is behaviour.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;

    /// The value for a key, added at the end with a default value when missing.
    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return items_[it->second].second;
        index_.emplace(key, items_.size());
        items_.emplace_back(key, V{});
        return items_.back().second;
    }
    /// Sets a value; a new key goes to the end, an existing one keeps its place.
    void set(const K& key, V value) { (*this)[key] = std::move(value); }

    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    const V& at(const K& key) const {
        if (auto* v = find(key)) return *v;
        throw std::out_of_range("no such key");
    }
    bool contains(const K& key) const { return index_.count(key) != 0; }

    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        std::size_t pos = it->second;
        index_.erase(it);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
        for (auto& [k, p] : index_)
            if (p > pos) --p;
        return true;
    }
    void clear() {
        items_.clear();
        index_.clear();
    }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const value_type& entry(std::size_t i) const { return items_[i]; }

    bool operator==(const OrderedMap& other) const { return items_ == other.items_; }

private:
    std::vector<value_type> items_;
    std::unordered_map<K, std::size_t> index_;
};

}  // namespace platform
