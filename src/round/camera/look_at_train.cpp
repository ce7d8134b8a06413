/*
 * Picks one train as it spawns and turns, and optionally moves, the camera's transform after it.
 * Awake listens for spawns; the chosen spawn goes to FollowTrain, which stores the target, listens
 * for that train's end and asks for the time scale. LateUpdate then renews the request and moves
 * the rig each frame. When the train is destroyed, the handler either clears the target or calls
 * FollowTrain again with another train. requestedScale_ records whether a request is out, so
 * asking and withdrawing can be repeated without harm.
 */
#include "round/camera/look_at_train.h"

#include <algorithm>
#include <string>

#include "core/time/time_scale_controller.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "round/level/level_controller.h"
#include "trains/carriage/carriage.h"
#include "trains/component_base/data_fields.h"
#include "trains/train.h"
#include "trains/train_host.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(LookAtTrain);

// Copies the authored settings only. Target, counter, subscriptions and the time-scale request
// start fresh, so a copy counts spawns for itself and never withdraws a request that it did not
// make.
LookAtTrain::LookAtTrain(const LookAtTrain& other)
    : Behaviour(other),
      level(other.level),
      speed(other.speed),
      pickATrain(other.pickATrain),
      pickRandomOnDestroy(other.pickRandomOnDestroy),
      timeScale(other.timeScale),
      followTrain(other.followTrain),
      followOffset(other.followOffset),
      lookInFrontOfTrainDistance(other.lookInFrontOfTrainDistance),
      lookAtOffset(other.lookAtOffset) {}

void LookAtTrain::Read(const engine::FieldReader& r) {
    r.Read("level", level);
    r.Read("speed", speed);
    r.Read("pickATrain", pickATrain);
    r.Read("pickRandomOnDestroy", pickRandomOnDestroy);
    r.Read("timeScale", timeScale);
    data_fields::ReadEnum(r, "followTrain", followTrain,
                          {{"DONT_MOVE", Follow::DONT_MOVE},
                           {"FIXED_OFFSET", Follow::FIXED_OFFSET},
                           {"FOLLOW_BEHIND", Follow::FOLLOW_BEHIND}});
    r.Read("followOffset", followOffset);
    r.Read("lookInFrontOfTrainDistance", lookInFrontOfTrainDistance);
    r.Read("lookAtOffset", lookAtOffset);
}

void LookAtTrain::Awake() {
    spawned_ =
        TrainsRound::Of(*this).trains.OnTrainSpawned.Subscribe([this](Train& t) { HandleOnTrainSpawned(t); });
}

// Withdrawing also sets requestedScale_ below 0, so the first LateUpdate after the rig is enabled
// again asks anew if there is still a target.
void LookAtTrain::OnDisable() {
    WithdrawTimeScaleRequest();
}

void LookAtTrain::OnDestroy() {
    spawned_.Reset();
    destroyed_.Reset();
    WithdrawTimeScaleRequest();
}

std::string LookAtTrain::TimeScaleKey() const {
    // The instance id keeps the requests of several rigs apart. Adding and removing must build the
    // same key, or the request would stay in the controller.
    return "LookAtTrain" + std::to_string(GetInstanceID());
}

void LookAtTrain::UpdateTimeScaleRequest() {
    // Normal speed needs no request: at the lowest priority it would change nothing.
    if (!target.Get() || timeScale == TimeScaleController::DEFAULT_TIME_SCALE) {
        WithdrawTimeScaleRequest();
        return;
    }
    // An unchanged value is sent again only when the controller it was sent to is gone; the code
    // below then finds or creates another one.
    if (requestedScale_ == timeScale && timeScales_.Get()) return;
    TimeScaleController* controller = timeScales_.Get();
    if (!controller) {
        controller = &TimeScaleController::FindOrCreate();
        timeScales_ = controller;
    }
    controller->AddOrUpdateTimeScalar(TimeScaleKey(), timeScale, TIME_SCALE_PRIORITY);
    requestedScale_ = timeScale;
}

void LookAtTrain::WithdrawTimeScaleRequest() {
    if (!IsRequestingTimeScale()) return;
    // Cleared before the controller is looked up, so the rig counts as not asking even if the
    // controller has already gone.
    requestedScale_ = -1.0f;
    TimeScaleController* controller = timeScales_.Get();
    if (!controller) return;
    controller->RemoveTimeScalar(TimeScaleKey());
    // Back at once to what the other requests ask (1 without any), not only at the controller's next frame.
    engine::Time::SetTimeScale(controller->scaleTime ? controller->GetHighestPriorityScalarValue()
                                                     : TimeScaleController::DEFAULT_TIME_SCALE);
}

void LookAtTrain::FollowTrain(Train& train) {
    // Assigning the new subscription replaces the one to the previous train, so the rig hears the
    // end of one train at a time.
    destroyed_ = train.OnTrainDestroyed().Subscribe([this](ITrainHost& host) {
        if (auto* dead = dynamic_cast<Train*>(&host.trainBehaviour())) HandleOnTrainDestroyed(*dead);
    });
    Carriage* locomotive = train.Locomotive();
    target = locomotive ? &locomotive->transform() : &train.transform();
    followingTrain = train;
    UpdateTimeScaleRequest();
}

void LookAtTrain::HandleOnTrainSpawned(Train& train) {
    // With pickATrain 2 the spawns seen at counter 0 and 1 are passed over and the third is
    // followed; the spawn subscription ends there.
    if (counter == pickATrain) {
        spawned_.Reset();
        FollowTrain(train);
    }
    ++counter;
}

void LookAtTrain::HandleOnTrainDestroyed(Train& deadTrain) {
    destroyed_.Reset();
    if (!pickRandomOnDestroy) {
        target = nullptr;
        followingTrain = nullptr;
        WithdrawTimeScaleRequest();
        return;
    }
    // This local hides the authored int of the same name. Without a level or another live train,
    // target and followingTrain are left as they are; LateUpdate withdraws the request once the
    // target reads null.
    const LevelController* level = LevelController::instance();
    if (!level) return;
    for (Train* train : level->trains()) {
        // The dead train is excluded by address as well as by its alive flag, so the rig cannot
        // pick it again.
        if (train && train != &deadTrain && train->alive) {
            FollowTrain(*train);
            return;
        }
    }
}

engine::Vector3 LookAtTrain::TransformOffset(const engine::Vector3& value) const {
    switch (followTrain) {
        case Follow::DONT_MOVE:
            return engine::Vector3(0.0f);
        case Follow::FIXED_OFFSET:
            return followOffset;
        // The offset turns with the target: (0, 10, -20) stays 10 up and 20 behind, and for a
        // train turned 180 degrees about the vertical axis it becomes (0, 10, 20) in the world.
        case Follow::FOLLOW_BEHIND: {
            const engine::Transform* t = target.Get();
            return t ? t->rotation() * value : value;
        }
    }
    return engine::Vector3(0.0f);
}

void LookAtTrain::LateUpdate() {
    UpdateTimeScaleRequest();
    const engine::Transform* t = target.Get();
    if (!t) return;
    engine::Transform& rig = transform();
    // The move comes before the direction is taken, so the rig turns from its new place.
    if (followTrain != Follow::DONT_MOVE) rig.SetPosition(t->position() + TransformOffset(followOffset));
    const Train* train = followingTrain.Get();
    const engine::Vector3 ahead =
        train ? train->trackHistory().GetPositionInFront(lookInFrontOfTrainDistance) : t->position();
    const engine::Vector3 lookPoint = ahead + TransformOffset(lookAtOffset);
    const engine::Vector3 direction = lookPoint - rig.position();
    // A look point on top of the rig gives no direction, and normalizing a zero vector would put
    // NaN into the rotation.
    if (glm::length(direction) <= 0.001f) return;
    // At speed 8 a frame of 0.02 s covers 0.16 of the remaining turn. From 0.125 s on the share is
    // clamped to 1, so a long frame ends on the look rotation and does not overshoot.
    const float share = std::clamp(speed * engine::Time::deltaTime(), 0.0f, 1.0f);
    rig.SetRotation(glm::slerp(rig.rotation(), engine::LookRotation(glm::normalize(direction)), share));
}

}  // namespace sy
