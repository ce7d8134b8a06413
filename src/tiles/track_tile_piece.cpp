#include "tiles/track_tile_piece.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "worldmap/map_cell.h"
#include "worldmap/square_grid_connection_utils.h"
#include "worldmap/world_map.h"

namespace sy {

namespace {
const std::vector<SquareGridConnection> NO_CONNECTIONS;
}

const std::vector<SquareGridConnection>& TrackTilePiece::GetConnections() const {
    return tileDef ? tileDef->connections : NO_CONNECTIONS;
}

bool TrackTilePiece::IsEquivalent(const TrackTilePiece& other) const {
    return tileValue_ == other.tileValue_ && tileDef && other.tileDef &&
           tileDef->IsEquivalent(*other.tileDef);
}

bool TrackTilePiece::ContainsConnection(const SquareGridConnection& c) const {
    return SquareGridConnectionUtils::ContainsConnection(GetConnections(), c);
}

CompassDirectionMask TrackTilePiece::GetConnectedDirectionMaskFrom(CompassDirection dir) const {
    std::int32_t mask = 0;
    for (const SquareGridConnection& c : GetConnections()) {
        if (c.from == dir) mask |= static_cast<std::int32_t>(CompassDirectionUtils::ToMask(c.to));
        if (c.to == dir) mask |= static_cast<std::int32_t>(CompassDirectionUtils::ToMask(c.from));
    }
    return static_cast<CompassDirectionMask>(mask);
}

std::vector<CompassDirection> TrackTilePiece::GetConnectedDirectionsFrom(CompassDirection dir) const {
    const CompassDirectionMask mask = GetConnectedDirectionMaskFrom(dir);
    std::vector<CompassDirection> out;
    for (CompassDirection d : CompassDirectionUtils::All)
        if (CompassDirectionUtils::IsSet(mask, d)) out.push_back(d);
    return out;
}

void TrackTilePiece::PlaceOnMapAtCellCoord(MapCoord coord) {
    if (WorldMap* m = map()) {
        transform().localPosition = m->GetCellPosition3D(coord);
    }
    SetNewCoordinate(coord);
}

std::string TrackTilePiece::GetLocationName() const {
    return MapCoordUtils::ToString(coordinate());
}

bool TrackTilePiece::ConnectsNeighbours(CompassDirection from, CompassDirection to) const {
    return ContainsConnection({from, to});
}

bool TrackTilePiece::ConnectsFrom(CompassDirection from) const {
    for (const SquareGridConnection& c : GetConnections())
        if (SquareGridConnectionUtils::IsPossibleMatch(c, from)) return true;
    return false;
}

std::uint8_t TrackTilePiece::AddConnectionMasks(std::uint8_t (&exits)[4]) const {
    // One pass over the connections; they join their two sides both ways.
    std::uint8_t fromMask = 0;
    for (const SquareGridConnection& c : GetConnections()) {
        const int a = static_cast<int>(c.from) & 3, b = static_cast<int>(c.to) & 3;
        fromMask = static_cast<std::uint8_t>(fromMask | (1u << a) | (1u << b));
        if (a == b) continue;
        exits[a] = static_cast<std::uint8_t>(exits[a] | (1u << b));
        exits[b] = static_cast<std::uint8_t>(exits[b] | (1u << a));
    }
    return fromMask;
}

engine::Event<TrackTilePiece&>& TrackTilePiece::OnPieceFinishedDragStatic() {
    static engine::Event<TrackTilePiece&> e;
    return e;
}

float TrackTilePiece::GetTravelTime() const {
    return SecondsPerTile::GetSecondsPerTile(tileValue_);
}

TileCounter TrackTilePiece::GetCellTileValue() const {
    return TileCounter(tileValue_, 1);
}

std::vector<MapCell*> TrackTilePiece::GetConnectedCellsFromDirection(CompassDirection direction) const {
    std::vector<MapCell*> out;
    const MapCell* cell = Cell();
    if (!cell) return out;
    for (CompassDirection d : GetConnectedDirectionsFrom(direction))
        if (MapCell* n = cell->GetNeighbour(d)) out.push_back(n);
    return out;
}

void TrackTilePiece::Start() {
    CellObject::Start();
    if (!tileDef) engine::Log::Error("You MUST use TileBank.CreateTile to build tiles");
}

}  // namespace sy
