#pragma once
// TrainAnimator: a locomotive's moods. It sits on the locomotive's model (pooled with the locomotive) and
// picks one of nine states from the train's condition (engine on or off, happy or angry near the exit,
// impatient, crashed); each state sets bools of the model's animation state machine and plays one of five
// smoke systems. It also shows brake sparks while a stopped train still rolls, ties the animation speed to
// the train's, and slows everything to a crawl while trains are not moving.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/pool/poolable.h"

namespace engine {
class Animator;
class ParticleSystem;
class Prefab;
class Transform;
}  // namespace engine

namespace sy {

class Train;
class TrainAnticipation;

/// The smoke and spark templates of a locomotive.
class TrainAnimatorData : public engine::DataAsset {
  public:
    std::shared_ptr<engine::Prefab> engineOnParticles;
    std::shared_ptr<engine::Prefab> engineOnHappyParticles;
    std::shared_ptr<engine::Prefab> engineOnAngryParticles;
    std::shared_ptr<engine::Prefab> engineImpatientParticles;
    std::shared_ptr<engine::Prefab> engineOffParticles;
    std::shared_ptr<engine::Prefab> brakeSparks;

    /// Each field is the resource path of a particle template.
    void Read(const engine::FieldReader& r) override;
};

class TrainAnimator : public engine::Behaviour, public engine::IPoolable {
  public:
    enum class AnimatorState {
        Moving = 0,
        MovingHappy = 1,
        MovingAngry = 2,
        Stopped = 3,
        ImpatientMoving = 4,
        ImpatientStopped = 5,
        ImpatientMovingHappy = 6,
        ImpatientMovingAngry = 7,
        Crashed = 8
    };

    static constexpr const char* ANIM_STOP = "TrainSTOP";
    static constexpr const char* ANIM_CRASH = "TrainCRASH";
    static constexpr const char* ANIM_ANGRY = "TrainANGRY";
    static constexpr const char* ANIM_HAPPY = "TrainHAPPY";
    static constexpr const char* ANIM_IMPATIENT = "TrainIMPATIENT";
    /// The animation and smoke speed while the round's trains are not moving.
    static constexpr float NOT_MOVING_SPEED = 0.1f;

    TrainAnimator() = default;
    /// A copy has the template's settings and makes its own particle instances.
    TrainAnimator(const TrainAnimator& other);

    std::shared_ptr<TrainAnimatorData> animatorSettings;
    /// Child paths of the attach points below the model ("" is the model itself); found when it wakes.
    std::string smokeParticleAttachPath;
    std::string brakeSparkParticleAttachPath;
    engine::Ref<engine::Transform> smokeParticleAttachPoint;
    engine::Ref<engine::Transform> brakeSparkParticleAttachPoint;
    engine::Ref<Train> train;
    engine::Ref<engine::Animator> animator;
    TrainAnticipation* trainAnticipation = nullptr;

    engine::Ref<engine::ParticleSystem> engineOnParticles;
    engine::Ref<engine::ParticleSystem> engineOffParticles;
    engine::Ref<engine::ParticleSystem> engineOnHappyParticles;
    engine::Ref<engine::ParticleSystem> engineOnAngryParticles;
    engine::Ref<engine::ParticleSystem> engineImpatientParticles;
    engine::Ref<engine::ParticleSystem> brakeSparks;

    bool brakeSparksAreOn = false;
    bool enableAnticipationParticles = true;
    bool enabledAnticipationAnimations = true;
    bool bIsInTrainMovingState = true;
    bool AreEventsRegistered = false;

    AnimatorState CurrentState() const { return currentState_; }
    void DetermineAnimatorState();
    void SetAnimationSpeed(float speed);
    void StopParticleEmission();
    void ContinueParticleEmission();
    /// Clears "TrainCRASH" before the model is reused.
    void ResetCrash();
    void HookEvents(Train& train);
    void UnhookAllEvents();

    void Awake() override;
    /// Fields: "animatorSettings" (resource path), "smokeParticleAttachPath", "brakeSparkParticleAttachPath".
    void Read(const engine::FieldReader& r);
    void LateUpdate() override;
    void OnDestroy() override;
    void OnSpawned(engine::Pool& pool) override;
    void OnDespawned(engine::Pool& pool) override;
    /// What a hand-out does (also for models made without a pool).
    void Activate();

  private:
    void UpdateAnimationsForState(AnimatorState state);
    void ShowBrakeSparks(bool on);
    void SetBool(const char* name, bool value);
    std::vector<engine::Ref<engine::ParticleSystem>> Smoke() const;
    void HandleTrainUpdate();

    AnimatorState currentState_ = AnimatorState::Stopped;
    engine::SubscriptionSet hooks_;
    engine::Subscription postInitialise_;
};

}  // namespace sy
