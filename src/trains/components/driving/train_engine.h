#pragma once
// TrainEngine: decides how fast a train goes and moves its track history. Each round update it works out
// a capped target speed, accelerates towards it while on and below every speed limit, brakes otherwise,
// then moves the history by speed × paced frame time. Other components change the speed only through
// named multipliers and owner-keyed speed limits.
#include <map>
#include <memory>
#include <string>

#include "engine/event/event.h"
#include "trains/component_base/train_component.h"

namespace sy {

class ComponentEngineData;

class TrainEngine : public TrainComponentUpdate {
  public:
    static constexpr float GLOBAL_SPEED_LIMIT = 99999.0f;

    /// The tuning; null when attached with data of another type.
    std::shared_ptr<ComponentEngineData> data;
    /// The loaded top speed, set at attach; other components scale it.
    float maxSpeed = 0.0f;
    engine::Event<> OnTrainStopped;
    engine::Event<> OnTrainRestarted;
    // The round's TrainPartEvents::OnTrainStopped / OnTrainRestarted follow these, for any engine.
    float speedMultiplier = 1.0f;
    std::map<std::string, float> speedMultipliers;
    std::map<std::string, float> speedLimiters;
    int disallowStoppingStack = 0;
    /// Stopped because of a crash: braking uses the crash brake power.
    bool collisionHasOccurred = false;
    bool engineOn = false;
    float currentTrainSpeed = 0.0f;

    /// maxSpeed × the spawn's speed multiplier × the wind multiplier.
    float GetMaxSpeed() const;
    float acceleration() const;
    float GetSpeedMultiplier() const;
    float deceleration() const;
    float crashDeceleration() const;
    float GetWindSpeedMultiplier() const;
    float GetTrackSpeedModifier() const;

    /// The smallest of GLOBAL_SPEED_LIMIT and every limit set.
    float GetSpeedLimit() const;
    void SetSpeedLimit(const std::string& owner, float limit);
    void RemoveSpeedLimit(const std::string& owner);

    void AddSpeedMultiplier(const std::string& key, float value);
    void UpdateSpeedMultiplier(const std::string& key, float value);
    void AddOrUpdateSpeedMultiplier(const std::string& key, float value);
    void RemoveSpeedMultiplier(const std::string& key);
    bool ContainsSpeedMultiplier(const std::string& key) const;

    void StartEngine();
    void StopEngine();
    /// Off (raising the stopped events when it was on) and speed 0, whatever the stopping ban.
    void StopEngineImmediately();
    void StopEngineDueToCrash();
    void RestartEngineAfterCrash();
    void DisallowStopping() { ++disallowStoppingStack; }
    void ReAllowStopping() { --disallowStoppingStack; }
    bool allowStopping() const { return disallowStoppingStack <= 0; }
    bool IsStationary() const { return currentTrainSpeed <= 0.01f; }

    /// The speed step of one update (also run by TrainUpdate before it moves the history).
    void UpdateSpeed();

    /// "TrainEngine" and its train's address, for messages.
    std::string ToString() const;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
    void TrainUpdate() override;
    void TrainLateUpdate() override {}

  private:
    void SwitchOff();
    engine::Subscription beganExitSubscription_;
};

}  // namespace sy
