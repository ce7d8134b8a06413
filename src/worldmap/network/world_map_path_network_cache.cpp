/*
 * Answers route requests by searching over the path finder's direct paths and keeps each answer, a
 * missing route included, until the finder's run number changes. The search picks the order of
 * locations by leg cost; the tiles of those legs are then summed separately. A route stores
 * location indices, not cells or names, so it has to be read against the same finder run that
 * produced it.
 */
#include "worldmap/network/world_map_path_network_cache.h"

#include <cmath>

#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_path_finder.h"

namespace sy {

WorldMapPathNetworkCache::WorldMapPathNetworkCache(const WorldMapPathFinder& pathFinder)
    : pathFinder_(pathFinder), lastRunCalculated_(pathFinder.runNumber) {}

// The reference points into the map: later insertions leave it valid, but the first request after
// a new run clears the map and ends it.
const WorldMapPathNetworkCache::NetworkPath& WorldMapPathNetworkCache::GetOrCalculatePath(int from, int to) {
    // Keyed by the path finder's run rather than its frame: a pickup and a drop in one frame are two runs.
    if (pathFinder_.runNumber != lastRunCalculated_) {
        distanceMap_.clear();
        lastRunCalculated_ = pathFinder_.runNumber;
    } else if (const auto it = distanceMap_.find({from, to}); it != distanceMap_.end()) {
        return it->second;
    }
    return distanceMap_[{from, to}] = CalculateNetworkPath(from, to);
}

// A leg of 12.5 seconds whose weakest tile has value 2 costs 12 + 36 = 48. A pair without a direct
// path gives 0.
int WorldMapPathNetworkCache::GetCostCalculation(const WorldMapPathFinder& finder, int from, int to) {
    const WorldMapPathFinder::PathCost* leg = finder.GetPath(from, to);
    if (!leg) return 0;
    // nearbyint rounds in the current mode, which is to nearest with halves to even.
    return static_cast<int>(std::nearbyint(leg->tiles.totalSeconds())) +
           18 * static_cast<int>(leg->GetMinTileValue());
}

WorldMapPathNetworkCache::NetworkPath WorldMapPathNetworkCache::CalculateNetworkPath(int from, int to) {
    auto route = search_.Find(
        pathFinder_, from, to,
        [](const WorldMapPathFinder& f, int a, int b, const void*) { return GetCostCalculation(f, a, b); });
    if (!route) return {};
    NetworkPath path;
    // The length has to be taken before the next line moves the location list out of the result.
    path.tiles = CalculatePathLength(*route);
    path.hubPath = std::move(*route);
    return path;
}

TileCounter WorldMapPathNetworkCache::CalculatePathLength(const std::vector<int>& route) const {
    TileCounter total = TileCounter::Zero();
    for (std::size_t i = 0; i + 1 < route.size(); ++i)
        if (const auto* leg = pathFinder_.GetPath(route[i], route[i + 1])) total = total + leg->tiles;
    // Four locations make three legs and two hubs. The size is cast before subtracting, so a route
    // of one location gives -1, raised to 0, rather than a huge unsigned value.
    const int hubs = std::max(0, static_cast<int>(route.size()) - 2);
    return total + TileCounter(0, 0, 0, 0, hubs);
}

std::vector<MapCoord> WorldMapPathNetworkCache::NetworkPath::GetAllCoords(
    const WorldMapPathFinder& finder) const {
    std::vector<MapCoord> out;
    if (hubPath.empty()) return out;
    // A leg's cells leave out its start, so only the first location is added by hand and no
    // joining cell appears twice.
    if (const MapTileLocation* start = finder.CityAt(hubPath.front())) out.push_back(start->coordinate());
    for (std::size_t i = 0; i + 1 < hubPath.size(); ++i)
        if (const auto* leg = finder.GetPath(hubPath[i], hubPath[i + 1]))
            out.insert(out.end(), leg->path.begin(), leg->path.end());
    return out;
}

std::string WorldMapPathNetworkCache::NetworkPath::ToString(const WorldMapPathFinder& finder) const {
    std::string list = "[";
    for (std::size_t i = 0; i < hubPath.size(); ++i) {
        if (i) list += ", ";
        const MapTileLocation* l = finder.CityAt(hubPath[i]);
        list += l ? l->GetLocationName() : "<null>";
    }
    return "[NetworkPath " + list + "] " + tiles.ToString() + "]";
}

}  // namespace sy
