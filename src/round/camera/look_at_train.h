#pragma once
// LookAtTrain: a cinematic camera rig. It follows the pickATrain-th train to spawn (from 0), turning each
// frame towards a point ahead of it on its track and, unless it stays put, moving with it at a fixed or a
// train-relative offset. While it has a target it asks the scene's time-scale controller for its time
// scale (for slow motion), at the lowest priority, so a crash's slow motion wins while it runs; without a
// target or disabled it withdraws the request and the time scale goes back to what the others ask (1
// without any). When its train is destroyed it takes the first live train of the level controller's list,
// or stops.
//
// Authored fields: speed, pickATrain, pickRandomOnDestroy, timeScale, followTrain ("DONT_MOVE",
// "FIXED_OFFSET", "FOLLOW_BEHIND"), followOffset, lookInFrontOfTrainDistance, lookAtOffset.
#include <string>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class Transform;
}  // namespace engine

namespace sy {

class Train;
class TimeScaleController;

class LookAtTrain : public engine::Behaviour {
  public:
    enum class Follow { DONT_MOVE = 0, FIXED_OFFSET = 1, FOLLOW_BEHIND = 2 };
    /// The priority of its time-scale request: below every effect's (the crash slow motion asks with 1).
    static constexpr int TIME_SCALE_PRIORITY = 0;

    LookAtTrain() = default;
    LookAtTrain(const LookAtTrain& other);

    int level = 0;
    engine::Ref<engine::Transform> target;
    float speed = 8.0f;
    int pickATrain = 0;
    bool pickRandomOnDestroy = true;
    int counter = 0;
    engine::Ref<Train> followingTrain;
    float timeScale = 1.0f;
    Follow followTrain = Follow::DONT_MOVE;
    engine::Vector3 followOffset{0.0f, 10.0f, -20.0f};
    float lookInFrontOfTrainDistance = 30.0f;
    engine::Vector3 lookAtOffset{0.0f};

    void Read(const engine::FieldReader& r);
    engine::Vector3 TransformOffset(const engine::Vector3& value) const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void HandleOnTrainSpawned(Train& train);
    void HandleOnTrainDestroyed(Train& deadTrain);

    /// The time scale it asks for now; none while it has no target.
    bool IsRequestingTimeScale() const { return requestedScale_ >= 0.0f; }

  private:
    void FollowTrain(Train& train);
    /// Asks for `timeScale` while it has a target (only when the value it asks for changes); withdraws the
    /// request when it has none.
    void UpdateTimeScaleRequest();
    void WithdrawTimeScaleRequest();
    std::string TimeScaleKey() const;

    engine::Ref<TimeScaleController> timeScales_;
    /// The scale asked for; below 0 while nothing is asked.
    float requestedScale_ = -1.0f;

    engine::Subscription spawned_;
    engine::Subscription destroyed_;
};

}  // namespace sy
