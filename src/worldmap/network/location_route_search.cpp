/*
 * Runs the core shortest-path search over location indices, either for one pair or from one start
 * to everything it reaches. The one-to-all search leaves its result in predecessor and stamp
 * tables that RouteTo walks backwards, so routes must be read before the next FindAll. Both
 * searches expand through Neighbours, whose result views one reused buffer.
 */
#include "worldmap/network/location_route_search.h"

#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_path_finder.h"

namespace sy {

std::span<const int> LocationRouteSearch::Neighbours(const WorldMapPathFinder& finder, int node,
                                                     const int* from) {
    neighbours_.clear();
    const WorldMapPathFinder::CityDistance* d = finder.GetDistances(node);
    const MapTileLocation* location = finder.CityAt(node);
    // The start has no `from` and skips the pass-through test; a blocked location can still be
    // reached but leads no further.
    if (!d || !location || (from && !location->AllowConnectionsThroughTile())) return {};
    for (const auto& [to, cost] : d->paths)
        neighbours_.push_back(to);
    return neighbours_;
}

std::optional<std::vector<int>> LocationRouteSearch::Find(const WorldMapPathFinder& finder, int from, int to,
                                                          LegCost cost, const void* context) {
    if (from < 0 || to < 0) return std::nullopt;
    return search_.Find(
        from, to, [&](int node, const int* prev) { return Neighbours(finder, node, prev); },
        [&](int a, int b) { return cost(finder, a, b, context); });
}

void LocationRouteSearch::FindAll(const WorldMapPathFinder& finder, int from, LegCost cost,
                                  const void* context) {
    const auto n = static_cast<std::size_t>(finder.CityCount());
    if (pred_.size() < n) {
        pred_.resize(n, -1);
        reached_.resize(n, 0);
    }
    // A new stamp outdates all earlier marks without clearing the tables, even when the start is
    // rejected below.
    ++searchNumber_;
    if (from < 0 || static_cast<std::size_t>(from) >= n) return;
    // No location has index -1, so the search ends only when everything reachable is expanded.
    search_.Find(
        from, -1,
        [&](int node, const int* prev) {
            pred_[static_cast<std::size_t>(node)] = prev ? *prev : -1;
            reached_[static_cast<std::size_t>(node)] = searchNumber_;
            return Neighbours(finder, node, prev);
        },
        [&](int a, int b) { return cost(finder, a, b, context); });
}

bool LocationRouteSearch::RouteTo(int to, std::vector<int>& out) const {
    out.clear();
    if (to < 0 || static_cast<std::size_t>(to) >= reached_.size() ||
        reached_[static_cast<std::size_t>(to)] != searchNumber_)
        return false;
    // Locations 5, 2, 0 are collected end first until the start's -1 stops the walk; reversing
    // gives 0, 2, 5.
    for (int at = to; at >= 0; at = pred_[static_cast<std::size_t>(at)])
        out.push_back(at);
    std::reverse(out.begin(), out.end());
    return true;
}

}  // namespace sy
