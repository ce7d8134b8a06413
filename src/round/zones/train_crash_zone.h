#pragma once
// TrainCrashZone: a trigger volume that crashes any train entering it (a washed-out bridge, a cliff
// edge). With `crashInvincibleTrains` (the default) even trains made invincible crash here.
//
// Authored: a trigger BoxCollider with {"type": "TrainCrashZone", "crashInvincibleTrains": true}.
#include "round/zones/train_trigger_zone.h"

namespace engine {
class FieldReader;
}

namespace sy {

class Train;

class TrainCrashZone : public TrainTriggerZone {
  public:
    bool crashInvincibleTrains = true;
    /// Trains this zone has crashed.
    int trainsCrashed = 0;

    void Read(const engine::FieldReader& r);

    void OnTriggerEnter(engine::Collider& other) override;
    /// Forces the crash of `train` when the zone's rule says so.
    void CrashTrainInZone(Train& train);

  protected:
    void OnTrainEnteredTrigger(ITriggerZoneTrain& train, ITriggerZoneCarriage& carriage) override;
    void OnTrainStayedInTrigger(ITriggerZoneTrain&, ITriggerZoneCarriage&) override {}
    void OnTrainLeftTrigger(ITriggerZoneTrain&, ITriggerZoneCarriage&) override {}
    engine::Color GetGizmosColor() const override { return engine::Color(1.0f, 0.0f, 0.0f, 1.0f); }
};

}  // namespace sy
