#pragma once
// EventSystem: the one object that turns input into UI events each frame (through its TouchInputModule),
// keeps the selected object, and ray casts for any caller. The first enabled one is `current()`.
//
// Hits of all enabled ray casters are sorted so that the first is the one the pointer is really over:
// modules with cameras by camera depth (highest first), then by sort order and render order priority
// (overlay canvases above everything), then by sorting order, then depth within a canvas (topmost
// first), then distance (nearest first).
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine::ui {

class EventSystem final : public Behaviour {
  public:
    ~EventSystem() override;

    static EventSystem* current();

    /// Pixels a pointer must move from its press before a drag begins.
    int pixelDragThreshold = 10;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    /// Deselects the old object (IDeselectHandler), selects the new one (ISelectHandler).
    void SetSelectedGameObject(GameObject* go);

    void RaycastAll(const PointerEventData& e, std::vector<RaycastResult>& out) const;
    /// Whether the pointer (finger id) is over a UI or scene object that a ray caster hit this frame.
    bool IsPointerOverGameObject(int pointerId = 0) const;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Ref<GameObject> selected_;
    bool selecting_ = false;
    mutable std::vector<BaseRaycaster*> modules_;  // the casters of one RaycastAll, kept for reuse
    mutable bool castingNow_ = false;
};

}  // namespace engine::ui
