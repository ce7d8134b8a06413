#pragma once
// DragAndDropObject: the pointer input of a cell object that can be carried: a ClickableCellObject (press,
// click and the blocking reasons) that drags too. A drag that starts on it picks it up, unless the object
// is blocked or the press was made inside a drop area and the area says the move scrolls it; those drags
// are handed on (UIEventForwarding). It keeps the drop area it is over and raises its own drag events.
#include <optional>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"
#include "tiles/dragdrop/tile_drop_area.h"
#include "worldmap/clickable_cell_object.h"

namespace sy {

class DragAndDropObject : public ClickableCellObject,
                          public engine::ui::IInitializePotentialDragHandler,
                          public engine::ui::IBeginDragHandler,
                          public engine::ui::IDragHandler,
                          public engine::ui::IEndDragHandler {
  public:
    // Pointer input.
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    /// Lets go of the press and ends a running drag as if the finger were gone (no pointer event).
    void CancelActiveTouches() override;
    void ForceEndDrag();
    /// Forgets the drop area without telling it (another part moved the object elsewhere).
    void ForceLeaveDropArea() { currentlyInDropArea_.Reset(); }
    void EnterTileDropArea(TileDropArea& area);
    void ExitTileDropArea(TileDropArea& area);
    TileDropArea* currentlyInDropArea() const { return currentlyInDropArea_.Get(); }
    bool isInDropZone() const { return currentlyInDropArea_.IsAlive(); }
    engine::Transform& GetTransform() const { return transform(); }

    bool dragging() const { return dragging_; }
    bool didBeginTouchInDropArea() const { return mouseDownPosInDropArea_.has_value(); }
    /// Pool reuse: the press in a drop area is forgotten; the blocking reasons stay with their owners.
    void Reset() override { mouseDownPosInDropArea_.reset(); }

    engine::Event<engine::ui::PointerEventData*> OnDragBegan;
    engine::Event<engine::ui::PointerEventData*> OnDragging;
    engine::Event<engine::ui::PointerEventData*> OnDragEnded;

  protected:
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

  private:
    void EndDrag(engine::ui::PointerEventData* e);

    bool dragging_ = false;
    engine::Ref<TileDropArea> currentlyInDropArea_;
    std::optional<engine::Vector2> mouseDownPosInDropArea_;
};

}  // namespace sy
