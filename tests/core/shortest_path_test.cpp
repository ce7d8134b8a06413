/*
 * Covers the one-shot searches: the plain form, with its default or a dense node table, and the
 * guided form, which works in the caller's buffers and reports the final cost. Small hand-built
 * graphs each pin down one rule, such as how the end is recognised; random graphs then check that
 * the forms agree. Most guided runs use a zero estimate, which keeps their cost comparable with
 * the plain form's.
 */
#include "core/containers/shortest_path.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

using sy::HeuristicOpenList;
using sy::ShortestPath;
using sy::ShortestPathAllocFree;

namespace {

// A directed graph of int nodes with int step costs.
struct Graph {
    std::vector<std::vector<std::pair<int, int>>> edges;  // per node: (neighbour, cost)

    explicit Graph(int n) : edges(static_cast<std::size_t>(n)) {}
    // Neither node is checked, so both must lie between 0 and n - 1.
    void Edge(int a, int b, int cost) { edges[static_cast<std::size_t>(a)].push_back({b, cost}); }
    void Both(int a, int b, int cost) {
        Edge(a, b, cost);
        Edge(b, a, cost);
    }
    std::vector<int> Neighbours(int n) const {
        std::vector<int> out;
        for (auto [m, c] : edges[static_cast<std::size_t>(n)])
            out.push_back(m);
        return out;
    }
    int Cost(int a, int b) const {
        int best = INT_MAX;
        for (auto [m, c] : edges[static_cast<std::size_t>(a)])
            if (m == b) best = std::min(best, c);
        return best;
    }
    // Neighbouring entries must be joined by an edge: a missing one adds INT_MAX, and any further
    // positive cost would overflow. Paths of no or one node cost 0.
    int PathCost(const std::vector<int>& path) const {
        int total = 0;
        for (std::size_t i = 1; i < path.size(); ++i)
            total += Cost(path[i - 1], path[i]);
        return total;
    }
};

std::optional<std::vector<int>> Plain(const Graph& g, int s, int t) {
    return ShortestPath(
        s, t, [&](int n, const int*) { return g.Neighbours(n); }, [&](int a, int b) { return g.Cost(a, b); });
}

// Same search as Plain with only the node table swapped, so any difference in the result comes
// from the storage.
std::optional<std::vector<int>> Dense(const Graph& g, int s, int t) {
    return ShortestPath<sy::DenseNodeTable<int>>(
        s, t, [&](int n, const int*) { return g.Neighbours(n); }, [&](int a, int b) { return g.Cost(a, b); });
}

// Makes new buffers for each call, so nothing has to be cleared. The zero estimate leaves the cost
// so far as the only ranking, which makes the returned path a cheapest one. finalCost is written
// by the search.
std::optional<std::vector<int>> Guided(const Graph& g, int s, int t, int& finalCost) {
    std::unordered_set<int> visited;
    HeuristicOpenList<int> open;
    std::vector<int> cached;
    return ShortestPathAllocFree(
        visited, open, cached, s, t, [&](int n, const int*, std::vector<int>& out) { out = g.Neighbours(n); },
        [&](int a, int b) { return g.Cost(a, b); }, [](int n, int end) { return n == end; },
        [](int, int) { return 0; }, finalCost);
}

}  // namespace

TEST(ShortestPath, StartIsEnd) {
    Graph g(2);
    g.Both(0, 1, 1);
    EXPECT_EQ(Plain(g, 0, 0), (std::vector<int>{0}));
    // Starts at -1 so that the 0 checked below must have been written by the search.
    int cost = -1;
    EXPECT_EQ(Guided(g, 1, 1, cost), (std::vector<int>{1}));
    EXPECT_EQ(cost, 0);
}

TEST(ShortestPath, UnreachableEndGivesNothing) {
    Graph g(4);
    g.Both(0, 1, 1);
    // The end does have an edge leading to it, but from node 2, which the start cannot reach.
    g.Edge(2, 3, 1);
    int expanded = 0;
    auto path = ShortestPath(
        0, 3,
        [&](int n, const int*) {
            ++expanded;
            return g.Neighbours(n);
        },
        [&](int a, int b) { return g.Cost(a, b); });
    EXPECT_FALSE(path.has_value());
    EXPECT_EQ(expanded, 2);  // every reachable node, once
    int cost = 0;
    EXPECT_FALSE(Guided(g, 0, 3, cost).has_value());
    // A failed search overwrites the cost with INT_MAX instead of leaving the caller's 0.
    EXPECT_EQ(cost, INT_MAX);
}

TEST(ShortestPath, CheaperLaterChainWins) {
    Graph g(4);
    g.Edge(0, 3, 10);  // dear direct step, found first
    g.Edge(0, 1, 1);
    g.Edge(1, 2, 1);
    g.Edge(2, 3, 1);
    // Node 3 is first seen at cost 10 from the start, yet the chain reaches it for 1 + 1 + 1 = 3.
    // The search must therefore not settle on the end when it is merely discovered.
    EXPECT_EQ(Plain(g, 0, 3), (std::vector<int>{0, 1, 2, 3}));
}

TEST(ShortestPath, FromIsThePreviousNode) {
    Graph g(3);
    g.Edge(0, 1, 1);
    g.Edge(1, 2, 1);
    std::map<int, int> seenFrom;
    ShortestPath(
        0, 2,
        [&](int n, const int* from) {
            // The start has no previous node and gets a null pointer, recorded as -1. Node 2 is
            // missing from the expected map because the end is not expanded.
            seenFrom[n] = from ? *from : -1;
            return g.Neighbours(n);
        },
        [&](int a, int b) { return g.Cost(a, b); });
    EXPECT_EQ(seenFrom, (std::map<int, int>{{0, -1}, {1, 0}}));
}

TEST(ShortestPath, EndIsComparedByIdentity) {
    struct Place {
        int id;
        bool operator==(const Place& o) const { return id == o.id; }
    };
    // twinOfB equals b by value but has another address. The nodes are pointers, so the search
    // towards it visits a and b and then gives up.
    const Place a{1}, b{2}, twinOfB{2};
    auto neighbours = [&](const Place* p, const Place* const*) {
        return p == &a ? std::vector<const Place*>{&b} : std::vector<const Place*>{&a};
    };
    auto cost = [](const Place*, const Place*) { return 1; };
    EXPECT_EQ(ShortestPath(&a, &b, neighbours, cost), (std::vector<const Place*>{&a, &b}));
    EXPECT_FALSE(ShortestPath(&a, &twinOfB, neighbours, cost).has_value());
}

TEST(ShortestPath, GuidedStopsAtFirstAcceptedNode) {
    // 0 → 1 → 3 costs 2; 0 → 2 → 3 costs 20. An estimate that overstates the rest via node 1 sends the
    // search the dear way.
    Graph g(4);
    g.Edge(0, 1, 1);
    g.Edge(1, 3, 1);
    g.Edge(0, 2, 10);
    g.Edge(2, 3, 10);
    std::unordered_set<int> visited;
    HeuristicOpenList<int> open;
    std::vector<int> cached;
    int finalCost = 0;
    // Node 1 ranks at 1 + 1000 = 1001 and node 2 at 10 + 0, so node 2 is expanded first and puts
    // node 3 in at 20. That is still ahead of 1001, so the end is accepted before the cheaper
    // route through node 1 is tried.
    auto path = ShortestPathAllocFree(
        visited, open, cached, 0, 3, [&](int n, const int*, std::vector<int>& out) { out = g.Neighbours(n); },
        [&](int a, int b) { return g.Cost(a, b); }, [](int n, int end) { return n == end; },
        [](int n, int) { return n == 1 ? 1000 : 0; }, finalCost);
    EXPECT_EQ(path, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(finalCost, 20);
}

TEST(ShortestPath, BothFormsAgreeOnRandomGraphs) {
    std::mt19937 rng(2024);
    for (int round = 0; round < 60; ++round) {
        // Gives 5 to 44 nodes, then n to 4n edges with costs 0 to 19. Zero costs, self-loops and
        // parallel edges are all possible.
        const int n = 5 + static_cast<int>(rng() % 40);
        Graph g(n);
        const int edges = n * (1 + static_cast<int>(rng() % 4));
        for (int e = 0; e < edges; ++e) {
            g.Edge(static_cast<int>(rng() % n), static_cast<int>(rng() % n), static_cast<int>(rng() % 20));
        }
        for (int q = 0; q < 10; ++q) {
            const int s = static_cast<int>(rng() % n), t = static_cast<int>(rng() % n);
            auto plain = Plain(g, s, t);
            ASSERT_EQ(plain, Dense(g, s, t));  // the node storage changes nothing
            int guidedCost = 0;
            auto guided = Guided(g, s, t, guidedCost);
            ASSERT_EQ(plain.has_value(), guided.has_value()) << "round " << round;
            if (!plain) continue;
            EXPECT_EQ(plain->front(), s);
            EXPECT_EQ(plain->back(), t);
            EXPECT_EQ(guided->front(), s);
            EXPECT_EQ(guided->back(), t);
            // The two forms may choose different routes of equal cost, so the paths are not
            // compared. Instead both are summed from the graph and held to the cost the guided
            // search reported.
            EXPECT_EQ(g.PathCost(*plain), guidedCost) << "round " << round << " " << s << "→" << t;
            EXPECT_EQ(g.PathCost(*guided), guidedCost);
        }
    }
}

TEST(ShortestPath, DenseTableRejectsNegativeNodes) {
    Graph g(1);
    EXPECT_THROW(Dense(g, -1, 0), std::out_of_range);
}

TEST(ShortestPath, HashedTableGrowsPastItsFirstSize) {
    // A chain of 1,000 nodes whose ids are far apart: the table rehashes several times on the way.
    auto neighbours = [](long n, const long*) { return std::vector<long>{n + 1'000'003}; };
    // The end is 999 steps away, hence 1,000 nodes. Its id, 999,002,997, still fits where long has
    // 32 bits.
    auto path = ShortestPath(0L, 999L * 1'000'003, neighbours, [](long, long) { return 1; });
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->size(), 1000u);
    EXPECT_EQ((*path)[500], 500L * 1'000'003);
}

TEST(ShortestPath, GuidedReusesClearedBuffers) {
    Graph g(3);
    g.Both(0, 1, 2);
    g.Both(1, 2, 3);
    std::unordered_set<int> visited;
    HeuristicOpenList<int> open;
    std::vector<int> cached;
    auto run = [&](int s, int t) {
        // visited and open are emptied before each call so that the earlier query cannot affect
        // this one. cached needs no clearing here, as the neighbour callback assigns the whole
        // list.
        visited.clear();
        open.Clear();
        int cost = 0;
        ShortestPathAllocFree(
            visited, open, cached, s, t,
            [&](int n, const int*, std::vector<int>& out) { out = g.Neighbours(n); },
            [&](int a, int b) { return g.Cost(a, b); }, [](int n, int end) { return n == end; },
            [](int, int) { return 0; }, cost);
        return cost;
    };
    EXPECT_EQ(run(0, 2), 5);
    const int capacity = open.Capacity();
    EXPECT_EQ(run(2, 0), 5);
    // The capacity read after the first run is unchanged, so Clear kept the storage and the
    // mirrored query fitted into it.
    EXPECT_EQ(open.Capacity(), capacity);
}
