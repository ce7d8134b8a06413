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

#include "core/heap.h"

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

/// What a search keeps per node. All zero is an unused slot, so that new storage is one memset.
template <typename T>
struct NodeSlot {
    T node;
    T from;        // the node before this one on its cheapest queued route
    int bestCost;  // the cost of that route; INT_MAX while nothing is queued
    bool used;
    bool hasFrom;
    bool closed;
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
        if ((count_ + 1) * 4 > slots_.size()) {
            Rehash(slots_.size() * 4);
            s = &Probe(slots_, node);
        }
        *s = Slot{node, T{}, INT_MAX, true, false, false};
        ++count_;
        return *s;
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
        for (const Slot& s : slots_)
            if (s.used) Probe(bigger, s.node) = s;
        slots_ = std::move(bigger);
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

/// Per-node storage of a search whose nodes are dense indices 0, 1, 2, … (the way a graph library numbers
/// its vertices): a plain array, grown to the largest index met.
template <typename T>
class DenseNodeTable {
    static_assert(std::is_integral_v<T>, "dense node tables index by integer nodes");

  public:
    using Slot = search_detail::NodeSlot<T>;

    Slot& operator[](const T& node) {
        if (node < 0) throw std::out_of_range("A dense node index must not be negative");
        const auto i = static_cast<std::size_t>(node);
        if (i >= slots_.size()) slots_.resize(std::max({i + 1, slots_.size() * 2, std::size_t{64}}));
        Slot& s = slots_[i];
        if (!s.used) s = Slot{node, T{}, INT_MAX, true, false, false};
        return s;
    }

  private:
    std::vector<Slot> slots_;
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

/// The cheapest path from startNode to endNode, both included, or nothing when endNode cannot be reached.
/// Step costs must not be negative. Among routes of equal cost the first one queued is kept.
///
/// Each node keeps only its cheapest queued route: an entry that is no cheaper than one already queued
/// for its node, and an entry whose node has been expanded, could never give a cheaper path.
/// `Table` holds the per-node state: hashed by default, `DenseNodeTable<int>` for dense integer nodes.
template <typename Table = void, typename T, typename NeighbourFunc, typename CostFunc>
std::optional<std::vector<T>> ShortestPath(const T& startNode, const T& endNode,
                                           NeighbourFunc&& neighbourFunc, CostFunc&& costFunc) {
    using Entry = search_detail::OpenEntry<T>;
    std::conditional_t<std::is_void_v<Table>, HashedNodeTable<T>, Table> table;
    MinHeap<Entry, search_detail::OpenEntryComparer<T>> open;

    table[startNode].bestCost = 0;
    open.Add(Entry{0, startNode});
    while (open.Count() > 0) {
        const Entry e = open.ExtractDominating();
        if (e.node == endNode) {
            std::vector<T> path{e.node};
            // Every node on the path is in the table already: these lookups add nothing.
            for (auto* s = &table[e.node]; s->hasFrom; s = &table[path.back()])
                path.push_back(s->from);
            return std::vector<T>(path.rbegin(), path.rend());
        }
        auto& slot = table[e.node];
        if (slot.closed) continue;
        slot.closed = true;
        const std::optional<T> from = slot.hasFrom ? std::optional<T>(slot.from) : std::nullopt;
        for (const T& n : neighbourFunc(e.node, from ? &*from : nullptr)) {
            auto& next = table[n];
            if (next.closed) continue;
            const int cost = e.cost + costFunc(e.node, n);
            if (cost >= next.bestCost) continue;
            next.bestCost = cost;
            next.from = e.node;
            next.hasFrom = true;
            open.Add(Entry{cost, n});
        }
    }
    return std::nullopt;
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
