#pragma once
// TrainTriggerZone: the base of the round's trigger volumes that react to trains. When it starts it puts
// its object and children on the trigger-zone layer and makes its collider a trigger; the collider's
// contacts with a train's carriage come to the subclass with the train and the carriage. Colliders without
// a carriage, and carriages without a train, are ignored.
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace sy {

class ITriggerZoneCarriage;
class ITriggerZoneTrain;

class TrainTriggerZone : public engine::Behaviour {
  public:
    static constexpr int TRAIN_TRIGGERS_LAYER = 11;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  protected:
    virtual void OnStart() {}
    virtual void OnTrainEnteredTrigger(ITriggerZoneTrain& train, ITriggerZoneCarriage& carriage) = 0;
    virtual void OnTrainStayedInTrigger(ITriggerZoneTrain& train, ITriggerZoneCarriage& carriage) = 0;
    virtual void OnTrainLeftTrigger(ITriggerZoneTrain& train, ITriggerZoneCarriage& carriage) = 0;
    /// The colour the editor outlines the zone in.
    virtual engine::Color GetGizmosColor() const { return engine::Color(1.0f, 1.0f, 1.0f, 1.0f); }
};

}  // namespace sy
