#pragma once
// The wind's tuning, as data assets:
//
//   WindChangeParameters  for one quantity: how fast it changes (per second), how long a change lasts and
//                         how long it then stays put (seconds, drawn uniformly from each range).
//   WindWanderSettings    the direction's and the strength's parameters and the weighted strengths a
//                         change may head for.
//   WindSettings          (data/presentation/wind/WindSettings.json) the speeds and curves the effects and
//                         trains read, and the weighted wander settings a windy round picks from.
#include <memory>
#include <utility>
#include <vector>

#include "core/containers/ranges.h"
#include "core/containers/weighted_selector.h"
#include "engine/assets/data_asset.h"
#include "engine/math/animation_curve.h"

namespace sy {

struct WindChangeParameters {
    FloatRange rateOfChange{1.0f, 1.0f};
    FloatRange changeDuration{1.0f, 1.0f};
    FloatRange stayDuration{1.0f, 1.0f};
};

struct WindWanderSettings {
    WindChangeParameters directionParameters;
    WindChangeParameters strengthParameters;
    WeightedSelector<float> possibleWindStrengths;
};

class WindSettings : public engine::DataAsset {
  public:
    static constexpr const char* RESOURCE = "presentation/wind/WindSettings";

    float windParticlesSpeed = 1.0f;
    float windPickupSpeed = 1.0f;
    float windPickupAcceleration = 1.0f;
    engine::AnimationCurve windStrengthToEffectStrength =
        engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve trainSpeedMultiplier = engine::AnimationCurve::Linear(-1.0f, 0.0f, 1.0f, 0.0f);
    std::vector<std::pair<float, WindWanderSettings>> windWanderSettings;  // (weight, settings)

    /// A weighted pick; default settings when none are listed.
    WindWanderSettings GetRandomWindWanderSettings() const;
    float WindStrengthToEffectStrength(float strength) const {
        return windStrengthToEffectStrength.Evaluate(strength);
    }

    /// Authored: "windParticlesSpeed", "windPickupSpeed", "windPickupAcceleration",
    /// "windStrengthToEffectStrength", "trainSpeedMultiplier" (curves), "windWanderSettings": [{"weight",
    /// "directionParameters", "strengthParameters" ({"rateOfChange", "changeDuration", "stayDuration"}),
    /// "possibleWindStrengths": [{"value", "weight"}]}].
    void Read(const engine::FieldReader& r) override;

    /// The shipped settings, or defaults (the failure logged) when they cannot be loaded.
    static std::shared_ptr<const WindSettings> Load();
};

}  // namespace sy
