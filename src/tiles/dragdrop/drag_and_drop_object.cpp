/*
 * Decides whether a pointer gesture lifts the object or is passed on through UIEventForwarding.
 * The optional press position drives this: it is set when the press falls inside a drop area, and
 * while it is set the area is asked whether the movement leaves it. A gesture can begin as a
 * forwarded scroll and become a lift in OnDrag. A lift ended by pointer, cancel or force closes
 * through EndDrag.
 */
#include "tiles/dragdrop/drag_and_drop_object.h"

#include "engine/object/game_object.h"
#include "tiles/dragdrop/tile_drop_area.h"
#include "tiles/dragdrop/ui_event_forwarding.h"

namespace sy {

using engine::ui::PointerEventData;

void DragAndDropObject::OnPointerDown(PointerEventData& e) {
    ClickableCellObject::OnPointerDown(e);
    if (isInDropZone())
        mouseDownPosInDropArea_ = e.position;
    else
        mouseDownPosInDropArea_.reset();
}

void DragAndDropObject::OnInitializePotentialDrag(PointerEventData& e) {
    // The receiver (a scrolling strip) gets ready for a drag it may be handed.
    UIEventForwarding::ForwardInitializePotentialDrag(e);
}

void DragAndDropObject::OnBeginDrag(PointerEventData& e) {
    if (IsInteractionBlocked()) {
        UIEventForwarding::ForwardBeginDrag(e);
        return;
    }
    TileDropArea* area = currentlyInDropArea();
    if (mouseDownPosInDropArea_ && area &&
        !area->CheckForInitialDragOutOfDropArea(e, *mouseDownPosInDropArea_)) {
        UIEventForwarding::ForwardBeginDrag(e);
        return;
    }
    dragging_ = true;
    TileDropArea::RegisterTileDragging(e, *this);
    if (area) area->RemoveDragAndDropObject(*this);
    OnDragBegan.Invoke(&e);
}

void DragAndDropObject::OnDrag(PointerEventData& e) {
    if (IsInteractionBlocked()) {
        // A block that comes in mid-gesture swallows the move for object and receiver alike;
        // dragging_ stays as it is, so OnEndDrag can still close a lift.
        e.dragging = false;
        return;
    }
    TileDropArea* area = currentlyInDropArea();
    const bool leaves =
        mouseDownPosInDropArea_ && area && area->CheckForDragOutOfDropArea(e, *mouseDownPosInDropArea_);
    if (!leaves && !dragging_) {
        UIEventForwarding::ForwardDrag(e);
        return;
    }
    if (!dragging_) {
        // The scroll that this drag started as stops; the object is lifted from here on.
        UIEventForwarding::ForwardEndDrag(e);
        // With the press position gone, OnBeginDrag skips the area's initial check, which could
        // otherwise hand the gesture back to the scroll.
        mouseDownPosInDropArea_.reset();
        OnBeginDrag(e);
        if (!dragging_) return;
    }
    OnDragging.Invoke(&e);
    // Asked afresh, since a handler of OnDragging may have changed the area.
    if (TileDropArea* over = currentlyInDropArea()) over->OnDraggableHover(*this);
}

void DragAndDropObject::OnEndDrag(PointerEventData& e) {
    if (!dragging_) {
        UIEventForwarding::ForwardEndDrag(e);
        return;
    }
    EndDrag(&e);
}

void DragAndDropObject::CancelActiveTouches() {
    ClickableCellObject::CancelActiveTouches();
    if (dragging_) EndDrag(nullptr);
}

void DragAndDropObject::ForceEndDrag() {
    if (dragging_) EndDrag(nullptr);
}

void DragAndDropObject::EndDrag(PointerEventData* e) {
    // Cleared first, so a handler that calls ForceEndDrag does not end the drag a second time.
    dragging_ = false;
    TileDropArea::EndTileDragging(*this);
    if (TileDropArea* area = currentlyInDropArea()) area->AddDragAndDropObject(*this);
    OnDragEnded.Invoke(e);
    mouseDownPosInDropArea_.reset();
}

void DragAndDropObject::EnterTileDropArea(TileDropArea& area) {
    currentlyInDropArea_ = &area;
}

void DragAndDropObject::ExitTileDropArea(TileDropArea& area) {
    // The object may enter area B before it leaves area A; the late exit from A must not clear B.
    if (currentlyInDropArea_.Get() == &area) currentlyInDropArea_.Reset();
}

void DragAndDropObject::OnDestroy() {
    // EndDrag is not used here: a dying object is neither added to an area nor announced through
    // OnDragEnded.
    if (dragging_) TileDropArea::EndTileDragging(*this);
    dragging_ = false;
}

void DragAndDropObject::OnApplicationFocus(bool focused) {
    if (!focused) CancelActiveTouches();
}

void DragAndDropObject::OnApplicationPause(bool paused) {
    if (!paused) CancelActiveTouches();
}

}  // namespace sy
