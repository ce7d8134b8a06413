#pragma once
// WindRewardPickup: a reward token that drifts with the round's wind. While Game runs it grows from
// minScale to maxScale over scaleFillDuration and its coin fill runs for coinFillDuration; its velocity
// eases towards the wind (at most windPickupAcceleration per second) and it moves by that velocity each
// update. Drifting into the scenery (a collider on the environment layer that is not a spawn point)
// breaks it: it can no longer be collected, gives nothing and is gone after destoryedDelay seconds.
// Collected, it gives its reward; a wind-currency reward gives the share of the coin fill.
//
// Authored fields, besides RewardPickup's: coinFillDuration, scaleFillDuration, minScale, maxScale,
// windPickupSpeed, windPickupAcceleration, onPickupBrokeTrigger (animator trigger name), destoryedDelay.
#include <optional>
#include <string>

#include "core/physics_layers.h"
#include "engine/math/types.h"
#include "engine/routine/routine.h"
#include "round/pickups/pickup_kinds.h"

namespace sy {

class WindRewardPickup : public RewardPickup {
  public:
    static constexpr int ENVIRONMENT_COLLISION_LAYER = PhysicsLayers::ENVIRONMENT;

    WindRewardPickup() = default;
    WindRewardPickup(const WindRewardPickup& other);

    float coinFillDuration = 10.0f;
    float scaleFillDuration = 10.0f;
    float minScale = 0.5f;
    float maxScale = 1.0f;
    /// The drift speed (world units per update) at full wind effect.
    float windPickupSpeed = 0.5f;
    /// How fast the drift follows the wind (speed change per second).
    float windPickupAcceleration = 0.5f;
    std::string onPickupBrokeTrigger = "Broke";
    float destoryedDelay = 1.0f;

    bool isBroken = false;
    float currentFillTime = 0.0f;
    engine::Vector3 currentVelocity{0.0f, 0.0f, 0.0f};

    void Read(const engine::FieldReader& r);

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// One Game update of `deltaTime` engine seconds.
    void Tick(float deltaTime);
    /// The coin fill so far, 0 to 1.
    float CoinFill() const;

  protected:
    std::optional<float> WindFill() const override { return CoinFill(); }

  private:
    void HandleGameUpdate();
    void BreakOnScenery();

    bool subscribed_ = false;
    engine::RoutineHandle delayedBroke_;
};

}  // namespace sy
