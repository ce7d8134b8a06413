#pragma once
// Hands out its entries in random order without repeats: a drawn entry stays out until every entry has
// been drawn once. Entries 0 … cursor are still in the bag; the ones after it were drawn this cycle.
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/containers/pair.h"
#include "core/seeded_random.h"
#include "engine/log/log.h"

namespace sy {

template <typename T>
class ShuffleBagCollection {
  public:
    static constexpr int DEFAULT_CAPACITY = 16;
    /// The bag holds a copy per unit of quantity: more entries than this (from a broken asset or save)
    /// are cut off with an error instead of allocating until the game aborts.
    static constexpr int MAX_ENTRIES = 1 << 20;

    /// With a generator of its own, seeded from the engine's global random source.
    ShuffleBagCollection() : ShuffleBagCollection(DEFAULT_CAPACITY) {}
    explicit ShuffleBagCollection(std::shared_ptr<RandomGenerator> generator)
        : ShuffleBagCollection(DEFAULT_CAPACITY, std::move(generator)) {}
    explicit ShuffleBagCollection(int initialCapacity)
        : ShuffleBagCollection(initialCapacity, std::make_shared<SeededRandom>(SimpleRNG::GetInt())) {}
    /// Throws std::invalid_argument for a negative capacity.
    ShuffleBagCollection(int initialCapacity, std::shared_ptr<RandomGenerator> generator)
        : generator_(std::move(generator)) {
        if (initialCapacity < 0)
            throw std::invalid_argument("Capacity must be a positive integer. (initialCapacity)");
        data_.reserve(static_cast<std::size_t>(initialCapacity));
    }
    /// Each item with its number of copies.
    explicit ShuffleBagCollection(const std::vector<Pair<T, int>>& items) : ShuffleBagCollection() {
        for (const auto& p : items)
            Add(p.First(), p.Second());
    }

    void SetGenerator(std::shared_ptr<RandomGenerator> generator) { generator_ = std::move(generator); }

    void Add(const T& item) { Add(item, 1); }
    /// Appends copies and puts every entry back in the bag.
    void Add(const T& item, int quantity) {
        if (quantity < 0) {
            engine::Log::Error("Quantity added to bag MUST be a positive integer");
        } else {
            data_.insert(data_.end(), static_cast<std::size_t>(Bounded(quantity)), item);
        }
        cursor_ = Count() - 1;
    }
    /// Appends copies as already drawn this cycle.
    void AddAsRemoved(const T& item, int quantity) {
        if (quantity < 0) {
            engine::Log::Error("Quantity added to bag MUST be a positive integer");
            return;
        }
        data_.insert(data_.end(), static_cast<std::size_t>(Bounded(quantity)), item);
    }

    /// Draws one entry; the last one left refills the bag. Throws std::out_of_range on an empty bag.
    const T& Next() {
        if (data_.empty()) throw std::out_of_range("The shuffle bag holds no entries");
        if (cursor_ <= 0) {
            cursor_ = Count() - 1;
            current_ = data_[0];
            return current_;
        }
        const int i = generator_->Next(cursor_);  // never the entry at the cursor itself
        current_ = data_[static_cast<std::size_t>(i)];
        data_[static_cast<std::size_t>(i)] = data_[static_cast<std::size_t>(cursor_)];
        data_[static_cast<std::size_t>(cursor_)] = current_;
        --cursor_;
        return current_;
    }

    /// An entry that passes `test`: drawn from the bag when a remaining one passes, else taken from the
    /// drawn ones without changing the bag. False (and the current entry) when none passes.
    template <typename Test>
    bool NextToPassCheck(T& result, Test&& test) {
        for (int k = cursor_; k >= 0; --k) {
            const int i = generator_->Next(k + 1);
            if (test(data_[static_cast<std::size_t>(i)])) {
                std::swap(data_[static_cast<std::size_t>(i)], data_[static_cast<std::size_t>(cursor_)]);
                current_ = data_[static_cast<std::size_t>(cursor_)];
                --cursor_;
                result = current_;
                return true;
            }
            std::swap(data_[static_cast<std::size_t>(i)], data_[static_cast<std::size_t>(k)]);
        }
        for (int top = Count() - 1; top > cursor_; --top) {
            const int i = cursor_ + 1 + generator_->Next(top - cursor_);
            if (test(data_[static_cast<std::size_t>(i)])) {
                result = data_[static_cast<std::size_t>(i)];
                return true;
            }
            std::swap(data_[static_cast<std::size_t>(i)], data_[static_cast<std::size_t>(top)]);
        }
        result = current_;
        return false;
    }

    /// A full cycle: every entry once; the bag is full again afterwards.
    std::vector<T> DrawCycle() {
        cursor_ = Count() - 1;
        std::vector<T> out;
        for (int i = 0; i < Count(); ++i)
            out.push_back(Next());
        return out;
    }

    const T& Current() const { return current_; }
    int Capacity() const { return static_cast<int>(data_.capacity()); }
    void TrimExcess() { data_.shrink_to_fit(); }
    int Count() const { return static_cast<int>(data_.size()); }
    int RemainingItemCount() const { return cursor_ + 1; }
    std::vector<T> GetItemsRemovedFromBag() const {
        return std::vector<T>(data_.begin() + (cursor_ + 1), data_.end());
    }
    std::vector<T> GetItemsRemainingInBag() const {
        return std::vector<T>(data_.begin(), data_.begin() + (cursor_ + 1));
    }
    const std::vector<T>& RawDataArray() const { return data_; }
    bool ContainsAny(const T& item) const {
        return std::find(data_.begin(), data_.end(), item) != data_.end();
    }

  private:
    int Bounded(int quantity) const {
        const int room = MAX_ENTRIES - Count();
        if (quantity <= room) return quantity;
        engine::Log::Error("A bag holds at most {0} entries: {1} of a quantity of {2} added", MAX_ENTRIES,
                           room, quantity);
        return room;
    }

    std::shared_ptr<RandomGenerator> generator_;
    std::vector<T> data_;
    int cursor_ = -1;
    T current_{};
};

}  // namespace sy
