#pragma once
// LocationRouteSearch: least-cost routes over the network's location graph, whose edges are the path
// finder's direct paths. A route may leave its start and end anywhere, but passes only through locations
// that let connections through. One object keeps the core's dense search and its tables, so the route
// searches of a rebuild (the score rates every pair of the network) allocate nothing per location.
#include <optional>
#include <span>
#include <vector>

#include "core/containers/shortest_path.h"

namespace sy {

class WorldMapPathFinder;

class LocationRouteSearch {
  public:
    /// The cost of the leg from one location to the next (both network members, the leg a direct path).
    using LegCost = int (*)(const WorldMapPathFinder&, int from, int to, const void* context);

    /// The route from `from` to `to`, both included, or nothing.
    std::optional<std::vector<int>> Find(const WorldMapPathFinder& finder, int from, int to, LegCost cost,
                                         const void* context = nullptr);
    /// One search from `from` to every location it can reach; read them with RouteTo. Exactly the routes
    /// that Find gives pair by pair.
    void FindAll(const WorldMapPathFinder& finder, int from, LegCost cost, const void* context = nullptr);
    /// After FindAll: the route to `to` into `out` (emptied first); false when there is none.
    bool RouteTo(int to, std::vector<int>& out) const;

  private:
    std::span<const int> Neighbours(const WorldMapPathFinder& finder, int node, const int* from);

    ShortestPathSearch<int, DenseNodeTable<int>> search_;
    std::vector<int> neighbours_;
    std::vector<int> pred_;     // per location, the one it was expanded from (-1 for the start)
    std::vector<int> reached_;  // per location, the number of the FindAll that expanded it
    int searchNumber_ = 0;
};

}  // namespace sy
