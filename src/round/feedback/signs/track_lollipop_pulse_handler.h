#pragma once
// TrackLollipopPulseHandler: while a tutorial has pulsing on, every exit sign that some train is heading
// for (its best exit, while it is not yet on its target track nor exiting) pulses and the others stop.
// It sits on the object that holds the level's signs; pulsing is off until enabled.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class TrackLollipop;
class Train;

class TrackLollipopPulseHandler : public engine::Behaviour {
  public:
    std::vector<engine::Ref<TrackLollipop>> lollipops;
    std::vector<engine::Ref<TrackLollipop>> lollipopsToPulse;

    void Awake() override;
    void Update() override;

    void EnableLollipopPulse() { SetEnabled(true); }
    void DisableLollipopPulse();
    void StopAllPulsing();
    static TrackLollipop* GetPulsingLollipopForTrain(const Train* train);
    void PulseLollipops();
    /// Collects the active signs under its object (again: signs placed after it woke are added).
    void CollectLollipops();
};

}  // namespace sy
