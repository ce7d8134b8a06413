#pragma once
// Least-cost searches over a graph described by callbacks.
//
// Nodes are small values (ids, pointers, handles) compared with ==; for pointers that is identity, which
// is what ends a search. The neighbour callback gets the node and a pointer to the node it was reached
// from (nullptr for the start) and returns any range of nodes; the cost callback gives the int cost of a
// step and, in the guided form, also the estimate of the remaining cost.
#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/containers/heap.h"

namespace sy {

namespace search_detail {
/// An open entry of the plain search: a node and the cost of the route that queued it.
template <typename T>
struct OpenEntry {
    int cost = 0;
    T node{};
};
template <typename T>
struct OpenEntryComparer {
    int operator()(const OpenEntry<T>& a, const OpenEntry<T>& b) const {
        return (a.cost > b.cost) - (a.cost < b.cost);
    }
};

/// The open list of the plain search: a binary min-heap that releases its entries in exactly the order
/// that MinHeap<OpenEntry, OpenEntryComparer> does (same layout after every operation), but removes the top
/// by walking the hole down to a leaf along the better children and then raising the moved item, which
/// needs about half the comparisons and no unpredictable early exit.
template <typename T>
class OpenList {
  public:
    int Count() const { return count_; }
    void Clear() { count_ = 0; }

    void Add(const OpenEntry<T>& item) {
        if (static_cast<std::size_t>(count_) == items_.size()) items_.resize(items_.size() * 2 + 1);
        Rise(count_++, item);
    }

    OpenEntry<T> ExtractDominating() {
        OpenEntry<T> top = items_[0];
        const OpenEntry<T> item = items_[static_cast<std::size_t>(--count_)];
        if (count_ > 0) {
            // Down to a leaf: the older child only when strictly cheaper, as MinHeap chooses.
            int i = 0;
            for (;;) {
                const int young = 2 * i + 1;
                if (young >= count_) break;
                const int old = young + 1;
                const int child = (old < count_ && At(old).cost < At(young).cost) ? old : young;
                At(i) = At(child);
                i = child;
            }
            // Back up above every moved entry that is no cheaper than the item: MinHeap stops its sink at
            // the first child that is no cheaper, and the moved entries grow no cheaper along the way.
            while (i > 0) {
                const int p = (i - 1) / 2;
                if (At(p).cost < item.cost) break;
                At(i) = At(p);
                i = p;
            }
            At(i) = item;
        }
        return top;
    }

  private:
    void Rise(int i, const OpenEntry<T>& item) {
        while (i > 0) {
            const int p = (i - 1) / 2;
            if (At(p).cost <= item.cost) break;
            At(i) = At(p);
            i = p;
        }
        At(i) = item;
    }
    OpenEntry<T>& At(int i) { return items_[static_cast<std::size_t>(i)]; }

    std::vector<OpenEntry<T>> items_;
    int count_ = 0;
};

/// What a search keeps per node. All zero is an unused slot, so that new storage is one memset.
template <typename T>
struct NodeSlot {
    T node;
    T from;        // the node before this one on its cheapest queued route
    int bestCost;  // the cost of that route; INT_MAX while nothing is queued
    bool used;
    bool hasFrom;
    bool closed;
    bool Closed() const { return closed; }
    void Close() { closed = true; }
    bool HasFrom() const { return hasFrom; }
    T From() const { return from; }
    void SetFrom(T f) {
        from = f;
        hasFrom = true;
    }
};
}  // namespace search_detail

/// Per-node storage of a search for any hashable node type: an open-addressing table (linear probing, at
/// most a quarter full), which keeps a search of a few thousand nodes clear of the allocator.
template <typename T, typename Hash = std::hash<T>>
class HashedNodeTable {
  public:
    using Slot = search_detail::NodeSlot<T>;

    HashedNodeTable() : slots_(64) {}

    /// The slot of `node`, created (open, nothing queued) when new. Valid until the next call.
    Slot& operator[](const T& node) {
        Slot* s = &Probe(slots_, node);
        if (s->used) return *s;
        if ((usedAt_.size() + 1) * 4 > slots_.size()) {
            Rehash(slots_.size() * 4);
            s = &Probe(slots_, node);
        }
        *s = Slot{node, T{}, INT_MAX, true, false, false};
        usedAt_.push_back(static_cast<std::size_t>(s - slots_.data()));
        return *s;
    }

    /// Forgets every node, touching only the slots in use; the storage stays for the next search.
    void Clear() {
        for (std::size_t i : usedAt_)
            slots_[i] = Slot{};
        usedAt_.clear();
    }

  private:
    static Slot& Probe(std::vector<Slot>& slots, const T& node) {
        const std::size_t mask = slots.size() - 1;
        // Fibonacci hashing (the top bits of the product): std::hash of an integer or a pointer is the
        // value itself, whose low bits are a poor spread.
        const auto h = static_cast<std::uint64_t>(Hash{}(node));
        std::size_t i =
            static_cast<std::size_t>((h * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(slots.size())));
        while (slots[i].used && !(slots[i].node == node))
            i = (i + 1) & mask;
        return slots[i];
    }
    void Rehash(std::size_t size) {
        std::vector<Slot> bigger(size);
        for (std::size_t& i : usedAt_) {
            Slot& moved = Probe(bigger, slots_[i].node);
            moved = slots_[i];
            i = static_cast<std::size_t>(&moved - bigger.data());
        }
        slots_ = std::move(bigger);
    }

    std::vector<Slot> slots_;
    std::vector<std::size_t> usedAt_;  // the positions of the slots in use
};

/// Per-node storage of a search whose nodes are dense indices 0, 1, 2, … (the way a graph library numbers
/// its vertices): a plain array. Made with the graph's node count it never grows during a search;
/// otherwise it grows to the largest index met. Clear() resets it in one pass over the array, so a search
/// object that keeps the table between searches allocates nothing.
template <typename T>
class DenseNodeTable {
    static_assert(std::is_integral_v<T>, "dense node tables index by integer nodes");

  public:
    // Eight bytes, so that the table of a few thousand nodes stays in the first-level cache: the flags of
    // the hashed slot are folded into sentinel values.
    struct Slot {
        T fromPlusOne;  // the node before this one on its cheapest queued route, plus one; 0 for none
        int bestCost;   // the cost of that route; INT_MAX while nothing is queued, INT_MIN once expanded
        bool Closed() const { return bestCost == INT_MIN; }
        void Close() { bestCost = INT_MIN; }
        bool HasFrom() const { return fromPlusOne != 0; }
        T From() const { return fromPlusOne - 1; }
        void SetFrom(T f) { fromPlusOne = f + 1; }
    };
    static constexpr Slot UNUSED{0, INT_MAX};

    DenseNodeTable() = default;
    /// Room for the nodes 0 … nodeCount − 1.
    explicit DenseNodeTable(std::size_t nodeCount) : slots_(nodeCount, UNUSED) {
        touched_.reserve(nodeCount / 8);
    }

    Slot& operator[](const T& node) {
        // One test covers a negative node and one past the end.
        const auto i = static_cast<std::size_t>(static_cast<std::make_unsigned_t<T>>(node));
        if (i >= slots_.size()) Grow(node);
        Slot& s = slots_[i];
        // A slot met for the first time since the last clear: remember it, so that a search over a
        // small part of a large table clears only that part.
        if (s.bestCost == INT_MAX && s.fromPlusOne == 0 && !overflowed_) {
            if (touched_.size() < slots_.size() / 8)
                touched_.push_back(static_cast<T>(i));
            else
                overflowed_ = true;
        }
        return s;
    }

    /// Resets every slot. When a search touched at most an eighth of the table only those slots are
    /// reset; else the whole array is filled.
    void Clear() {
        if (overflowed_) {
            std::fill(slots_.begin(), slots_.end(), UNUSED);
        } else {
            for (T i : touched_)
                slots_[static_cast<std::size_t>(i)] = UNUSED;
        }
        touched_.clear();
        overflowed_ = false;
    }

    std::size_t Capacity() const { return slots_.size(); }

  private:
    void Grow(const T& node) {
        if (node < 0) throw std::out_of_range("A dense node index must not be negative");
        const auto i = static_cast<std::size_t>(node);
        slots_.resize(std::max({i + 1, slots_.size() * 2, std::size_t{64}}), UNUSED);
        touched_.reserve(slots_.size() / 8);
    }
    std::vector<Slot> slots_;
    // Slots first met since the last clear, up to an eighth of the table; past that `overflowed_` is set
    // and Clear() fills the whole array instead.
    std::vector<T> touched_;
    bool overflowed_ = false;
};

/// A search record of the guided search: a node, the record it was reached from, its cost from the start
/// and that cost plus the estimate of the rest. Records are shared so that a caller's open list may
/// outlive one search.
template <typename T>
struct HeuristicNode {
    T node{};
    std::shared_ptr<const HeuristicNode> from;
    int cost = 0;
    int estimatedCost = 0;
};

template <typename T>
struct HeuristicNodeComparer {
    int operator()(const HeuristicNode<T>& a, const HeuristicNode<T>& b) const {
        return (a.estimatedCost > b.estimatedCost) - (a.estimatedCost < b.estimatedCost);
    }
};

template <typename T>
using HeuristicOpenList = MinHeap<HeuristicNode<T>, HeuristicNodeComparer<T>>;

/// The least-cost search, keeping its per-node table and open heap between searches so that repeated
/// searches over one graph stop allocating. `Table` holds the per-node state: `HashedNodeTable<T>` for any
/// hashable node, `DenseNodeTable<int>` (best made with the node count) for dense integer nodes.
template <typename T, typename Table = HashedNodeTable<T>>
class ShortestPathSearch {
  public:
    ShortestPathSearch() = default;
    explicit ShortestPathSearch(Table table) : table_(std::move(table)) {}

    /// The cheapest path from startNode to endNode, both included, or nothing when endNode cannot be
    /// reached. Step costs must not be negative. Among routes of equal cost the first one queued is kept.
    ///
    /// Each node keeps only its cheapest queued route: an entry that is no cheaper than one already queued
    /// for its node, and an entry whose node has been expanded, could never give a cheaper path.
    template <typename NeighbourFunc, typename CostFunc>
    std::optional<std::vector<T>> Find(const T& startNode, const T& endNode, NeighbourFunc&& neighbourFunc,
                                       CostFunc&& costFunc) {
        using Entry = search_detail::OpenEntry<T>;
        table_.Clear();
        open_.Clear();
        table_[startNode].bestCost = 0;
        open_.Add(Entry{0, startNode});
        while (open_.Count() > 0) {
            const Entry e = open_.ExtractDominating();
            if (e.node == endNode) {
                std::vector<T> path{e.node};
                // Every node on the path is in the table already: these lookups add nothing.
                for (auto* s = &table_[e.node]; s->HasFrom(); s = &table_[path.back()])
                    path.push_back(s->From());
                return std::vector<T>(path.rbegin(), path.rend());
            }
            auto& slot = table_[e.node];
            if (slot.Closed()) continue;
            slot.Close();
            const std::optional<T> from = slot.HasFrom() ? std::optional<T>(slot.From()) : std::nullopt;
            for (const T& n : neighbourFunc(e.node, from ? &*from : nullptr)) {
                auto& next = table_[n];
                if (next.Closed()) continue;
                const int cost = e.cost + costFunc(e.node, n);
                if (cost >= next.bestCost) continue;
                next.bestCost = cost;
                next.SetFrom(e.node);
                open_.Add(Entry{cost, n});
            }
        }
        return std::nullopt;
    }

    const Table& table() const { return table_; }

  private:
    Table table_;
    search_detail::OpenList<T> open_;
};

/// One search with storage of its own; see ShortestPathSearch::Find. `Table` as there (hashed by default).
template <typename Table = void, typename T, typename NeighbourFunc, typename CostFunc>
std::optional<std::vector<T>> ShortestPath(const T& startNode, const T& endNode,
                                           NeighbourFunc&& neighbourFunc, CostFunc&& costFunc) {
    using Storage = std::conditional_t<std::is_void_v<Table>, HashedNodeTable<T>, Table>;
    return ShortestPathSearch<T, Storage>().Find(
        startNode, endNode, std::forward<NeighbourFunc>(neighbourFunc), std::forward<CostFunc>(costFunc));
}

/// The guided search in buffers owned by the caller, which are used as they are (empty them to reuse them).
/// neighbourFunc(node, from, neighbours) fills `neighbours` (and empties it first); the search ends at the
/// first node that isDestinationFunc(node, endNode) accepts. finalCost is that node's cost, or INT_MAX when
/// no destination is reached.
template <typename T, typename NeighbourFunc, typename CostFunc, typename DestinationFunc,
          typename HeuristicFunc, typename Hash = std::hash<T>>
std::optional<std::vector<T>> ShortestPathAllocFree(std::unordered_set<T, Hash>& visited,
                                                    HeuristicOpenList<T>& openList,
                                                    std::vector<T>& cachedNeighbours, const T& startNode,
                                                    const T& endNode, NeighbourFunc&& neighbourFunc,
                                                    CostFunc&& costFunc, DestinationFunc&& isDestinationFunc,
                                                    HeuristicFunc&& remainingCostHeuristic, int& finalCost) {
    openList.Add(HeuristicNode<T>{startNode, nullptr, 0, remainingCostHeuristic(startNode, endNode)});
    while (openList.Count() > 0) {
        auto e = std::make_shared<const HeuristicNode<T>>(openList.ExtractDominating());
        if (isDestinationFunc(e->node, endNode)) {
            finalCost = e->cost;
            std::vector<T> path;
            for (const HeuristicNode<T>* r = e.get(); r; r = r->from.get())
                path.push_back(r->node);
            return std::vector<T>(path.rbegin(), path.rend());
        }
        visited.insert(e->node);
        neighbourFunc(e->node, e->from ? &e->from->node : nullptr, cachedNeighbours);
        for (std::size_t i = 0; i < cachedNeighbours.size(); ++i) {
            const T n = cachedNeighbours[i];
            if (visited.contains(n)) continue;
            const int c = e->cost + costFunc(e->node, n);
            openList.Add(HeuristicNode<T>{n, e, c, c + remainingCostHeuristic(n, endNode)});
        }
    }
    finalCost = INT_MAX;
    return std::nullopt;
}

}  // namespace sy
