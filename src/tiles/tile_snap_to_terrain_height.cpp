/*
 * Moves a transform along upVector by how far its cell's terrain rises above a reference height.
 * Start records the resting position and both heights, then subscribes to coordinate changes and
 * to the edit mode. A coordinate change only stores the new height, which reaches the transform
 * through LiftedPosition when the edit mode closes or Reset runs. MoveTo starts a glide that
 * Update advances, and StopMove cancels it.
 */
#include "tiles/tile_snap_to_terrain_height.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "worldmap/cell_object.h"
#include "worldmap/world_map.h"

namespace sy {

void TileSnapToTerrainHeight::Start() {
    if (!cellObject.IsAlive()) cellObject = gameObject().GetComponentInParent<CellObject>();
    // Read before the end of Start overwrites the local position; each later lift is added to this
    // value.
    defaultPos_ = transform().localPosition;
    CellObject* owner = cellObject.Get();
    const WorldMap* map = owner ? owner->map() : nullptr;
    defaultHeight_ = map ? map->GetCellHeight(minTerrainHeight) : 0.0f;
    if (owner) {
        subscriptions_ += owner->OnChangedMapCoord.Subscribe([this](MapCoord c) { HandleChangedCoord(c); });
        // The event reports later changes only, so the current cell's height is fetched here.
        HandleChangedCoord(owner->coordinate());
    }
    map_ = MapContext::Of(*this);
    if (MapContext* map = map_.Get()) {
        subscriptions_ += map->editSession.OnEnterEditLayoutMode.Subscribe([this] {
            StopMove();
            MoveTo(engine::Vector3(0.0f));
        });
        subscriptions_ += map->editSession.OnExitEditLayoutMode.Subscribe([this] {
            StopMove();
            MoveTo(LiftedPosition());
        });
    }
    // A tile in the drawer or another container lies at its origin; one on the map takes its lift.
    const bool inWorld = owner && owner->coordinate().IsValid();
    transform().localPosition = inWorld ? LiftedPosition() : engine::Vector3(0.0f);
}

void TileSnapToTerrainHeight::OnDestroy() {
    subscriptions_.Clear();
    StopMove();
}

void TileSnapToTerrainHeight::HandleChangedCoord(MapCoord coord) {
    // The height is only noted here: the visual moves when the mode changes or Reset() is called.
    if (!coord.IsValid()) return;
    const CellObject* owner = cellObject.Get();
    if (const WorldMap* map = owner ? owner->map() : nullptr) tileHeight_ = map->GetCellHeight(coord);
}

engine::Vector3 TileSnapToTerrainHeight::LiftedPosition() const {
    // With the default upVector, terrain 2 units above the reference lifts the visual by 0.4;
    // lower terrain is clamped to no lift.
    return defaultPos_ + upVector * std::max(0.0f, tileHeight_ - defaultHeight_);
}

void TileSnapToTerrainHeight::Reset() {
    StopMove();
    transform().localPosition = MapContext::IsEditing(map_.Get()) ? engine::Vector3(0.0f) : LiftedPosition();
}

void TileSnapToTerrainHeight::MoveTo(engine::Vector3 localPosition) {
    // An inactive object takes the target at once and starts no glide. Callers stop a running move
    // first, so an older glide cannot overwrite the position later.
    if (!gameObject().activeInHierarchy()) {
        transform().localPosition = localPosition;
        return;
    }
    moveFrom_ = transform().localPosition;
    moveTo_ = localPosition;
    moveTime_ = 0.0f;
}

void TileSnapToTerrainHeight::Update() {
    if (moveTime_ < 0.0f) return;
    moveTime_ += engine::Time::deltaTime();
    const float t = std::min(1.0f, moveTime_ / MOVE_SECONDS);
    transform().localPosition =
        moveFrom_ + (moveTo_ - moveFrom_) * engine::Ease(engine::EaseType::QuadOut, t);
    if (t >= 1.0f) StopMove();
}

}  // namespace sy
