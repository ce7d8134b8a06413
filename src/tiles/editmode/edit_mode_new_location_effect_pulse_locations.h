#pragma once
// EditModeNewLocationEffectPulseLocations: the newly connected locations pulse one after another: each
// location's base swells and settles along `pulseScaleCurve` over `pulseDuration` seconds, the next one
// starting `delayBetweenLocations` seconds after the one before. The effect has finished once the last
// pulse has ended. The pulses run on the long-lived routine runner, so they outlive whoever started them.
//
// Fields: those of the effect, and "pulseDuration", "delayBetweenLocations" (seconds), "pulseScaleCurve"
// ({"keys": [{"time", "value"}, ...]} over 0..1).
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "tiles/editmode/edit_mode_new_location_effect.h"

namespace sy {

class EditModeNewLocationEffectPulseLocations : public EditModeNewLocationEffect {
  public:
    void Read(const engine::FieldReader& r) override;

    bool HasEffectFinished() const override;
    void StartEffect(const std::vector<MapTileLocation*>& locations) override;

    float pulseDuration = 0.6f;
    float delayBetweenLocations = 0.25f;
    engine::AnimationCurve pulseScaleCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    int pulsesStillRunning() const { return pulsesStillRunning_; }

  private:
    engine::Routine PulseAll();
    engine::Routine Pulse(engine::Ref<MapTileLocation> location);

    engine::RoutineHandle pulseAllCoroutine_;
    int pulsesStillRunning_ = 0;
    std::vector<engine::Ref<MapTileLocation>> locations_;
};

}  // namespace sy
