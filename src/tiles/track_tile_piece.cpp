/*
 * Answers which sides of a cell a tile joins, and carries the tile through a drag from pick-up to
 * a cell or back to the drawer. Picking up clears the coordinate, so the tile belongs to no cell
 * while it is carried. HandleTileEndDrag then places it, returns it, or starts a wait that Update
 * counts down to FinishTileWarning. FinishDrag closes the drag by clearing selection and hover,
 * enabling the collider and raising the finished event. The pool steps drop this drag state so
 * that a reused tile starts off the map.
 */
#include "tiles/track_tile_piece.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/map_context.h"
#include "worldmap/drawing/tiles/track_tile_mesh.h"
#include "worldmap/highlights/hex_cell_highlights.h"
#include "worldmap/map_cell.h"
#include "worldmap/snap_to_grid.h"
#include "worldmap/square_grid_connection_utils.h"
#include "worldmap/world_map.h"

namespace sy {

namespace {
// Lets GetConnections return a reference for a tile without a definition; a temporary list would
// leave that reference dangling.
const std::vector<SquareGridConnection> NO_CONNECTIONS;
}

const std::vector<SquareGridConnection>& TrackTilePiece::GetConnections() const {
    return tileDef ? tileDef->connections : NO_CONNECTIONS;
}

bool TrackTilePiece::IsEquivalent(const TrackTilePiece& other) const {
    // Two tiles that both lack a definition do not count as equivalent.
    return tileValue_ == other.tileValue_ && tileDef && other.tileDef &&
           tileDef->IsEquivalent(*other.tileDef);
}

bool TrackTilePiece::ContainsConnection(const SquareGridConnection& c) const {
    return SquareGridConnectionUtils::ContainsConnection(GetConnections(), c);
}

// A connection works both ways, so both ends are tested. With N-E and S-N, asking from N gives E
// and S.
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
    // Walking the mask in the order of All lists a direction once, even when two connections lead
    // to it.
    for (CompassDirection d : CompassDirectionUtils::All)
        if (CompassDirectionUtils::IsSet(mask, d)) out.push_back(d);
    return out;
}

SnapToGrid& TrackTilePiece::snapToGrid() {
    if (auto* snap = GetComponent<SnapToGrid>()) return *snap;
    return gameObject().AddComponent<SnapToGrid>();
}

void TrackTilePiece::PlaceOnMapAtCellCoord(MapCoord coord) {
    // Without a map only the coordinate is set and the transform stays where it is.
    if (map()) snapToGrid().Snap(coord);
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

// Adds to exits rather than overwriting it, so the caller must initialise the array. For one
// connection between sides 0 and 2, exits[0] gains 4, exits[2] gains 1, and the returned mask of
// used sides is 5.
std::uint8_t TrackTilePiece::AddConnectionMasks(std::uint8_t (&exits)[4]) const {
    // One pass over the connections; they join their two sides both ways.
    std::uint8_t fromMask = 0;
    for (const SquareGridConnection& c : GetConnections()) {
        // Masking with 3 keeps both indices inside the four-entry array.
        const int a = static_cast<int>(c.from) & 3, b = static_cast<int>(c.to) & 3;
        fromMask = static_cast<std::uint8_t>(fromMask | (1u << a) | (1u << b));
        // A side joined to itself stays in the returned mask but adds no exit.
        if (a == b) continue;
        exits[a] = static_cast<std::uint8_t>(exits[a] | (1u << b));
        exits[b] = static_cast<std::uint8_t>(exits[b] | (1u << a));
    }
    return fromMask;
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

void TrackTilePiece::OnDestroy() {
    // A refusal still waiting ends quietly: the tile does not move.
    warningTimeLeft_ = -1.0f;
    // The highlight is registered under this game object, so it is ended before the object goes
    // away.
    if (HexCellHighlights* h = HexCellHighlights::instance()) h->EndHighlightCell(gameObject());
    CellObject::OnDestroy();
}

TrackTileMesh* TrackTilePiece::trackMesh() const {
    return GetComponent<TrackTileMesh>();
}

void TrackTilePiece::Unhighlight() {
    if (TrackTileMesh* m = trackMesh()) {
        if (isPlacedInWorld()) {
            m->Unhighlight();
        } else {
            // Off the map every piece shows half connected, so the whole shape reads.
            for (const SquareGridConnection& c : GetConnections())
                m->HighlightFromDirection(c.from);
        }
    }
}

void TrackTilePiece::Highlight(const UsedConnections& used) {
    if (TrackTileMesh* m = trackMesh()) m->Highlight(used);
}

void TrackTilePiece::HighlightFromDirection(CompassDirection from) {
    if (TrackTileMesh* m = trackMesh()) m->HighlightFromDirection(from);
}

void TrackTilePiece::HighlightFromDirection(CompassDirection from, CompassDirection to) {
    if (TrackTileMesh* m = trackMesh()) m->HighlightFromDirection(from, to);
}

void TrackTilePiece::OnDespawned() {
    ++handOutCount_;
    // Cleared directly, because FinishTileWarning would send the tile to the drawer while it is on
    // its way to the pool.
    warningTimeLeft_ = -1.0f;
    if (selected_) Deselect();
    EndDragHover();
    if (auto* drag = GetComponent<DragAndDropTile>()) drag->OnDespawned();
    if (map() && isPlacedInWorld()) RemoveFromBoard();
    SetInitialCoordinate(MapCoord::Invalid());
}

void TrackTilePiece::OnRespawned() {
    if (auto* drag = GetComponent<DragAndDropTile>()) drag->OnRespawned();
    if (TrackTileMesh* m = trackMesh()) m->Unhighlight();
}

bool TrackTilePiece::IsInDropArea() const {
    const DragAndDropTile* drag = GetComponent<DragAndDropTile>();
    return drag && drag->isInDropZone();
}

void TrackTilePiece::HandleTileDragBegin() {
    // The pointer looks through a carried tile at what lies under it.
    if (auto* box = GetComponent<engine::Collider>()) box->SetEnabled(false);
    // Kept before the coordinate is cleared, since the pick-up event has to report the cell that
    // was left.
    const MapCoord left = coordinate();
    SetNewCoordinate(MapCoord::Invalid());
    OnPiecePickedUpStatic.Invoke(*this, left);
}

void TrackTilePiece::HandleTileDrag() {
    if (!selected_) Select();
    OnPieceMovedStatic.Invoke(*this);
}

void TrackTilePiece::UpdateDragHover(MapCoord coord) {
    // Moves within the same cell leave the highlight as it is; only a change of cell reaches it.
    if (coord == lastHoveredMapCoord_) return;
    if (HexCellHighlights* h = HexCellHighlights::instance()) {
        if (coord == MapCoord::Invalid())
            h->EndHighlightCell(gameObject());
        else
            h->HighlightCell(gameObject(), coord, [this](MapCoord c) { return CanBuild(c); });
    }
    lastHoveredMapCoord_ = coord;
}

void TrackTilePiece::EndDragHover() {
    if (HexCellHighlights* h = HexCellHighlights::instance()) h->EndHighlightCell(gameObject());
    lastHoveredMapCoord_ = MapCoord::Invalid();
}

// Without a map, or for a coordinate without a cell, the answer is false. The cell must also
// accept the tile's value on its terrain, be empty and visible, and pass the land or bridge rule.
// A carried tile has already left its cell, so it does not occupy the one it came from.
bool TrackTilePiece::CanBuild(MapCoord coord) const {
    const WorldMap* m = map();
    const MapCell* cell = m ? m->GetCell(coord) : nullptr;
    return cell && m->CanBuildTileOnTerrainType(*cell, tileValue_) && cell->IsEmpty() &&
           m->IsVisible(coord) && WorldMap::IsOnLandOrIsValidBridgeType(*cell, IsSinglePiece(), tileValue_);
}

void TrackTilePiece::Select() {
    if (selected_) return;
    // Set before the event is raised, so a listener that calls Select again returns at the guard.
    selected_ = true;
    UpdateDragHover(coordinate());
    OnSelectedStatic.Invoke(*this);
}

void TrackTilePiece::Deselect() {
    if (!selected_) return;
    selected_ = false;
    EndDragHover();
    OnDeselectedStatic.Invoke(*this);
}

void TrackTilePiece::HandleTileEndDrag(const DroppedTileEventData& result) {
    switch (result.relocationReason) {
        case TileRelocationReason::None:
            // An accepted drop without a valid coordinate moves nothing; the drag is merely
            // finished below.
            if (!(result.coordinate == MapCoord::Invalid())) PlaceAtCellAfterDrop(result.coordinate);
            break;
        case TileRelocationReason::CellContainsObjects: {
            WorldMap* m = map();
            // The search starts from the touched point, not from the occupied cell's coordinate.
            // Without a map there is no candidate and the tile goes back to the drawer.
            const MapCoord nearest = m ? m->FindClosestBuildableCellPosition(result.worldPositionOfTouch,
                                                                             IsSinglePiece(), tileValue_)
                                       : MapCoord::Invalid();
            if (nearest == MapCoord::Invalid())
                RemoveTileFromBoardAndReturnToDrawer();
            else
                PlaceAtCellAfterDrop(nearest);
            break;
        }
        case TileRelocationReason::NotVisible:
        case TileRelocationReason::TutorialRequired:
            RemoveTileFromBoardAndReturnToDrawer();
            break;
        case TileRelocationReason::ImpossibleTerrain:
        case TileRelocationReason::HigherTileRequiredToBuild:
        case TileRelocationReason::NoBranchesOnWater:
            // The tile stays where it fell for a moment, so the player sees which cell refused it.
            FinishTileWarning();
            BlockInteraction(InteractionBlockReason::ANIMATING);
            // Zero still counts as waiting, since only values below zero mean idle. A tile in the
            // drop area is therefore finished by the next Update, and any other after half a
            // second by default.
            warningTimeLeft_ = IsInDropArea() ? 0.0f : cantPlaceReturnToDrawerWaitTime;
            break;
    }
    // Runs for a refused drop as well, and again when its wait ends, so listeners of the finished
    // event hear from such a tile twice.
    FinishDrag();
}

void TrackTilePiece::Update() {
    if (warningTimeLeft_ < 0.0f) return;
    // Clamping makes the comparison with zero exact. With 0.01 s left and a frame of 0.016 s the
    // result is 0, not a negative number that would read as no refusal and strand the tile.
    warningTimeLeft_ = std::max(0.0f, warningTimeLeft_ - engine::Time::deltaTime());
    if (warningTimeLeft_ == 0.0f) FinishTileWarning();
}

void TrackTilePiece::FinishTileWarning() {
    if (warningTimeLeft_ < 0.0f) return;
    // Reset before the steps below, so a nested call through their events returns at the guard.
    warningTimeLeft_ = -1.0f;
    UnblockInteraction(InteractionBlockReason::ANIMATING);
    RemoveTileFromBoardAndReturnToDrawer();
    FinishDrag();
}

void TrackTilePiece::FinishDrag() {
    Deselect();
    // Deselect returns early for a tile that was not selected, so the hover is ended here too.
    EndDragHover();
    // Counterpart of the disabling in HandleTileDragBegin; without it the tile could not be hit by
    // the pointer again.
    if (auto* box = GetComponent<engine::Collider>()) box->SetEnabled(true);
    OnPieceFinishedDragStatic.Invoke(*this);
}

void TrackTilePiece::PlaceAtCellAfterDrop(MapCoord coord) {
    SetNewCoordinate(coord);
    engine::Transform& tx = transform();
    // Scale and rotation are put back to neutral whether or not there is a map; the position needs
    // the map's grid.
    tx.localScale = glm::vec3(1.0f);
    tx.localRotation = engine::IdentityQuaternion();
    if (map()) tx.SetPosition(snapToGrid().GetSnapPosition(coord));
}

void TrackTilePiece::RemoveTileFromBoardAndReturnToDrawer() {
    RemoveFromBoard();
    // In the drop area the tile is only taken off the board. Elsewhere it flies to its map's
    // drawer, if there is one.
    if (IsInDropArea()) return;
    if (TrackTileDrawer* drawer = MapContext::DrawerOf(*this)) drawer->AddTileAnimated(*this, true);
}

}  // namespace sy
