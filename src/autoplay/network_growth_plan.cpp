/*
 * Works out a single growth step for the track between two locations. A breadth-first walk follows
 * the connected sides of the tiles outwards from the start and collects the places where track
 * meets an empty cell; Next keeps the ends nearest the target and tries the drawer's tiles there
 * until one fits. Nothing is kept between calls and the map is only read, so each call plans
 * afresh.
 */
#include "autoplay/network_growth_plan.h"

#include <algorithm>
#include <deque>
#include <set>
#include <tuple>

#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/map_cell.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/world_map.h"

namespace sy {

namespace {

const TrackTilePiece* GrowthPlanTileAt(const WorldMap& map, MapCoord at) {
    const MapCell* cell = map.GetCell(at);
    return cell ? cell->GetCellObject<TrackTilePiece>() : nullptr;
}

}  // namespace

std::vector<NetworkGrowthPlan::OpenEnd> NetworkGrowthPlan::OpenEndsFrom(const WorldMap& map, MapCoord from) {
    std::vector<OpenEnd> ends;
    // (column, row, side entered by): each tile side is followed once.
    std::set<std::tuple<int, int, int>> seen;
    std::deque<std::pair<MapCoord, CompassDirection>> queue;
    const auto enter = [&](MapCoord at, CompassDirection side) {
        const TrackTilePiece* tile = GrowthPlanTileAt(map, at);
        // A neighbour without a tile, or whose tile has no track on the shared side, is not joined
        // to this network.
        if (!tile || !tile->ConnectsFrom(side)) return;
        // Marking a side when it is queued ends the walk on a loop. The side is part of the key
        // because entering the same tile by another side can lead along other track.
        if (seen.insert({at.c, at.r, static_cast<int>(side)}).second) queue.emplace_back(at, side);
    };
    for (CompassDirection side : CompassDirectionUtils::All)
        enter(MapCoordUtils::Next(from, side), CompassDirectionUtils::Opposite(side));
    while (!queue.empty()) {
        const auto [at, entered] = queue.front();
        queue.pop_front();
        const TrackTilePiece* tile = GrowthPlanTileAt(map, at);
        for (CompassDirection side : tile->GetConnectedDirectionsFrom(entered)) {
            const MapCoord next = MapCoordUtils::Next(at, side);
            const MapCell* cell = map.GetCell(next);
            if (!cell) continue;
            if (cell->IsEmpty())
                ends.push_back({at, next, side});
            else
                enter(next, CompassDirectionUtils::Opposite(side));
        }
    }
    return ends;
}

std::optional<NetworkGrowthStep> NetworkGrowthPlan::Next(const WorldMap& map, MapCoord from, MapCoord to,
                                                         const DrawerTiles& drawer) {
    // The ends that lead closer; without any, the location's own empty neighbours that do.
    std::vector<OpenEnd> ends;
    // An end at distance 5 whose empty cell is at 4 is kept; one whose empty cell is at 6 leads
    // away and is dropped.
    for (const OpenEnd& end : OpenEndsFrom(map, from))
        if (MapCoordUtils::Distance(end.empty, to) < MapCoordUtils::Distance(end.tile, to))
            ends.push_back(end);
    if (ends.empty()) {
        for (CompassDirection side : CompassDirectionUtils::All) {
            const MapCoord next = MapCoordUtils::Next(from, side);
            const MapCell* cell = map.GetCell(next);
            if (cell && cell->IsEmpty() &&
                MapCoordUtils::Distance(next, to) < MapCoordUtils::Distance(from, to))
                ends.push_back({from, next, side});
        }
    }
    if (ends.empty()) return std::nullopt;
    // The stable sort leaves equally near ends in the order the walk found them, so the same map
    // gives the same choice.
    std::stable_sort(ends.begin(), ends.end(), [&](const OpenEnd& a, const OpenEnd& b) {
        return MapCoordUtils::Distance(a.empty, to) < MapCoordUtils::Distance(b.empty, to);
    });
    // Only the nearest ends: growing a farther one would branch the track off for nothing.
    const int nearest = MapCoordUtils::Distance(ends.front().empty, to);
    for (const OpenEnd& end : ends) {
        if (MapCoordUtils::Distance(end.empty, to) > nearest) break;
        const MapCell& cell = *map.GetCell(end.empty);
        const CompassDirection entry = CompassDirectionUtils::Opposite(end.side);
        std::vector<CompassDirection> exits;
        const int gap = MapCoordUtils::Distance(end.empty, to);
        // Straight on comes first, then the four sides in their fixed order; the search below
        // drops the second mention of end.side.
        for (CompassDirection side : {end.side, CompassDirectionUtils::All[0], CompassDirectionUtils::All[1],
                                      CompassDirectionUtils::All[2], CompassDirectionUtils::All[3]}) {
            const MapCoord onwards = MapCoordUtils::Next(end.empty, side);
            // The way on must stay on the map and come closer: with a gap of 3, a cell at distance
            // 2 passes and another at 3 does not.
            if (side == entry || !map.GetCell(onwards) || MapCoordUtils::Distance(onwards, to) >= gap)
                continue;
            if (std::find(exits.begin(), exits.end(), side) == exits.end()) exits.push_back(side);
        }
        // The exit outranks the drawer order: a turn is tried only when no slot's tile fits the
        // earlier exit.
        for (CompassDirection exit : exits)
            for (const auto& [slot, tile] : drawer)
                if (tile && tile->ConnectsNeighbours(entry, exit) &&
                    map.CanBuildTileOnTerrainType(cell, tile->tileValue()))
                    return NetworkGrowthStep{end.tile, end.empty, entry, exit, slot};
    }
    return std::nullopt;
}

}  // namespace sy
