// ShortestPath against the Boost Graph Library's Dijkstra on the shape of the world map's network search:
// a 64 × 64 grid with random positive step costs, every ordered pair among 40 source cells.
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <ranges>
#include <vector>

#include "core/containers/shortest_path.h"

namespace {

constexpr int SIDE = 64;
constexpr int CELLS = SIDE * SIDE;
constexpr int SOURCES = 40;

// Each cell's edges keep their costs beside their targets, as the library's adjacency lists keep their
// weights, so that both searches read a step's target and cost from the same place.
struct Edge {
    int to;
    int cost;
};

struct GridGraph {
    std::vector<std::vector<Edge>> edges;  // per cell
    std::vector<int> sources;

    auto Neighbours(int n) const {
        return std::views::transform(edges[static_cast<std::size_t>(n)], &Edge::to);
    }
    int Cost(int a, int b) const {
        for (const Edge& e : edges[static_cast<std::size_t>(a)])
            if (e.to == b) return e.cost;
        return 0;
    }
};

const GridGraph& Grid() {
    static const GridGraph grid = [] {
        GridGraph g;
        g.edges.resize(CELLS);
        std::mt19937 rng(77);
        std::uniform_int_distribution<int> cost(1, 100);  // the graph's shape only; not a game draw
        auto link = [&](int a, int b) {
            const int c = cost(rng);
            g.edges[static_cast<std::size_t>(a)].push_back({b, c});
            g.edges[static_cast<std::size_t>(b)].push_back({a, c});
        };
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                if (x + 1 < SIDE) link(y * SIDE + x, y * SIDE + x + 1);
                if (y + 1 < SIDE) link(y * SIDE + x, (y + 1) * SIDE + x);
            }
        }
        std::vector<int> all(CELLS);
        for (int i = 0; i < CELLS; ++i)
            all[static_cast<std::size_t>(i)] = i;
        std::shuffle(all.begin(), all.end(), rng);
        g.sources.assign(all.begin(), all.begin() + SOURCES);
        return g;
    }();
    return grid;
}

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, int>>;

const BoostGraph& BoostGrid() {
    static const BoostGraph graph = [] {
        const GridGraph& g = Grid();
        BoostGraph b(CELLS);
        for (int a = 0; a < CELLS; ++a)
            for (const Edge& e : g.edges[static_cast<std::size_t>(a)])
                boost::add_edge(static_cast<std::size_t>(a), static_cast<std::size_t>(e.to), e.cost, b);
        return b;
    }();
    return graph;
}

template <typename Table = void>
int OurSearch(const GridGraph& g, int s, int t) {
    auto path = sy::ShortestPath<Table>(
        s, t, [&](int n, const int*) { return g.Neighbours(n); }, [&](int a, int b) { return g.Cost(a, b); });
    return path ? static_cast<int>(path->size()) : 0;
}

// The same search through one search object whose table and heap are kept from search to search.
template <typename Search>
int ReusedSearch(Search& search, const GridGraph& g, int s, int t) {
    auto path = search.Find(
        s, t, [&](int n, const int*) { return g.Neighbours(n); }, [&](int a, int b) { return g.Cost(a, b); });
    return path ? static_cast<int>(path->size()) : 0;
}

struct FoundTarget {};
struct StopAtTarget : boost::default_dijkstra_visitor {
    std::size_t target;
    explicit StopAtTarget(std::size_t t) : target(t) {}
    void examine_vertex(std::size_t v, const BoostGraph&) const {
        if (v == target) throw FoundTarget{};
    }
};

int BoostSearch(const BoostGraph& b, std::vector<int>& dist, std::vector<std::size_t>& pred, int s, int t) {
    try {
        boost::dijkstra_shortest_paths(b, static_cast<std::size_t>(s),
                                       boost::predecessor_map(pred.data())
                                           .distance_map(dist.data())
                                           .visitor(StopAtTarget(static_cast<std::size_t>(t))));
    } catch (const FoundTarget&) {
    }
    int steps = 1;
    for (std::size_t v = static_cast<std::size_t>(t); v != static_cast<std::size_t>(s); v = pred[v])
        ++steps;
    return steps;
}

// Both searches must find paths of the same cost before their times mean anything.
void CheckAgreement() {
    const GridGraph& g = Grid();
    const BoostGraph& b = BoostGrid();
    std::vector<int> dist(CELLS);
    std::vector<std::size_t> pred(CELLS);
    for (int k = 1; k < 6; ++k) {
        const int s = g.sources[0], t = g.sources[static_cast<std::size_t>(k)];
        auto path = sy::ShortestPath(
            s, t, [&](int n, const int*) { return g.Neighbours(n); },
            [&](int x, int y) { return g.Cost(x, y); });
        int ours = 0;
        for (std::size_t i = 1; i < path->size(); ++i)
            ours += g.Cost((*path)[i - 1], (*path)[i]);
        BoostSearch(b, dist, pred, s, t);
        // The kept dense search must give the very same path.
        static sy::ShortestPathSearch<int, sy::DenseNodeTable<int>> dense{sy::DenseNodeTable<int>(CELLS)};
        const auto densePath = dense.Find(
            s, t, [&](int n, const int*) { return g.Neighbours(n); },
            [&](int x, int y) { return g.Cost(x, y); });
        if (densePath != path) {
            std::fprintf(stderr, "the dense search took another path\n");
            std::abort();
        }
        if (ours != dist[static_cast<std::size_t>(t)]) {
            std::fprintf(stderr, "cost mismatch %d vs %d\n", ours, dist[static_cast<std::size_t>(t)]);
            std::abort();
        }
    }
}

void SetPerSearch(benchmark::State& state, int searches) {
    state.counters["searches"] = searches;
    state.counters["per_search"] = benchmark::Counter(
        searches, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ShortestPath_AllPairs(benchmark::State& state) {
    CheckAgreement();
    const GridGraph& g = Grid();
    for (auto _ : state) {
        for (int s : g.sources)
            for (int t : g.sources)
                if (s != t) benchmark::DoNotOptimize(OurSearch(g, s, t));
    }
    SetPerSearch(state, SOURCES * (SOURCES - 1));
}

// The same search with the per-node state in an array indexed by node, as the library keeps it.
void BM_ShortestPathDense_AllPairs(benchmark::State& state) {
    const GridGraph& g = Grid();
    for (auto _ : state) {
        for (int s : g.sources)
            for (int t : g.sources)
                if (s != t) benchmark::DoNotOptimize(OurSearch<sy::DenseNodeTable<int>>(g, s, t));
    }
    SetPerSearch(state, SOURCES * (SOURCES - 1));
}

// Dense storage made with the node count, fresh for each search (one zeroed array per search).
void BM_ShortestPathDensePresized_AllPairs(benchmark::State& state) {
    const GridGraph& g = Grid();
    for (auto _ : state) {
        for (int s : g.sources)
            for (int t : g.sources)
                if (s != t) {
                    sy::ShortestPathSearch<int, sy::DenseNodeTable<int>> search{
                        sy::DenseNodeTable<int>(CELLS)};
                    benchmark::DoNotOptimize(ReusedSearch(search, g, s, t));
                }
    }
    SetPerSearch(state, SOURCES * (SOURCES - 1));
}

// Dense storage made once with the node count and kept, as the library's distance and predecessor
// arrays are kept by its caller below.
void BM_ShortestPathDenseReused_AllPairs(benchmark::State& state) {
    const GridGraph& g = Grid();
    sy::ShortestPathSearch<int, sy::DenseNodeTable<int>> search{sy::DenseNodeTable<int>(CELLS)};
    for (auto _ : state) {
        for (int s : g.sources)
            for (int t : g.sources)
                if (s != t) benchmark::DoNotOptimize(ReusedSearch(search, g, s, t));
    }
    SetPerSearch(state, SOURCES * (SOURCES - 1));
}

// Hashed storage kept from search to search.
void BM_ShortestPathReused_AllPairs(benchmark::State& state) {
    const GridGraph& g = Grid();
    sy::ShortestPathSearch<int> search;
    for (auto _ : state) {
        for (int s : g.sources)
            for (int t : g.sources)
                if (s != t) benchmark::DoNotOptimize(ReusedSearch(search, g, s, t));
    }
    SetPerSearch(state, SOURCES * (SOURCES - 1));
}

void BM_BoostDijkstra_AllPairs(benchmark::State& state) {
    const GridGraph& g = Grid();
    const BoostGraph& b = BoostGrid();
    std::vector<int> dist(CELLS);
    std::vector<std::size_t> pred(CELLS);
    for (auto _ : state) {
        for (int s : g.sources)
            for (int t : g.sources)
                if (s != t) benchmark::DoNotOptimize(BoostSearch(b, dist, pred, s, t));
    }
    SetPerSearch(state, SOURCES * (SOURCES - 1));
}

// The library's own best case: one full run per source answers all 39 targets at once.
void BM_BoostDijkstra_FullRunPerSource(benchmark::State& state) {
    const GridGraph& g = Grid();
    const BoostGraph& b = BoostGrid();
    std::vector<int> dist(CELLS);
    std::vector<std::size_t> pred(CELLS);
    for (auto _ : state) {
        for (int s : g.sources) {
            boost::dijkstra_shortest_paths(b, static_cast<std::size_t>(s),
                                           boost::predecessor_map(pred.data()).distance_map(dist.data()));
            benchmark::DoNotOptimize(dist.data());
        }
    }
    SetPerSearch(state, SOURCES);
}

}  // namespace

// On a shared machine the fastest of several runs is the steadiest figure: run with
// --benchmark_repetitions=5 and compare the "_min" rows.
double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

BENCHMARK(BM_ShortestPath_AllPairs)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_ShortestPathDense_AllPairs)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_ShortestPathDensePresized_AllPairs)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_ShortestPathDenseReused_AllPairs)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_ShortestPathReused_AllPairs)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_BoostDijkstra_AllPairs)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_BoostDijkstra_FullRunPerSource)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);

BENCHMARK_MAIN();
