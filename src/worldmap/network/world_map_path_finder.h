#pragma once
// WorldMapPathFinder: after every change of the player's track, the best track path from each location of
// the network to every location it reaches directly (without passing another one), which locations form
// the network, and which cells and tile connections those paths use.
//
// A search runs over states "this cell, entered from this side, with this weakest tile so far" on the
// core's kept dense search: each state is one index into a table that lives as long as the path finder, so
// a rebuild allocates nothing per state. A path is better when its weakest tile is of a higher tier, then
// when it is faster; keeping the weakest tier in the state makes the search exact under that order, which
// is not kept by adding tiles (a slow Platinum path beats a fast Iron one, but not once a Wood tile
// follows both). Seconds are compared in hundredths, so two paths within a hundredth of a second of each
// other count as equal and the first one queued is kept. A location ends every path that reaches it.
//
// Locations are named by their index in the list given to CalculateAllCityDistances.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/containers/shortest_path.h"
#include "engine/object/ref.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/network/used_connections.h"
#include "worldmap/tile_counter.h"

namespace sy {

class CellObject;
class MapTileLocation;
class WorldMap;

class WorldMapPathFinder {
  public:
    /// A direct path: the cells from the first one after the start location up to and including the
    /// destination's cell, and its tiles by tier (hubs are never counted here).
    struct PathCost {
        std::vector<MapCoord> path;
        TileCounter tiles = TileCounter::INVALID();
        /// What the score reads of the cells: how many hold a location, and the one tier of their tiles
        /// (-1 without tiles) unless `mixedTiers`.
        int locationCells = 0;
        int tileTier = -1;
        bool mixedTiers = false;
        bool IsValid() const { return !(tiles == TileCounter::INVALID()); }
        TileValue GetMinTileValue() const { return tiles.GetMinTileValue(); }
        /// "[PathCost:[1,2] -> [3,4] : …]", or "[PathCost: null]" for no cells.
        std::string ToString() const;
    };
    /// A location's direct paths, in the order the search first reached each destination.
    struct CityDistance {
        std::vector<std::pair<int, PathCost>> paths;
        const PathCost* Find(int destination) const;
    };
    /// The visited-cell record of the last full run.
    class ConnectedCells {
      public:
        /// The record of a cell, or null when no search entered it.
        const UsedConnections* Find(MapCoord coord) const;
        /// The cells with a record, in the order they were first entered.
        const std::vector<MapCoord>& Cells() const { return cells_; }
        void MarkVisited(MapCoord coord, CompassDirection from);
        void MarkConnected(MapCoord coord, CompassDirection from, CompassDirection to);
        void Clear();

      private:
        UsedConnections& At(MapCoord coord);
        std::array<UsedConnections, 64 * 64> records_{};
        std::vector<MapCoord> cells_;
    };
    /// A track tile on the map as the last full run found it: the object, its cell, and its connections as
    /// bits of the six side pairs (see PairBit).
    struct TileOnMap {
        engine::Ref<CellObject> object;
        MapCoord coord;
        std::uint8_t pairs = 0;
    };
    /// The bit of the side pair {a, b} (a != b) in TileOnMap::pairs.
    static std::uint8_t PairBit(CompassDirection a, CompassDirection b);
    using FoundPathCallback = std::function<void(const std::vector<MapCoord>&)>;
    /// Whether a found path crosses a bridge the player has not committed yet; such paths are not kept.
    using BridgeTest = std::function<bool(const std::vector<MapCoord>&)>;

    WorldMapPathFinder();

    /// The full run: clears the results, then searches from every connected location and from every
    /// location the network grows through, and keeps the largest joined group as the network.
    void CalculateAllCityDistances(WorldMap& map, const std::vector<MapTileLocation*>& cities);
    /// One search from cities[city] (the cells must have been read by a full run of this map).
    CityDistance CalculateDistancesFromCity(int city);
    /// Watches `coord`: the first search that goes on from it reports the path to it (the start location's
    /// cell first) once; Invalid watches nothing.
    void WatchForPathToCoordinate(MapCoord coord, FoundPathCallback callback);

    /// The location at `city` in the list of the last full run; null outside it.
    MapTileLocation* CityAt(int city) const;
    int CityCount() const { return static_cast<int>(cities_.size()); }
    /// The direct path from `from` to `to`; null when `from` is outside the network or has none.
    const PathCost* GetPath(int from, int to) const;
    /// The network's locations, in the order they were added.
    const std::vector<int>& Network() const { return network_; }
    bool IsInNetwork(int city) const;
    /// The direct paths of a network location; null outside the network.
    const CityDistance* GetDistances(int city) const;
    const ConnectedCells& GetConnectedCells() const { return connected_; }
    /// Every track tile standing on the map at the last full run, joined or not, column by column.
    const std::vector<TileOnMap>& TilesOnMap() const { return tiles_; }
    std::int64_t lastFrameCalculated = 0;
    /// Counts the full runs: two runs within one frame share a frame number, not a run number.
    std::int64_t runNumber = 0;
    /// Null: no path is refused.
    BridgeTest crossesUncommittedBridge;

  private:
    static constexpr int CELLS = 64 * 64;
    static constexpr int STATES = CELLS * 16;
    static constexpr int TIER_STEP = 1 << 26;  // above any path's hundredths of a second

    // What a search needs of one cell, read once per full run.
    struct CellInfo {
        std::uint8_t exits[4] = {0, 0, 0, 0};  // per entry side, the exit sides
        std::uint8_t fromMask = 0;             // the sides something in the cell connects from
        std::int8_t tier = 3;                  // the weakest tile of the cell's value (3 without tiles)
        bool exists = false;                   // on the board
        std::int16_t location = -1;            // the location that can be connected here, if any
        int hundredths = 0;                    // travel time of the cell's value
        TileCounter value;
    };

    static int CellIndex(MapCoord c) { return c.c * 64 + c.r; }
    static MapCoord CellCoord(int cell) { return {cell / 64, cell % 64}; }
    static int State(int cell, int tier, CompassDirection side) {
        return (cell * 4 + tier) * 4 + static_cast<int>(side);
    }
    static int CellOf(int state) { return state / 16; }
    static int TierOf(int state) { return (state / 4) % 4; }
    static CompassDirection SideOf(int state) { return static_cast<CompassDirection>(state % 4); }

    void ReadCells(WorldMap& map, const std::vector<MapTileLocation*>& cities);
    std::span<const int> Neighbours(int state, const int* from);
    int StepCost(int from, int to) const;
    std::vector<MapCoord> BuildPath(int finalState, bool markConnected);

    std::vector<CellInfo> cells_;
    std::vector<int> readCells_;  // the cells filled by the last ReadCells
    std::vector<TileOnMap> tiles_;
    std::vector<engine::Ref<MapTileLocation>> cities_;
    ShortestPathSearch<int, DenseNodeTable<int>> search_;
    std::vector<int> pred_;  // per state, the state it was expanded from (set when it is expanded)
    std::array<int, 4> neighbours_{};

    // The search under way.
    int searchCity_ = -1;
    int startState_ = -1;
    CityDistance* result_ = nullptr;
    std::vector<int> storedInSearch_;  // per city, the number of the search that stored a path to it
    int searchNumber_ = 0;

    std::vector<CityDistance> distances_;  // per city; meaningful for network members only
    std::vector<char> inNetwork_;
    std::vector<int> network_;
    ConnectedCells connected_;
    MapCoord watched_ = MapCoord::Invalid();
    FoundPathCallback foundPathCallback_;
};

}  // namespace sy
