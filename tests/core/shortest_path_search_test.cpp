/*
 * Compares searcher objects that are kept between queries with the one-shot search, whose exact
 * path they must return, not merely one of equal cost. Beneath them, the open list is held to the
 * release order of a reference heap, and the dense node table to a complete reset by Clear. The
 * random graphs come from fixed seeds and use few distinct costs, so ties are frequent and the
 * same cases come up on each run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <unordered_set>
#include <vector>

#include "core/containers/heap.h"
#include "core/containers/shortest_path.h"

namespace {

// Directed graph with between n and 4n edges and costs from 0 to maxCost - 1. Self-loops and
// parallel edges can occur. Both n and maxCost must be above zero, as they are used as divisors.
struct RandomGraph {
    std::vector<std::vector<std::pair<int, int>>> edges;  // per node: (neighbour, cost)

    RandomGraph(std::mt19937& rng, int n, int maxCost) : edges(static_cast<std::size_t>(n)) {
        const int count = n * (1 + static_cast<int>(rng() % 4));
        for (int e = 0; e < count; ++e)
            edges[rng() % static_cast<unsigned>(n)].push_back(
                {static_cast<int>(rng() % static_cast<unsigned>(n)), static_cast<int>(rng() % maxCost)});
    }
    // A neighbour appears once per edge, so parallel edges list it more than once.
    std::vector<int> Neighbours(int n) const {
        std::vector<int> out;
        for (auto [m, c] : edges[static_cast<std::size_t>(n)])
            out.push_back(m);
        return out;
    }
    // The cheapest of parallel edges counts: edges to b costing 3 and 1 give 1. INT_MAX means that
    // no edge leads there.
    int Cost(int a, int b) const {
        int best = INT_MAX;
        for (auto [m, c] : edges[static_cast<std::size_t>(a)])
            if (m == b) best = std::min(best, c);
        return best;
    }
    int Size() const { return static_cast<int>(edges.size()); }
};

// Gives the dense and the hashed search the same callbacks. The pointer to the previous node is
// ignored, since these edges do not depend on the route taken.
template <typename Search>
std::optional<std::vector<int>> Find(Search& search, const RandomGraph& g, int s, int t) {
    return search.Find(
        s, t, [&](int n, const int*) { return g.Neighbours(n); }, [&](int a, int b) { return g.Cost(a, b); });
}

}  // namespace

TEST(ShortestPathSearch, OpenListReleasesEntriesInTheHeapsOrder) {
    // Entries with few distinct costs and a tag each: any difference in how ties come out shows in the tags.
    using Entry = sy::search_detail::OpenEntry<int>;
    std::mt19937 rng(8);
    sy::search_detail::OpenList<int> open;
    sy::MinHeap<Entry, sy::search_detail::OpenEntryComparer<int>> heap;
    for (int round = 0; round < 50; ++round) {
        open.Clear();
        heap.Clear();
        int tag = 0;
        for (int step = 0; step < 400; ++step) {
            // An empty heap forces an add; otherwise about two steps in three add, so the lists
            // grow while still being drained in between.
            if (heap.Count() == 0 || rng() % 3 != 0) {
                // Costs span just 0 to 5 while the tag is unique within a round, so entries of
                // equal cost can still be told apart.
                const Entry e{static_cast<int>(rng() % 6), tag++};
                open.Add(e);
                heap.Add(e);
            } else {
                const Entry a = open.ExtractDominating(), b = heap.ExtractDominating();
                ASSERT_EQ(a.cost, b.cost);
                ASSERT_EQ(a.node, b.node) << "round " << round << " step " << step;
            }
            ASSERT_EQ(open.Count(), heap.Count());
        }
        while (heap.Count() > 0)
            ASSERT_EQ(open.ExtractDominating().node, heap.ExtractDominating().node);
    }
}

TEST(ShortestPathSearch, ReusedSearchesGiveTheFreshSearchesPaths) {
    std::mt19937 rng(31);
    sy::ShortestPathSearch<int> hashed;
    for (int round = 0; round < 40; ++round) {
        // Small costs, so that routes of equal cost are common and the tie rule is exercised.
        const RandomGraph g(rng, 5 + static_cast<int>(rng() % 60), 4);
        // The dense search is rebuilt for each graph with one slot per node, while the hashed one
        // lives through all forty graphs. Both are reused for the twelve queries.
        sy::ShortestPathSearch<int, sy::DenseNodeTable<int>> dense{
            sy::DenseNodeTable<int>(static_cast<std::size_t>(g.Size()))};
        for (int q = 0; q < 12; ++q) {
            const int s = static_cast<int>(rng() % static_cast<unsigned>(g.Size()));
            const int t = static_cast<int>(rng() % static_cast<unsigned>(g.Size()));
            const auto fresh = sy::ShortestPath(
                s, t, [&](int n, const int*) { return g.Neighbours(n); },
                [&](int a, int b) { return g.Cost(a, b); });
            ASSERT_EQ(Find(dense, g, s, t), fresh) << "round " << round;
            ASSERT_EQ(Find(hashed, g, s, t), fresh) << "round " << round;

            // The guided search finds a path of the same cost.
            std::unordered_set<int> visited;
            sy::HeuristicOpenList<int> openList;
            std::vector<int> cached;
            int guidedCost = 0;
            // With a zero estimate the guided search still finds the lowest cost, but it may
            // settle ties differently, so only the existence and cost of its path are compared.
            const auto guided = sy::ShortestPathAllocFree(
                visited, openList, cached, s, t,
                [&](int n, const int*, std::vector<int>& out) { out = g.Neighbours(n); },
                [&](int a, int b) { return g.Cost(a, b); }, [](int n, int end) { return n == end; },
                [](int, int) { return 0; }, guidedCost);
            ASSERT_EQ(guided.has_value(), fresh.has_value());
            if (!fresh) continue;
            int freshCost = 0;
            // Starts at 1 because each step joins a node to the one before it; a path holding just
            // the start costs 0.
            for (std::size_t i = 1; i < fresh->size(); ++i)
                freshCost += g.Cost((*fresh)[i - 1], (*fresh)[i]);
            EXPECT_EQ(freshCost, guidedCost);
        }
        EXPECT_EQ(dense.table().Capacity(), static_cast<std::size_t>(g.Size()));  // never grew
    }
}

TEST(ShortestPathSearch, NothingCarriesOverFromTheLastSearch) {
    // 0 → 1 → 2, and 3 alone. A search that closes 1 and 2 must not leave them closed for the next.
    RandomGraph g = [] {
        // The constructor insists on a generator and draws random edges, which the loop below
        // throws away to leave four bare nodes.
        std::mt19937 unused(0);
        RandomGraph r(unused, 4, 1);
        for (auto& e : r.edges)
            e.clear();
        r.edges[0] = {{1, 1}};
        r.edges[1] = {{2, 1}};
        return r;
    }();
    sy::ShortestPathSearch<int, sy::DenseNodeTable<int>> dense{sy::DenseNodeTable<int>(4)};
    // This failing query runs first because it exhausts 0, 1 and 2. If those stayed closed, the
    // next two queries would find no path.
    EXPECT_FALSE(Find(dense, g, 0, 3).has_value());
    EXPECT_EQ(Find(dense, g, 0, 2), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Find(dense, g, 1, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(Find(dense, g, 2, 2), (std::vector<int>{2}));
}

TEST(ShortestPathSearch, DenseTableGrowsPastItsGivenSize) {
    sy::ShortestPathSearch<int, sy::DenseNodeTable<int>> dense{sy::DenseNodeTable<int>(2)};
    // Each node n leads just to n + 1, so reaching 99 takes a table made for 2 slots up to slot
    // 99, and the path has 100 nodes.
    auto chain = [](int n, const int*) { return std::vector<int>{n + 1}; };
    const auto path = dense.Find(0, 99, chain, [](int, int) { return 1; });
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->size(), 100u);
    EXPECT_GE(dense.table().Capacity(), 100u);
    EXPECT_THROW(dense.Find(-1, 3, chain, [](int, int) { return 1; }), std::out_of_range);
}

TEST(ShortestPathSearch, DenseTableClearResetsTouchedSlotsOfFewOrMany) {
    // Clear() resets only the slots met when few were, and the whole array past an eighth of it; a table
    // that grew in between must come back clean either way.
    for (const int touched : {3, 60, 900}) {
        sy::DenseNodeTable<int> table(256);
        for (int i = 0; i < touched; ++i) {
            // 37 shares no factor with 1000, so the slots are all different for i below 1000.
            // Three touches use 0, 37 and 74 and fit the first 256; with sixty, i = 27 already
            // reaches slot 999 and forces growth.
            auto& s = table[(i * 37) % 1000];
            s.bestCost = i;
            s.SetFrom(i);
        }
        table.Clear();
        for (int i = 0; i < static_cast<int>(table.Capacity()); ++i) {
            const auto& s = table[i];
            ASSERT_EQ(s.bestCost, INT_MAX) << touched << " touched, slot " << i;
            ASSERT_FALSE(s.HasFrom()) << touched << " touched, slot " << i;
        }
    }
}
