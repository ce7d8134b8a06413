#pragma once
// WorldMapPathNetworkCache: routes over several locations ("hubs") joined from the path finder's direct
// paths, kept until the path finder runs again. A leg costs its travel seconds plus 18 per tier of its
// weakest tile, so a route prefers strong legs; each location passed on the way adds one hub.
#include <map>
#include <string>
#include <vector>

#include "worldmap/map_coord_utils.h"
#include "worldmap/network/location_route_search.h"
#include "worldmap/tile_counter.h"

namespace sy {

class WorldMapPathFinder;

class WorldMapPathNetworkCache {
  public:
    /// A route: the locations from start to destination, both included (empty when there is none), and the
    /// tiles of every leg plus one hub per location strictly between the two ends.
    struct NetworkPath {
        std::vector<int> hubPath;
        TileCounter tiles = TileCounter::Zero();
        bool HasRoute() const { return !hubPath.empty(); }
        /// The start location's cell, then each leg's cells (the later location's cell included).
        std::vector<MapCoord> GetAllCoords(const WorldMapPathFinder& finder) const;
        /// "[NetworkPath [a, b] [TileCounter: …]]" with the locations' names.
        std::string ToString(const WorldMapPathFinder& finder) const;
    };

    explicit WorldMapPathNetworkCache(const WorldMapPathFinder& pathFinder);

    /// The cached route, computed when missing or when the path finder has run since the last request.
    const NetworkPath& GetOrCalculatePath(int from, int to);
    NetworkPath CalculateNetworkPath(int from, int to);
    TileCounter CalculatePathLength(const std::vector<int>& route) const;
    /// The edge cost of the route search: the leg's seconds rounded half to even, plus 18 × its weakest tier.
    static int GetCostCalculation(const WorldMapPathFinder& finder, int from, int to);

  private:
    const WorldMapPathFinder& pathFinder_;
    std::int64_t lastRunCalculated_;
    std::map<std::pair<int, int>, NetworkPath> distanceMap_;
    LocationRouteSearch search_;
};

}  // namespace sy
