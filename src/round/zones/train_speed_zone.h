#pragma once
// TrainSpeedZone: a zone that changes the speed of trains by their heading while their locomotive is inside.
// Each zone sets a multiplier of its own name on the train's engine, so zones side by side add up.
#include <string>
#include <vector>

#include "round/zones/train_trigger_zone.h"

namespace engine {
class FieldReader;
}

namespace sy {

class TrainSpeedZone : public TrainTriggerZone {
  public:
    float headingRightMultiplier = 1.0f;
    float headingLeftMultiplier = 1.0f;
    std::vector<ITriggerZoneTrain*> trainsInZone;
    /// "TrainSpeedZone" followed by the zone's instance id once it has started.
    std::string SPEED_MULTIPLIER_ID = "TrainSpeedZone";

    void Read(const engine::FieldReader& r);

  protected:
    void OnStart() override;
    void OnTrainEnteredTrigger(ITriggerZoneTrain& train, ITriggerZoneCarriage& carriage) override;
    void OnTrainStayedInTrigger(ITriggerZoneTrain& train, ITriggerZoneCarriage& carriage) override;
    void OnTrainLeftTrigger(ITriggerZoneTrain& train, ITriggerZoneCarriage& carriage) override;
    engine::Color GetGizmosColor() const override { return engine::Color(1.0f, 0.92f, 0.016f, 1.0f); }

  private:
    bool IsInZone(const ITriggerZoneTrain& train) const;
    void ApplyMultiplier(ITriggerZoneTrain& train) const;
};

}  // namespace sy
