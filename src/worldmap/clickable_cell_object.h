#pragma once
// ClickableCellObject: the pointer input of a cell object (a city's or a factory's tap box): press,
// release and click, a press broken off once the pointer wanders more than 32 pixels from where it went
// down, and the reasons that block input. Each owner sets and clears only its own reason; while any is set
// the object's collider is off, so pointer events pass on to what lies behind (the map), and a running
// press is let go. A completed click is the cell object's OnClicked().
//
// Every press is followed by a release (OnPointerReleased): at the pointer's release, at a drag-out, at a
// cancel, or, for a press let go outside the object, once more at the next frame.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"
#include "worldmap/interaction_block_reason.h"

namespace engine {
class Collider;
}

namespace sy {

class CellObject;

class ClickableCellObject : public engine::Behaviour,
                            public engine::ui::IPointerDownHandler,
                            public engine::ui::IPointerUpHandler,
                            public engine::ui::IPointerClickHandler,
                            public engine::ui::IPointerCancelHandler {
  public:
    static constexpr int INVALID_EVENT_POINTER_ID = -99;
    /// A press whose pointer moved further than 32 pixels (squared) is no longer a click.
    static constexpr float BREAK_CLICK_MOVE_SQ_DISTANCE = 1024.0f;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void OnPointerCancel(engine::ui::PointerEventData&) override { CancelActiveTouches(); }

    // Blocking.
    /// Adds the reason; with any reason set the collider goes off and a running press is let go.
    void DisableInput(InteractionBlockReason reason);
    /// Removes the reason; with none left the collider comes back.
    void EnableInput(InteractionBlockReason reason);
    bool IsInteractionBlocked() const { return interactionBlockFlags != 0; }
    /// Every bit of `reason` is set (always true for NONE).
    bool IsInteractionBlocked(InteractionBlockReason reason) const;
    /// The collider on, unless a reason is set.
    void EnableCollider();
    /// The collider off whatever the reasons (while a tile is being dragged).
    void DisableCollider();

    // Presses.
    /// Lets go of a running press: released if still pressed, then forgotten.
    virtual void CancelActiveTouches();
    bool IsRespondingToTouches() const { return activeTouchId != INVALID_EVENT_POINTER_ID; }
    bool IsValidEvent(const engine::ui::PointerEventData& e) const { return e.pointerId == activeTouchId; }
    /// Back to idle: no press, no reasons, the collider on.
    virtual void Reset();
    /// A press and release for callers without a pointer (no click follows).
    void Press();
    void Release();

    bool pressed = false;
    int activeTouchId = INVALID_EVENT_POINTER_ID;
    bool releaseTouch = false;
    std::int32_t interactionBlockFlags = 0;
    /// The cell object on the same scene object (none on a factory's building).
    engine::Ref<CellObject> cellObject;
    engine::Ref<engine::Collider> collider;
    /// What a completed click does in place of the cell object's OnClicked() (the map's location tap,
    /// which knows the screens above the map); unset: OnClicked().
    std::function<void()> clickHandler;

    engine::Event<> OnPointerPressed;
    engine::Event<> OnPointerReleased;
    /// Each frame of a press: the touch pressure above normal (0 where touches have no pressure).
    engine::Event<float> OnPointerPressWithPressure;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    /// The press's start, kept while the pointer may still wander out of the click.
    struct CachedPress {
        engine::Vector2 pressPosition{0.0f};
    };
    void HandleClick();
    void BreakClickIfDraggedOut();
    void ApplyCollider(bool on);

    std::optional<CachedPress> cachedEventData_;
};

}  // namespace sy
