#pragma once
// DragAndDropTile: the carried input of a track tile. It moves the tile under the finger, lets it glide
// down onto the map when it leaves a drop area, follows the cell under the finger, judges a drop (the
// first refusal in a fixed order wins) and hands the result to the tile.
#include <functional>

#include "engine/event/event.h"
#include "tiles/dragdrop/drag_and_drop_object.h"
#include "tiles/dragdrop/dropped_tile_event_data.h"

namespace sy {

class MapCell;
class TrackTilePiece;
class WorldMap;

class DragAndDropTile : public DragAndDropObject {
  public:
    enum class FallState { OnMap = 0, InTileDrawer = 1, Falling = 2 };
    static constexpr float FALL_TIME = 0.3f;

    /// A drop outside every drop area, before the tile acts on it.
    static inline engine::Event<DragAndDropTile&, const DroppedTileEventData&> OnTileDroppedEvent;

    TrackTilePiece* tile() const;
    FallState fallState() const { return fallState_; }
    engine::Vector3 fallTarget() const { return fallTarget_; }

    void FallDownTo(engine::Vector3 world);
    MapCoord FindClosestCellPosition(engine::Vector3 world) const;
    TileRelocationReason GetTileRelocationReason(const MapCell* cell) const;
    /// Where the pointer's ray through the main camera meets the map's ground plane.
    static engine::Vector3 MapPointUnderPointer(const engine::ui::PointerEventData& e);

    void Reset() override;
    /// Pool reuse and return.
    void OnRespawned();
    void OnDespawned();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void RegisterHandlers();
    void UnregisterHandlers();
    void HandleDragBegan(engine::ui::PointerEventData* e);
    void HandleDragging(engine::ui::PointerEventData* e);
    void HandleDragEnded(engine::ui::PointerEventData* e);
    void HangOverDropArea(const engine::ui::PointerEventData& e);
    WorldMap* map() const;

    FallState fallState_ = FallState::OnMap;
    engine::Vector3 fallTarget_{0.0f};
    float fallTimer_ = 0.0f;
    engine::SubscriptionSet handlers_;
    bool areCallbackHandlersRegistered_ = false;
};

}  // namespace sy
