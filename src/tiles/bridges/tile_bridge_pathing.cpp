/*
 * Searches depth first from a tile outwards, once for each side its connections use, and joins the
 * two halves of each connection that ends well on both sides. GetPathToLand does the walking and
 * returns the crossings from its cell onwards, so the result is put together as the recursion
 * unwinds. Ghost bridges met on the way collect in bridgesToMerge_, which each new search clears;
 * the caller must read it before searching again.
 */
#include "tiles/bridges/tile_bridge_pathing.h"

#include <algorithm>
#include <array>

#include "tiles/bridges/tile_bridge.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/map_cell.h"
#include "worldmap/map_utilities.h"
#include "worldmap/world_map.h"

namespace sy {

namespace {

TrackTilePiece* TileIn(const MapCell& cell) {
    return cell.GetCellObject<TrackTilePiece>();
}

// Masks the direction to 0..3, so it can index the four cache slots and tell entry sides apart in
// a Node.
int Side(CompassDirection d) {
    return static_cast<int>(d) & 3;
}

}  // namespace

std::optional<BridgeConnectionMap> TileBridgePathing::GetAllTilesThatFormNewBridge(
    const TrackTilePiece& tile) {
    bridgesToMerge_.clear();
    const MapCell* start = tile.Cell();
    if (!start) return std::nullopt;
    // One result per side of the tile: two connections sharing a side search it once.
    std::array<std::optional<std::optional<Steps>>, 4> cache;
    const auto sideResult = [&](CompassDirection side) -> const std::optional<Steps>& {
        auto& slot = cache[static_cast<std::size_t>(Side(side))];
        if (!slot) {
            MapCell* next = start->GetNeighbour(side);
            slot = next ? GetAllPathsToLandFromDirection(*next, CompassDirectionUtils::Opposite(side))
                        : std::optional<Steps>();
        }
        return *slot;
    };
    std::optional<BridgeConnectionMap> bridge;
    for (const SquareGridConnection& c : tile.GetConnections()) {
        const std::optional<Steps>& a = sideResult(c.from);
        const std::optional<Steps>& b = sideResult(c.to);
        // One good side isn't enough. Two empty lists do pass, though: a tile with land on both
        // sides makes a bridge of one cell.
        if (!a || !b) continue;
        if (!bridge) bridge.emplace();
        bridge->AddConnection(start->coord, c);
        for (const Steps* steps : {&*a, &*b})
            for (const Step& s : *steps)
                bridge->AddConnection(s.coord, {s.entry, s.exit});
    }
    if (!bridge) {
        // Ghosts reached by a search that made no bridge must not be reported, or the caller would
        // remove them for nothing.
        bridgesToMerge_.clear();
        return std::nullopt;
    }
    for (const auto& ref : bridgesToMerge_)
        if (const TileBridge* absorbed = ref.Get()) bridge->Merge(absorbed->tiles());
    return bridge;
}

std::optional<TileBridgePathing::Steps> TileBridgePathing::GetAllPathsToLandFromDirection(
    MapCell& cell, CompassDirection entry) {
    std::set<Node> visited;
    // The recursion marks a cell before stepping into it, so the first cell has to be marked here.
    // The index c * 64 + r is unique while r stays in 0..63: c 2, r 5 gives 133.
    visited.insert({cell.coord.c * 64 + cell.coord.r, Side(entry)});
    return GetPathToLand(visited, cell, entry);
}

void TileBridgePathing::AddToMerge(TileBridge& bridge) {
    if (std::find(bridgesToMerge_.begin(), bridgesToMerge_.end(), &bridge) == bridgesToMerge_.end())
        bridgesToMerge_.emplace_back(bridge);
}

// An empty list and no list mean different things: an empty one says the path ends well here with
// no water crossed, nullopt says it is a dead end.
std::optional<TileBridgePathing::Steps> TileBridgePathing::GetPathToLand(std::set<Node>& visited,
                                                                         MapCell& cell,
                                                                         CompassDirection entry) {
    const MapCoord at = cell.coord;
    // Tested before the water check, so land that is hidden or can't be built on doesn't count as
    // an end either.
    if (!map_.IsAllowedToBuildOnTerrainType(cell) || !map_.IsVisible(at)) return std::nullopt;
    if (!MapUtilities::IsWater(cell.terrainType)) return Steps{};
    const TrackTilePiece* tile = TileIn(cell);
    // Only Alloy tiles make bridges; Platinum ones stand on water as on land. Any other tile on water
    // (a single Wood or Iron piece) is no part of a bridge.
    if (!tile) return std::nullopt;
    if (tile->tileValue() == TileValue::Platinum) return Steps{};
    if (tile->tileValue() != TileValue::Alloy) return std::nullopt;
    const TileBridgeController* controller = controller_.Get();
    if (TileBridge* existing = controller ? controller->GetBridgeOnCoord(at) : nullptr) {
        const bool joins = existing->HasPathInDirection(at, entry);
        if (existing->hasBeenCommitted()) {
            if (joins) return Steps{};
            return std::nullopt;  // the built bridge's tiles are its own
        }
        // A ghost is noted even when its track doesn't meet this side; the search then goes on
        // through the tile's own connections.
        AddToMerge(*existing);
        if (joins) return Steps{};
    }
    Steps out;
    bool any = false;
    for (const CompassDirection exit : tile->GetConnectedDirectionsFrom(entry)) {
        MapCell* next = cell.GetNeighbour(exit);
        if (!next) continue;
        const CompassDirection into = CompassDirectionUtils::Opposite(exit);
        // The entry side is part of the key, so a cell can still be crossed again from another
        // side. The mark also ends loops, which would otherwise recurse forever.
        if (!visited.insert({next->coord.c * 64 + next->coord.r, Side(into)}).second) continue;
        std::optional<Steps> rest = GetPathToLand(visited, *next, into);
        if (!rest) continue;
        any = true;
        // Added only after the rest of the branch has succeeded, so dead ends leave no steps. A
        // tile with two good exits is listed twice, once for each exit.
        out.push_back({at, entry, exit});
        out.insert(out.end(), rest->begin(), rest->end());
    }
    if (!any) return std::nullopt;
    return out;
}

}  // namespace sy
