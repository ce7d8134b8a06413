#pragma once
// TouchInputModule: the engine's touches (the mouse is finger 0 on the desktop; injected touches arrive the
// same way) become pointer events, one pass per touch per frame, so each finger lift gives one release.
//
// Press: enter, down (to the nearest down handler up the hierarchy, or else the nearest click handler),
// potential drag to the nearest drag handler. Move: exit/enter as the pointer crosses objects; once it has
// moved pixelDragThreshold from the press, begin drag, and the press is given up (up, and no click).
// Release: up, click when it lifts over the object that took the press, end drag, exit. A cancelled touch
// hears cancel instead of up and click. The mouse wheel scrolls what the mouse is over. Return submits to
// the selected object and Escape cancels.
#include <map>
#include <vector>

#include "engine/input/input.h"

#include "engine/object/component.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine::ui {

class EventSystem;

class TouchInputModule : public Behaviour {
  public:
    /// Seconds between presses that still count up the click count.
    float doubleClickTime = 0.3f;

    virtual void Process(EventSystem& system);
    bool IsPointerOverGameObject(int pointerId) const;
    /// The pointer's data, or nullptr when the finger is not down (or hovering, for the mouse).
    const PointerEventData* GetPointerData(int pointerId) const;
    /// Forgets every pointer: hovered objects hear exit, pressed and dragged objects hear nothing more, and
    /// the selection is cleared. Fingers still down count as never pressed until they are lifted.
    virtual void CancelTouches(EventSystem* system);

  protected:
    /// This frame's touches; a derived module may read them from elsewhere.
    virtual std::vector<Touch> CurrentTouches() const;
    /// One touch's pass: press, move and drag, or release.
    void ProcessTouch(EventSystem& system, const Touch& t);
    /// The mouse with no button down: enter and exit, and the wheel.
    void ProcessHover(EventSystem& system);
    PointerEventData* FindData(int id);
    void Raycast(EventSystem& system, PointerEventData& e);

  private:
    PointerEventData& Data(int id);
    void Press(EventSystem& system, PointerEventData& e);
    void Release(PointerEventData& e, bool cancelled);
    void Drag(EventSystem& system, PointerEventData& e);
    static void ExitAndEnter(PointerEventData& e, GameObject* newTarget);

    std::map<int, PointerEventData> pointers_;
    std::vector<RaycastResult> hits_;  // kept so that each frame's ray casts reuse it
    /// Fingers that were down when the touches were cancelled: ignored until lifted.
    std::vector<int> cancelledFingers_;
};

}  // namespace engine::ui
