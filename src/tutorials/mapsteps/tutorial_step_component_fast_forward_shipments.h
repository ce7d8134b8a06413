#pragma once
// TutorialStepComponentFastForwardShipments: while its step runs the map's delivery trains hurry
// (`trainSpeedMultiplier` times as fast) and each stop they make at a factory leaves `bonusCargoPerStop`
// more units of the route's first cargo there, so a tutorial can show a delivery without waiting hours.
// A train whose stops are all full slows down again at once; the step's end slows down the rest. It is
// finished once no hurried train is left.
// Authored: "type": "TutorialStepComponentFastForwardShipments", "trainSpeedMultiplier" (30),
// "bonusCargoPerStop" (3).
#include <vector>

#include "engine/event/event.h"
#include "tutorials/data/tutorial_step_component.h"

namespace sy {

class ShipmentTransitHelper;

class TutorialStepComponentFastForwardShipments : public TutorialStepComponent {
  public:
    float trainSpeedMultiplier = 30.0f;
    int bonusCargoPerStop = 3;
    /// The trains this component hurried and has not yet slowed down. Each is checked against the
    /// shipment controller's routes before use (a removed route's train is dropped). IsFinished prunes
    /// it, as routes fill while nobody else looks.
    mutable std::vector<ShipmentTransitHelper*> hurriedTrains;

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    bool IsFinished() const override;
    void Read(const engine::FieldReader& r) override;

  private:
    /// Slows down and forgets `train`.
    void SlowDown(ShipmentTransitHelper& train) const;
    /// Drops the trains that no longer run (their routes were removed).
    void ForgetGoneTrains() const;
    engine::SubscriptionSet events_;
};

}  // namespace sy
