/*
 * Turns the drag events of its base class into movement of the tile and, at the end, into a
 * verdict on the drop. Over a drop area the area supplies the pose; elsewhere the pointer's ray
 * gives a ground point and its nearest cell. fallState_ links the drag handlers with Update:
 * leaving an area starts a glide, which Update advances and ends, and after that the tile sits
 * directly under the pointer. For a drop on the map, HandleDragEnded fills one record, announces
 * it to outside listeners and then passes it to the tile.
 */
#include "tiles/dragdrop/drag_and_drop_tile.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/object/game_object.h"
#include "engine/render/view/camera.h"
#include "engine/time/time.h"
#include "tiles/dragdrop/tile_drop_area.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/map_cell.h"
#include "worldmap/world_map.h"

namespace sy {

using engine::ui::PointerEventData;

const char* TileRelocationReasonName(TileRelocationReason reason) {
    switch (reason) {
        case TileRelocationReason::None:
            return "None";
        case TileRelocationReason::ImpossibleTerrain:
            return "ImpossibleTerrain";
        case TileRelocationReason::HigherTileRequiredToBuild:
            return "HigherTileRequiredToBuild";
        case TileRelocationReason::CellContainsObjects:
            return "CellContainsObjects";
        case TileRelocationReason::NotVisible:
            return "NotVisible";
        case TileRelocationReason::NoBranchesOnWater:
            return "NoBranchesOnWater";
        case TileRelocationReason::TutorialRequired:
            return "TutorialRequired";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return "None";
}

TrackTilePiece* DragAndDropTile::tile() const {
    return GetComponent<TrackTilePiece>();
}

WorldMap* DragAndDropTile::map() const {
    return WorldMap::instance();
}

void DragAndDropTile::Awake() {
    ClickableCellObject::Awake();
    RegisterHandlers();
}

void DragAndDropTile::OnDestroy() {
    UnregisterHandlers();
    DragAndDropObject::OnDestroy();
}

void DragAndDropTile::RegisterHandlers() {
    // Awake and OnRespawned both come here; a second set of subscriptions would handle each drag
    // event twice.
    if (areCallbackHandlersRegistered_) return;
    areCallbackHandlersRegistered_ = true;
    handlers_ += OnDragBegan.Subscribe([this](PointerEventData* e) { HandleDragBegan(e); });
    handlers_ += OnDragging.Subscribe([this](PointerEventData* e) { HandleDragging(e); });
    handlers_ += OnDragEnded.Subscribe([this](PointerEventData* e) { HandleDragEnded(e); });
}

void DragAndDropTile::UnregisterHandlers() {
    handlers_.Clear();
    areCallbackHandlersRegistered_ = false;
}

void DragAndDropTile::OnRespawned() {
    RegisterHandlers();
}

void DragAndDropTile::OnDespawned() {
    if (dragging()) TileDropArea::EndTileDragging(*this);
    UnregisterHandlers();
    Reset();
}

void DragAndDropTile::Reset() {
    DragAndDropObject::Reset();
    // Stops an unfinished glide, since Update moves the tile only while it is Falling.
    fallState_ = FallState::OnMap;
}

engine::Vector3 DragAndDropTile::MapPointUnderPointer(const PointerEventData& e) {
    const engine::Camera* cam = engine::Camera::main();
    // Without a camera the screen position is taken as ground coordinates: (120, 80) becomes x
    // 120, z 80.
    if (!cam) return {e.position.x, 0.0f, e.position.y};
    const engine::Ray ray = cam->ScreenPointToRay({e.position.x, e.position.y, 0.0f});
    float enter = 0.0f;
    if (engine::Plane(engine::vec3::up, engine::Vector3(0.0f)).Raycast(ray, enter))
        return ray.GetPoint(enter);
    // A ray that misses the ground (looking at the sky) meets it nowhere near: its far end serves.
    return ray.GetPoint(cam->farClipPlane);
}

MapCoord DragAndDropTile::FindClosestCellPosition(engine::Vector3 world) const {
    const WorldMap* m = map();
    return m ? m->GetNearestCellCoord(world) : MapCoord::Invalid();
}

void DragAndDropTile::FallDownTo(engine::Vector3 world) {
    // A glide already under way only gets a new target. Restarting the timer on each move would
    // keep the tile from landing for as long as the finger moves.
    if (fallState_ != FallState::Falling) {
        fallState_ = FallState::Falling;
        fallTimer_ = 0.0f;
    }
    fallTarget_ = world;
}

void DragAndDropTile::HangOverDropArea(const PointerEventData& e) {
    TileDropArea* area = currentlyInDropArea();
    if (!area) return;
    const TRS pose = area->GetPositionForTile(*this, e);
    transform().SetPosition(pose.position);
    transform().localRotation = pose.rotation;
    transform().localScale = pose.scale;
}

void DragAndDropTile::HandleDragBegan(PointerEventData* e) {
    if (isInDropZone()) {
        // Its pose comes from the area next; kept as it was where the area finds no surface.
        transform().SetParent(nullptr, true);
        if (e) HangOverDropArea(*e);
        fallState_ = FallState::InTileDrawer;
    }
    if (TrackTilePiece* t = tile()) t->HandleTileDragBegin();
}

void DragAndDropTile::HandleDragging(PointerEventData* e) {
    TrackTilePiece* t = tile();
    if (!e) return;
    if (isInDropZone()) {
        HangOverDropArea(*e);
        if (t) t->EndDragHover();
        // Also breaks off a glide when the tile comes back over an area, and makes the next exit
        // start a new one.
        fallState_ = FallState::InTileDrawer;
    } else {
        const engine::Vector3 point = MapPointUnderPointer(*e);
        if (t) t->UpdateDragHover(FindClosestCellPosition(point));
        // On the first move after leaving an area the state is InTileDrawer, so the glide starts.
        // Later moves retarget it, and once Update has set OnMap the tile follows the point
        // directly.
        if (fallState_ != FallState::OnMap)
            FallDownTo(point);
        else
            transform().SetPosition(point);
    }
    if (t) t->HandleTileDrag();
}

void DragAndDropTile::HandleDragEnded(PointerEventData* e) {
    TrackTilePiece* t = tile();
    if (isInDropZone()) {
        // Dropped into an area: the tile gets an invalid coordinate with reason None, and
        // OnTileDroppedEvent is not raised.
        if (t) t->HandleTileEndDrag(DroppedTileEventData(MapCoord::Invalid()));
        fallState_ = FallState::InTileDrawer;
        return;
    }
    DroppedTileEventData record;
    if (e) {
        record.worldPositionOfTouch = MapPointUnderPointer(*e);
        record.coordinate = FindClosestCellPosition(record.worldPositionOfTouch);
    } else {
        // A cancelled or forced end: judged at the last hovered cell.
        record.coordinate = t ? t->lastHoveredMapCoord() : MapCoord::Invalid();
        if (const WorldMap* m = map()) record.worldPositionOfTouch = m->GetCellPosition3D(record.coordinate);
    }
    WorldMap* m = map();
    // An invalid coordinate is not looked up; it leaves the cell null, which
    // GetTileRelocationReason answers with NotVisible.
    const MapCell* cell =
        m && !(record.coordinate == MapCoord::Invalid()) ? m->GetCell(record.coordinate) : nullptr;
    record.relocationReason = GetTileRelocationReason(cell);
    if (OnTileDroppedEvent.HasSubscribers()) OnTileDroppedEvent.Invoke(*this, record);
    if (t) t->HandleTileEndDrag(record);
    fallState_ = FallState::OnMap;
}

// Checks run from visibility to tutorial, contents, terrain, tile value and water, and the first
// that fails is returned. An occupied cell on forbidden terrain thus reports CellContainsObjects;
// ImpossibleTerrain shows only once the cell is empty.
TileRelocationReason DragAndDropTile::GetTileRelocationReason(const MapCell* cell) const {
    const WorldMap* m = map();
    const TrackTilePiece* t = tile();
    if (!cell || !m || !t) return TileRelocationReason::NotVisible;
    if (!m->IsVisible(cell->coord)) return TileRelocationReason::NotVisible;
    if (const MapContext* context = MapContext::Of(*this);
        context && context->tutorialBlocksPlacement && context->tutorialBlocksPlacement(*cell, *t))
        return TileRelocationReason::TutorialRequired;
    if (!cell->IsEmpty()) return TileRelocationReason::CellContainsObjects;
    if (!m->IsAllowedToBuildOnTerrainType(cell->terrainType)) return TileRelocationReason::ImpossibleTerrain;
    if (!m->CanBuildTileOnTerrainType(*cell, t->tileValue()))
        return TileRelocationReason::HigherTileRequiredToBuild;
    if (!WorldMap::IsOnLandOrIsValidBridgeType(*cell, t->IsSinglePiece(), t->tileValue()))
        return TileRelocationReason::NoBranchesOnWater;
    return TileRelocationReason::None;
}

void DragAndDropTile::Update() {
    ClickableCellObject::Update();
    if (fallState_ != FallState::Falling) return;
    fallTimer_ += engine::Time::deltaTime();
    engine::Transform& tx = transform();
    if (fallTimer_ < FALL_TIME) {
        // The mix starts from the current pose, not from where the glide began, so the steps
        // compound. With frames of 0.1 s, t is 1/3 and then 2/3: two thirds of the way remain
        // after the first frame, two ninths after the second.
        const float t = fallTimer_ / FALL_TIME;
        tx.SetPosition(glm::mix(tx.position(), fallTarget_, t));
        tx.localScale = glm::mix(tx.localScale, engine::Vector3(1.0f), t);
        tx.localRotation = glm::slerp(tx.localRotation, engine::IdentityQuaternion(), t);
        return;
    }
    // The last step sets the exact pose, so no remainder of the mixing is left when the state
    // becomes OnMap.
    tx.SetPosition(fallTarget_);
    tx.localScale = engine::Vector3(1.0f);
    tx.localRotation = engine::IdentityQuaternion();
    fallState_ = FallState::OnMap;
}

}  // namespace sy
