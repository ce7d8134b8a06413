#pragma once
// ShipmentPathingHelper: the cell-by-cell search a shipment or route train follows over the player's track,
// from its cell (entered through a given side) to a destination location. States are (cell, entry side);
// a path's cost is a TileCounter, so a path whose weakest tile is stronger wins however long it is, and
// among equals the faster one. A train never passes through a location other than its start and its
// destination. One helper is kept per journey or route and reused for every search.
#include <cstdint>
#include <optional>
#include <queue>
#include <unordered_set>
#include <vector>

#include "engine/object/ref.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/tile_counter.h"

namespace sy {

class WorldMap;

class ShipmentPathingHelper {
  public:
    struct TileStep {
        MapCoord coord;
        CompassDirection fromDirection = CompassDirection::NORTH;
        friend bool operator==(const TileStep&, const TileStep&) = default;
    };
    struct TileStepHash {
        std::size_t operator()(const TileStep& s) const;
    };

    /// A search's result: the steps from the start cell to the destination cell (none without a path).
    class PathInfo {
      public:
        float totalSeconds = 0.0f;
        const std::optional<std::vector<TileStep>>& steps() const { return steps_; }
        void Set(std::optional<std::vector<TileStep>> steps, float seconds);
        /// The cells of the steps in order, built on first read; none without a path.
        const std::optional<std::vector<MapCoord>>& path() const;

      private:
        std::optional<std::vector<TileStep>> steps_;
        mutable std::optional<std::vector<MapCoord>> path_;
        mutable bool pathBuilt_ = false;
    };

    /// The counter of a search that found nothing: int max wood tiles.
    static TileCounter NoPathCounter();

    /// Takes the world map's instance.
    ShipmentPathingHelper(MapCoord from, CompassDirection startingDirection, MapCoord destination);
    /// Searches on `map` (tests and tools with their own map).
    ShipmentPathingHelper(WorldMap* map, MapCoord from, CompassDirection startingDirection,
                          MapCoord destination);

    void Reset(MapCoord from, CompassDirection startingDirection, MapCoord destination);
    MapCoord FromCoordinate() const { return fromCoord_; }
    MapCoord Destination() const { return destination_; }
    /// Runs the search into `result`; the final counter of the last search is `lastCounter()`.
    void CalculatePath(PathInfo& result);
    const TileCounter& lastCounter() const { return lastCounter_; }

  private:
    struct Node {
        TileStep step;
        int from = -1;
        TileCounter cost;
        TileCounter estimatedCost;
    };
    struct HeapEntry {
        int node;
        std::uint64_t order;
    };
    struct HeapGreater {
        const std::vector<Node>* nodes;
        bool operator()(const HeapEntry& a, const HeapEntry& b) const;
    };

    void FillNeighbours(const TileStep& step);

    engine::Ref<WorldMap> map_;
    MapCoord fromCoord_;
    MapCoord destination_;
    CompassDirection startingDirection_;
    TileCounter lastCounter_;
    std::unordered_set<TileStep, TileStepHash> visited_;
    std::vector<Node> nodes_;
    std::vector<HeapEntry> heap_;
    std::vector<TileStep> neighbours_;
};

}  // namespace sy
