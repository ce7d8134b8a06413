#pragma once
// WindLevelParticles: the round's blown dust and wind streaks. Each frame both emitters are kept upwind of
// the level at the height and distance from the centre they were placed at, turned to blow downwind, and
// their size, emission, speed and speed limit go from their slow to their fast values with the wind's
// effect strength (0 to 1). Sits with the round's WindGameplayManager; without one it does nothing.
//
// Authored: "windDust", "windStreak" (names of child objects with a ParticleSystem); per value a
// {"from", "to"} range for slow and for fast wind: "windDustStartSizeSlow"/"Fast",
// "windDustEmissionRateSlow"/"Fast", "windDustVelocityLimitSlow"/"Fast",
// "windStreakStartLifetimeSlow"/"Fast", "windStreakEmissionRateSlow"/"Fast", "windStreakVelocitySlow"/"Fast".
// A value that is one number (a multiplier, a rate, a limit) takes the middle of its range.
#include <memory>
#include <string>

#include "core/containers/ranges.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class ParticleSystem;
}  // namespace engine

namespace sy {

class WindGameplayManager;
class WindSettings;

class WindLevelParticles : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> WindDust;
    engine::Ref<engine::ParticleSystem> WindStreak;
    float dustHeight = 0.0f, dustDistanceFromCentre = 0.0f;
    float streakHeight = 0.0f, streakDistanceFromCentre = 0.0f;

    FloatRange WindDustStartSizeSlow{1.0f, 1.0f}, WindDustStartSizeFast{1.0f, 1.0f};
    FloatRange WindDustEmissionRateSlow{10.0f, 10.0f}, WindDustEmissionRateFast{10.0f, 10.0f};
    FloatRange WindDustVelocityLimitSlow{10.0f, 10.0f}, WindDustVelocityLimitFast{10.0f, 10.0f};
    FloatRange WindStreakStartLifetimeSlow{1.0f, 1.0f}, WindStreakStartLifetimeFast{1.0f, 1.0f};
    FloatRange WindStreakEmissionRateSlow{10.0f, 10.0f}, WindStreakEmissionRateFast{10.0f, 10.0f};
    FloatRange WindStreakVelocitySlow{0.0f, 0.0f}, WindStreakVelocityFast{0.0f, 0.0f};

    void Read(const engine::FieldReader& r);
    void Awake() override;
    void Update() override;
    /// Places and tunes both emitters for a wind along `direction` at effect strength `effect`.
    void Apply(const engine::Vector3& direction, float effect);

  private:
    std::string dustName_, streakName_;
    engine::Ref<WindGameplayManager> wind_;
    std::shared_ptr<const WindSettings> settings_;
};

}  // namespace sy
