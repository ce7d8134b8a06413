#pragma once
// A dictionary that data assets and scene objects can store: at run time a hash map, stored as two lists
// paired by position, `keys` and `values`, in the map's order at the time of storing.
//
// Stored form: {"keys": [...], "values": [...]}. OnBeforeSerialize fills the two lists from the map;
// OnAfterDeserialize rebuilds the map from them. Between those calls the lists may be stale.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/log/log.h"

namespace sy {

template <typename TKey, typename TValue>
class SerializableDictionary {
  public:
    using Map = std::unordered_map<TKey, TValue>;
    using Pair = std::pair<TKey, TValue>;

    SerializableDictionary() = default;

    /// The value of key; std::out_of_range when absent.
    const TValue& operator[](const TKey& key) const {
        const auto it = dict_.find(key);
        if (it == dict_.end()) throw std::out_of_range("The given key was not present in the dictionary");
        return it->second;
    }
    /// Adds the pair, or replaces the value of a present key.
    void Set(const TKey& key, TValue value) { dict_.insert_or_assign(key, std::move(value)); }

    std::vector<TKey> Keys() const {
        std::vector<TKey> out;
        for (const auto& [k, v] : dict_)
            out.push_back(k);
        return out;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> out;
        for (const auto& [k, v] : dict_)
            out.push_back(v);
        return out;
    }
    bool ContainsKey(const TKey& key) const { return dict_.contains(key); }
    /// std::invalid_argument when key is present already; the dictionary is then unchanged.
    void Add(const TKey& key, TValue value) {
        if (!dict_.try_emplace(key, std::move(value)).second)
            throw std::invalid_argument("An item with the same key has already been added");
    }
    void Add(const Pair& item) { Add(item.first, item.second); }
    /// True when key was there.
    bool Remove(const TKey& key) { return dict_.erase(key) > 0; }
    /// Removes the entry under the pair's key, whatever its value.
    bool Remove(const Pair& item) { return Remove(item.first); }
    /// True only when the key is present with an equal value.
    bool Contains(const Pair& item) const {
        const auto it = dict_.find(item.first);
        return it != dict_.end() && it->second == item.second;
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const auto it = dict_.find(key);
        if (it == dict_.end()) {
            value = TValue{};
            return false;
        }
        value = it->second;
        return true;
    }
    int Count() const { return static_cast<int>(dict_.size()); }
    bool IsReadOnly() const { return false; }
    /// Copies the pairs into array from arrayIndex; std::out_of_range when they do not fit.
    void CopyTo(std::span<Pair> array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + dict_.size() > array.size())
            throw std::out_of_range("The pairs do not fit in the array from that position");
        auto i = static_cast<std::size_t>(arrayIndex);
        for (const auto& [k, v] : dict_)
            array[i++] = Pair(k, v);
    }
    /// Empties the map and both stored lists.
    void Clear() {
        dict_.clear();
        keys_.clear();
        values_.clear();
    }

    /// Replaces the stored lists; the map follows at the next OnAfterDeserialize.
    void SetKeysAndValues(std::vector<TKey> keys, std::vector<TValue> values) {
        keys_ = std::move(keys);
        values_ = std::move(values);
    }
    const std::vector<TKey>& keys() const { return keys_; }
    const std::vector<TValue>& values() const { return values_; }

    /// Fills the stored lists from the map, in the map's order.
    void OnBeforeSerialize() {
        keys_.clear();
        values_.clear();
        for (const auto& [k, v] : dict_) {
            keys_.push_back(k);
            values_.push_back(v);
        }
    }
    /// Rebuilds the map from the stored lists. Lists of unequal length are logged and give an empty map;
    /// a key stored twice is logged and the pairs from it on are left out.
    void OnAfterDeserialize() {
        dict_ = Map();
        if (keys_.size() != values_.size()) {
            engine::Log::Error(
                "there are {0} keys and {1} values after deserialization. Make sure that both key and value "
                "types are serializable.",
                keys_.size(), values_.size());
            return;
        }
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (!dict_.try_emplace(keys_[i], values_[i]).second) {
                engine::Log::Error(
                    "A key is stored twice in a dictionary (at position {0}); the {1} pairs from "
                    "there on are left out",
                    i, keys_.size() - i);
                return;
            }
        }
    }

    auto begin() const { return dict_.begin(); }
    auto end() const { return dict_.end(); }

    friend void to_json(nlohmann::json& j, const SerializableDictionary& d) {
        SerializableDictionary stored = d;
        stored.OnBeforeSerialize();
        j = {{"keys", stored.keys_}, {"values", stored.values_}};
    }
    friend void from_json(const nlohmann::json& j, SerializableDictionary& d) {
        d.Clear();
        if (j.contains("keys")) j.at("keys").get_to(d.keys_);
        if (j.contains("values")) j.at("values").get_to(d.values_);
        d.OnAfterDeserialize();
    }

  private:
    std::vector<TKey> keys_;
    std::vector<TValue> values_;
    Map dict_;
};

/// An array kept as one stored field of a record. Stored form: {"_list": [...]}.
template <typename T>
class SerialisedList {
  public:
    SerialisedList() = default;
    explicit SerialisedList(std::vector<T> list) : list_(std::move(list)) {}

    /// The array itself; only construction replaces it.
    const std::vector<T>& list() const { return list_; }
    /// std::out_of_range outside 0 … Length − 1.
    T& operator[](int i) { return list_.at(Index(i)); }
    const T& operator[](int i) const { return list_.at(Index(i)); }
    int Length() const { return static_cast<int>(list_.size()); }

    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

    friend void to_json(nlohmann::json& j, const SerialisedList& l) { j = {{"_list", l.list_}}; }
    friend void from_json(const nlohmann::json& j, SerialisedList& l) {
        l.list_.clear();
        if (j.contains("_list")) j.at("_list").get_to(l.list_);
    }

  private:
    static std::size_t Index(int i) {
        if (i < 0) throw std::out_of_range("Index was out of range");
        return static_cast<std::size_t>(i);
    }
    std::vector<T> list_;
};

}  // namespace sy
