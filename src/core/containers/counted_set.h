#pragma once
// CountedHash: a set that counts how often each item was added; an item leaves when its count reaches 0.
#include <unordered_map>

namespace sy {

template <typename T>
class CountedHash {
  public:
    void Add(const T& obj) { ++dictionary[obj]; }

    /// Nothing when absent; otherwise one fewer, and gone at 0.
    void Remove(const T& obj) {
        auto it = dictionary.find(obj);
        if (it == dictionary.end()) return;
        if (--it->second <= 0) dictionary.erase(it);
    }

    bool Contains(const T& obj) const { return dictionary.count(obj) != 0; }

    /// Every count is above 0 (true for an empty set).
    bool IsValid() const {
        for (const auto& [item, count] : dictionary) {
            if (count <= 0) return false;
        }
        return true;
    }

    int Count() const { return static_cast<int>(dictionary.size()); }

    // Walking yields each present item once, whatever its count.
    class Iterator {
      public:
        using Inner = typename std::unordered_map<T, int>::const_iterator;
        explicit Iterator(Inner it) : it_(it) {}
        const T& operator*() const { return it_->first; }
        Iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const Iterator& o) const { return it_ == o.it_; }

      private:
        Inner it_;
    };
    Iterator begin() const { return Iterator(dictionary.begin()); }
    Iterator end() const { return Iterator(dictionary.end()); }

    std::unordered_map<T, int> dictionary;
};

}  // namespace sy
