#pragma once
// MapTileTradeSlot: one hole of the trader that takes a tile handed in. A tile dropped on it glides into
// the hole (blocked for input while it moves) and then settles; the slot refuses a tile the trader does
// not accept and hands it back to the trader, which finds it another slot or sends it to the drawer.
#include <array>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "playerdata/records/tile_save_records.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/dragdrop/tile_drop_area.h"

namespace engine {
class Transform;
}

namespace sy {

class MapTileTrader;
class TrackTilePiece;

class MapTileTradeSlot : public TileDropArea {
  public:
    enum class TileTradeMethod { Manual = 0, Bulk = 1, QuickRecipe = 2 };

    engine::Ref<DragAndDropTile> currentTile;
    engine::Ref<MapTileTrader> tileTrader;
    engine::Ref<engine::Transform> attachpoint;
    std::array<float, 3> rotationForValue{30.0f, 270.0f, 150.0f};
    /// Seconds of the glide to the hole, then of settling into it.
    float moveToSlotDuration = 0.35f;
    float insertionDuration = 0.15f;
    /// How far above the hole the glide ends before the tile settles.
    float insertionLift = 0.3f;

    engine::Event<MapTileTradeSlot&> OnTileAdded;
    engine::Event<MapTileTradeSlot&> OnTileRemoved;
    engine::Event<MapTileTradeSlot&, DragAndDropTile&> OnTileHovered;
    engine::Event<MapTileTradeSlot&> OnTileEndHover;
    engine::Event<MapTileTradeSlot&> OnTileFinishedInsertion;

    /// How the most recent tile entered any slot.
    static inline TileTradeMethod LastSlotAddedMethod = TileTradeMethod::Manual;
    TileTradeMethod nextTileAddedMethod = TileTradeMethod::Manual;

    bool CanAcceptTile(const TrackTilePiece& tile) const;
    void AddTile(DragAndDropTile& tile);
    void RemoveTile();
    /// Clears the slot without an event and answers the tile it held.
    DragAndDropTile* RemoveCurrentTile();
    TrackTilePiece* GetCurrentPiece() const;
    TileValue GetCurrentTileValue() const;
    bool IsEmpty() const { return !HasTile(); }
    bool HasTile() const { return currentTile.IsAlive(); }
    bool IsAnimating() const { return tweenTime_ >= 0.0f; }
    void ShowHover(DragAndDropTile& tile) { OnTileHovered.Invoke(*this, tile); }
    void EndHovering() { OnTileEndHover.Invoke(*this); }
    static TileTradeMethod GetAndClearLastTradeMethod();
    void SetNextTileAutoAdded(TileTradeMethod method) { nextTileAddedMethod = method; }
    engine::Quaternion GetRotationForTile(TileValue value) const;

    // Drop area.
    void AddDragAndDropObject(DragAndDropObject& obj) override;
    void RemoveDragAndDropObject(DragAndDropObject& obj) override;
    void OnDraggableObjectEnteredArea(DragAndDropObject& obj) override;
    void OnDraggableObjectExitedArea(DragAndDropObject& obj) override;
    bool CheckForInitialDragOutOfDropArea(const engine::ui::PointerEventData&, engine::Vector2) override {
        return true;
    }
    bool CheckForDragOutOfDropArea(const engine::ui::PointerEventData&, engine::Vector2) override {
        return true;
    }

  protected:
    void Update() override;

  private:
    void OnTileAnimationCompleted();

    float tweenTime_ = -1.0f;  // below 0: no insertion running
    engine::Vector3 tweenFrom_{0.0f};
};

/// MapTileTradeBacking: the area behind the slots; a tile dropped there goes back to the drawer.
class MapTileTradeBacking : public TileDropArea {
  public:
    void AddDragAndDropObject(DragAndDropObject& obj) override;
    void RemoveDragAndDropObject(DragAndDropObject&) override {}
    bool CheckForInitialDragOutOfDropArea(const engine::ui::PointerEventData&, engine::Vector2) override {
        return true;
    }
    bool CheckForDragOutOfDropArea(const engine::ui::PointerEventData&, engine::Vector2) override {
        return true;
    }
};

}  // namespace sy
