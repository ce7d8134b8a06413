#pragma once
// PointingHand: the hand that shows the player a drag. `MoveToFrom` shows it above the start, presses
// down, drags to the end while pressed, lifts and fades; then it hides and raises OnHandyHintFinished.
// `StopHint` hides it at once. It moves in the engine's frame time, so a round slowed for a warning does
// not slow the gesture. A template without a look of its own gets a white hand lying flat.
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class PointingHand : public engine::Behaviour {
  public:
    enum class Phase { Hidden, Appear, Press, Drag, Lift };

    float appearTime = 0.25f;
    float pressTime = 0.15f;
    float dragTime = 0.8f;
    float liftTime = 0.25f;
    /// Height of the hand above the ground while it hovers; pressed it sits at a third of it.
    float hoverHeight = 12.0f;
    float scale = 1.0f;

    engine::Event<> OnHandyHintFinished;

    /// Authored: "appearTime", "pressTime", "dragTime", "liftTime", "hoverHeight", "scale".
    void Read(const engine::FieldReader& r);
    void Awake() override;
    void Update() override;

    void MoveToFrom(const engine::Vector3& from, const engine::Vector3& to);
    void StopHint();
    /// Moves the gesture on by `seconds`.
    void Advance(float seconds);

    Phase phase() const { return phase_; }
    bool isShowing() const { return phase_ != Phase::Hidden; }
    bool isPressed() const { return phase_ == Phase::Press || phase_ == Phase::Drag; }

  private:
    void Place();
    void ShowLook(bool shown);

    Phase phase_ = Phase::Hidden;
    float phaseTime_ = 0.0f;
    engine::Vector3 from_{0.0f};
    engine::Vector3 to_{0.0f};
};

}  // namespace sy
