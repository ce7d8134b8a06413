#pragma once
// InputCollider: a touchable object of the round (a boost button…). A touch that begins on it is captured
// for it; released within `clickDistance` world units of where it began it presses, farther away or
// cancelled it is a cancel. While it watches a touch the hit test passes it by, so a second finger reaches
// the default receiver of its layer.
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "round/input/input_handler.h"

namespace sy {

class InputCollider : public engine::Behaviour, public InputHandler {
  public:
    engine::Event<> OnPress;
    engine::Event<> OnRelease;
    engine::Event<> OnCancelTouch;

    engine::Vector3 touchStartedPosition{0.0f};
    float clickDistance = 20.0f;
    bool isWatchingTouch = false;

    bool IsReadyForTouch() const { return isActiveAndEnabled() && !isWatchingTouch; }

    void TouchMoved(const GameTouch&) override {}
    void TouchBegan(const GameTouch& touch) override;
    void TouchEnded(const GameTouch& touch) override;
    void TouchCancelled() override;
};

}  // namespace sy
