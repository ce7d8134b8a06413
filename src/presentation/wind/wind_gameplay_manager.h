#pragma once
// WindGameplayManager: the wandering wind of a windy round. A direction (an angle in degrees) and a
// strength each alternate between staying put and changing towards a new random target, independently,
// and only while the round's Game state runs (not in pauses, tutorials or end screens). Train engines,
// wind reward pickups and the wind effects read it through IWindSource while it exists. It can force a
// time of day for the round (`overrideTimeOfDay`, hours; below 0 none), which it clears when it goes.
//
// Authored fields: "overrideTimeOfDay", "settings" (WindSettings path; the shipped one by default).
#include <memory>
#include <optional>
#include <string>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "presentation/wind/wind_settings.h"
#include "presentation/wind/wind_wander.h"
#include "trains/environment/wind_source.h"

namespace engine {
class FieldReader;
}

namespace sy {

class WindGameplayManager : public engine::Behaviour, public IWindSource {
  public:
    WindGameplayManager() = default;
    /// A copy has the settings, not the wind (it draws its own when it wakes).
    WindGameplayManager(const WindGameplayManager& other)
        : engine::Behaviour(other),
          IWindSource(other),
          overrideTimeOfDay(other.overrideTimeOfDay),
          settingsPath_(other.settingsPath_) {}
    ~WindGameplayManager() override;

    float overrideTimeOfDay = -1.0f;
    std::shared_ptr<const WindSettings> settings;
    WindWanderSettings windWanderSettings;

    float windAngle() const { return direction_ ? direction_->value : 0.0f; }
    float windStrength() const { return strength_ ? strength_->value : 0.0f; }
    /// (cos a, 0, sin a) for the angle a.
    engine::Vector3 WindDirection() const;
    const WindWander* strengthWander() const { return strength_ ? &*strength_ : nullptr; }
    const WindWander* directionWander() const { return direction_ ? &*direction_ : nullptr; }

    float RandomDirection() const;
    float RandomStrength() const;
    /// One step of the wind (the round's Game state runs it each frame).
    void Step(float dt);

    // IWindSource
    float strength() const override { return windStrength(); }
    engine::Vector3 direction() const override { return WindDirection(); }
    float TrainSpeedMultiplier(float x) const override;

    void Read(const engine::FieldReader& r);
    void Awake() override;
    void OnDestroy() override;

  private:
    void GameUpdate();

    std::string settingsPath_;
    std::optional<WindWander> strength_, direction_;
    bool subscribed_ = false;
};

}  // namespace sy
