#pragma once
// Array-based binary heaps with pinned growth (capacities 1, 3, 7, 15, …) and level-order walks.
//
// The heap keeps its array when cleared, so a heap reused between searches stops allocating once it has
// grown to the largest size needed.
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace sy {

/// Three-way comparison through operator<: negative when a orders first, 0 when equal, positive after.
template <typename T>
struct ThreeWayComparer {
    int operator()(const T& a, const T& b) const {
        if (a < b) return -1;
        if (b < a) return 1;
        return 0;
    }
};

/// The smallest item stands on top.
struct MinHeapOrder {
    static bool Dominates(int comparison) { return comparison <= 0; }
};
/// The greatest item stands on top.
struct MaxHeapOrder {
    static bool Dominates(int comparison) { return comparison >= 0; }
};

template <typename T, typename Comparer, typename Order>
class Heap {
  public:
    static constexpr int INITIAL_CAPACITY = 0;
    static constexpr int GROW_FACTOR = 2;
    static constexpr int MIN_GROW = 1;

    Heap() = default;
    explicit Heap(Comparer comparer) : comparer_(std::move(comparer)) {}
    template <typename Collection>
    explicit Heap(const Collection& collection, Comparer comparer = Comparer())
        : comparer_(std::move(comparer)) {
        for (const T& item : collection) {
            if (tail_ == Capacity()) Grow();
            At(tail_++) = item;
        }
        for (int n = Parent(tail_ - 1); n >= 0; --n)
            Sink(n);
    }

    int Count() const { return tail_; }
    int Capacity() const { return static_cast<int>(heap_.size()); }
    const Comparer& GetComparer() const { return comparer_; }

    void Add(T item) {
        if (tail_ == Capacity()) Grow();
        At(tail_) = std::move(item);
        Rise(tail_++);
    }

    /// Removes and returns the top item; throws std::logic_error "Heap is empty" when there is none.
    T ExtractDominating() {
        if (tail_ == 0) throw std::logic_error("Heap is empty");
        --tail_;
        // The removed item is kept beyond the count, where the last item was.
        std::swap(At(0), At(tail_));
        Sink(0);
        return At(tail_);
    }

    /// The top item (the greatest for a max-heap); throws std::logic_error "Heap is empty".
    const T& GetMin() const {
        if (tail_ == 0) throw std::logic_error("Heap is empty");
        return heap_[0];
    }

    /// Forgets every item; the array and its capacity stay.
    void Clear() { tail_ = 0; }

    // Walks the items in level order, not sorted.
    auto begin() const { return heap_.begin(); }
    auto end() const { return heap_.begin() + tail_; }

  private:
    static int Parent(int i) { return (i + 1) / 2 - 1; }
    static int YoungChild(int i) { return 2 * i + 1; }
    static int OldChild(int i) { return 2 * i + 2; }

    bool Dominates(const T& x, const T& y) const { return Order::Dominates(comparer_(x, y)); }

    void Grow() {
        const int newCapacity = Capacity() * GROW_FACTOR + MIN_GROW;
        std::vector<T> bigger(static_cast<std::size_t>(newCapacity));
        for (int i = 0; i < tail_; ++i)
            bigger[static_cast<std::size_t>(i)] = std::move(At(i));
        heap_ = std::move(bigger);
    }

    // Rise and Sink move a hole instead of swapping; the comparisons and the result are those of swaps.
    void Rise(int i) {
        T item = std::move(At(i));
        while (i > 0) {
            const int p = Parent(i);
            if (Dominates(At(p), item)) break;
            At(i) = std::move(At(p));
            i = p;
        }
        At(i) = std::move(item);
    }

    // The better child replaces the item when the item does not dominate it; of two equal children the young
    // one is taken, and an item equal to its better child stays.
    void Sink(int i) {
        if (tail_ < 2) return;
        T item = std::move(At(i));
        for (;;) {
            const int young = YoungChild(i);
            if (young >= tail_) break;
            int child = young;
            const int old = OldChild(i);
            if (old < tail_ && !Dominates(At(young), At(old))) child = old;
            if (Dominates(item, At(child))) break;
            At(i) = std::move(At(child));
            i = child;
        }
        At(i) = std::move(item);
    }

    T& At(int i) { return heap_[static_cast<std::size_t>(i)]; }
    const T& At(int i) const { return heap_[static_cast<std::size_t>(i)]; }

    Comparer comparer_{};
    std::vector<T> heap_;  // its size is the capacity; items at 0 … tail_ − 1
    int tail_ = 0;
};

template <typename T, typename Comparer = ThreeWayComparer<T>>
using MinHeap = Heap<T, Comparer, MinHeapOrder>;
template <typename T, typename Comparer = ThreeWayComparer<T>>
using MaxHeap = Heap<T, Comparer, MaxHeapOrder>;

}  // namespace sy
