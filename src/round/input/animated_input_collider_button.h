#pragma once
// AnimatedInputColliderButton: drives an animator from a touchable button. A press sets the animator bool
// `downBool`, a release clears it; a touch that ends in a cancel leaves it set until `Reset` fires the
// animator trigger `resetTrigger`.
//
// Authored: {"type": "AnimatedInputColliderButton", "downBool": "OnPress", "resetTrigger": "Reset"}; the
// animator is the first one on this object or below it, the input collider the one on this object.
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Animator;
class FieldReader;
}  // namespace engine

namespace sy {

class InputCollider;

class AnimatedInputColliderButton : public engine::Behaviour {
  public:
    AnimatedInputColliderButton() = default;
    AnimatedInputColliderButton(const AnimatedInputColliderButton& other)
        : Behaviour(other), downBool(other.downBool), resetTrigger(other.resetTrigger) {}

    /// Null: the first animator on this object or its children.
    engine::Ref<engine::Animator> animator;
    /// Null: the input collider on this object.
    engine::Ref<InputCollider> inputCollider;
    std::string downBool = "OnPress";
    std::string resetTrigger = "Reset";

    void Read(const engine::FieldReader& r);
    void Reset();

    void Start() override;
    void OnDestroy() override { subscriptions_.Clear(); }

  private:
    void SetDown(bool down);

    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
