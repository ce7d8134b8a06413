#pragma once
// TileDropArea: a screen area that takes dragged objects (the tile drawer, a trader's slots). One table,
// shared by every area, holds the object each pointer drags; an area hears the UI pointer entering and
// leaving it and tells the dragged object, and it works out where a carried object hangs over it.
#include <map>
#include <string>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"

namespace sy {

class DragAndDropObject;

/// A position, rotation and scale.
struct TRS {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation = engine::IdentityQuaternion();
    engine::Vector3 scale{1.0f};
};

class TileDropArea : public engine::Behaviour,
                     public engine::ui::IPointerEnterHandler,
                     public engine::ui::IPointerExitHandler {
  public:
    engine::Vector3 dragObjectScale{0.8f};
    float dragHoverZOffset = 0.001f;

    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;

    virtual void AddDragAndDropObject(DragAndDropObject& obj) = 0;
    virtual void RemoveDragAndDropObject(DragAndDropObject& obj) = 0;
    virtual void OnDraggableObjectHover(DragAndDropObject&) {}
    virtual void OnDraggableObjectEnteredArea(DragAndDropObject&) {}
    virtual void OnDraggableObjectExitedArea(DragAndDropObject&) {}
    /// Whether the first move of a press made inside the area lifts the object out (else it scrolls).
    virtual bool CheckForInitialDragOutOfDropArea(const engine::ui::PointerEventData& e,
                                                  engine::Vector2 pressPosition) = 0;
    /// Whether a move after scrolling began lifts the object out.
    virtual bool CheckForDragOutOfDropArea(const engine::ui::PointerEventData& e,
                                           engine::Vector2 pressPosition) = 0;

    static bool AreAnyTilesBeingDragged();
    static void RegisterTileDragging(const engine::ui::PointerEventData& e, DragAndDropObject& obj);
    static void EndTileDragging(const DragAndDropObject& obj);
    /// The object dragged by that pointer, or null.
    static DragAndDropObject* DraggedBy(int pointerId);
    /// Forgets every entry (between tests, or when the map scene goes).
    static void ClearDraggingTable() { activeDraggingObjects().clear(); }

    void OnDraggableHover(DragAndDropObject& obj) { OnDraggableObjectHover(obj); }
    /// Where `obj` hangs while `e`'s pointer is over the area: in front of the surface hit under the
    /// pointer, turned to face the camera; without a hit, the object's own local pose.
    TRS GetPositionForTile(DragAndDropObject& obj, const engine::ui::PointerEventData& e);

  protected:
    TileDropArea() = default;
    TileDropArea(const TileDropArea& other) : Behaviour(other) {}

  private:
    static std::map<int, engine::Ref<DragAndDropObject>>& activeDraggingObjects();
};

}  // namespace sy
