/*
 * Moves, grows and fills a reward token over time and lets it break on scenery. HandleGameUpdate
 * feeds Tick during the Game state; currentFillTime drives both the scale and CoinFill, and the
 * wind steers currentVelocity. A hit on the environment layer sets isBroken and starts a delayed
 * finish; until then, triggers on other layers go to RewardPickup.
 */
#include "round/pickups/wind_reward_pickup.h"

#include <algorithm>

#include "core/routines/coroutine_runner.h"
#include "engine/anim/animator.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "round/pickups/token_spawn_point.h"
#include "round/states/game_state_manager.h"
#include "trains/environment/wind_source.h"

namespace sy {

SY_REGISTER_COMPONENT(WindRewardPickup);

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

// Only authored values are copied: the subscription and the delayed routine belong to one object,
// and a copy must not end the original's.
WindRewardPickup::WindRewardPickup(const WindRewardPickup& other)
    : RewardPickup(other),
      coinFillDuration(other.coinFillDuration),
      scaleFillDuration(other.scaleFillDuration),
      minScale(other.minScale),
      maxScale(other.maxScale),
      windPickupSpeed(other.windPickupSpeed),
      windPickupAcceleration(other.windPickupAcceleration),
      onPickupBrokeTrigger(other.onPickupBrokeTrigger),
      destoryedDelay(other.destoryedDelay) {}

void WindRewardPickup::Read(const engine::FieldReader& r) {
    RewardPickup::Read(r);
    r.Read("coinFillDuration", coinFillDuration);
    r.Read("scaleFillDuration", scaleFillDuration);
    r.Read("minScale", minScale);
    r.Read("maxScale", maxScale);
    r.Read("windPickupSpeed", windPickupSpeed);
    r.Read("windPickupAcceleration", windPickupAcceleration);
    r.Read("onPickupBrokeTrigger", onPickupBrokeTrigger);
    r.Read("destoryedDelay", destoryedDelay);
}

void WindRewardPickup::Awake() {
    RewardPickup::Awake();
    currentFillTime = 0.0f;
    currentVelocity = {0.0f, 0.0f, 0.0f};
    subscribed_ = GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventUpdate, this,
                                                     &WindRewardPickup::HandleGameUpdate);
}

void WindRewardPickup::OnDestroy() {
    if (subscribed_)
        GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventUpdate, this,
                                               &WindRewardPickup::HandleGameUpdate);
    subscribed_ = false;
    // Reached when the token is destroyed during the break delay; the routine would otherwise
    // outlive it.
    if (delayedBroke_.IsSet()) CoroutineRunner::EndCoroutine(delayedBroke_);
    delayedBroke_ = {};
    RewardPickup::OnDestroy();
}

void WindRewardPickup::HandleGameUpdate() {
    Tick(engine::Time::deltaTime());
}

float WindRewardPickup::CoinFill() const {
    // With a duration of 4, one second gives 0.25 and anything past 4 stays at 1; a duration of 0
    // counts as full, which avoids the division.
    return coinFillDuration > 0.0f ? std::clamp(currentFillTime / coinFillDuration, 0.0f, 1.0f) : 1.0f;
}

void WindRewardPickup::Tick(float deltaTime) {
    currentFillTime += deltaTime;
    const float grown =
        scaleFillDuration > 0.0f ? std::clamp(currentFillTime / scaleFillDuration, 0.0f, 1.0f) : 1.0f;
    const float scale = minScale + (maxScale - minScale) * grown;
    transform().localScale = engine::Vector3(scale);
    if (const IWindSource* wind = IWindSource::Current()) {
        // The wind's strength stands for its effect on tokens.
        const engine::Vector3 target = wind->direction() * (wind->strength() * windPickupSpeed);
        const engine::Vector3 change = target - currentVelocity;
        const float length = glm::length(change);
        const float most = windPickupAcceleration * deltaTime;
        // Steps the velocity towards the target by at most `most`: with a change of length 10 and
        // a step of 0.5, a twentieth of the change is added, while a gap within the step lands
        // exactly on the target. The zero-length test avoids dividing by zero.
        currentVelocity =
            length <= most || length <= 0.0f ? target : currentVelocity + change * (most / length);
    }
    // A step per update, as authored: the drift is not scaled by the frame time.
    transform().SetPosition(transform().position() + currentVelocity);
}

void WindRewardPickup::OnTriggerEnter(engine::Collider& other) {
    if (!engine::IsAlive(other.id())) return;
    const engine::GameObject& go = other.gameObject();
    if (go.layer == ENVIRONMENT_COLLISION_LAYER) {
        // Spawn points share this layer and tokens are made at their position, so without the
        // TokenSpawnPoint check a token could break as it appears.
        if (!isBroken && !go.GetComponent<TokenSpawnPoint>()) BreakOnScenery();
        return;
    }
    if (!isBroken) RewardPickup::OnTriggerEnter(other);
}

void WindRewardPickup::BreakOnScenery() {
    // Set first, so that further trigger events during the break neither collect the token nor
    // break it again.
    isBroken = true;
    if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
    Broke();
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger(onPickupBrokeTrigger);
    const engine::ObjectId self = id();
    delayedBroke_ = CoroutineRunner::DoAfterDelay(destoryedDelay, [this, self] {
        // The test uses the copied id, so no member is touched if the token is gone. The handle is
        // cleared before Finish so that OnDestroy does not try to end a routine that has already
        // run.
        if (!engine::IsAlive(self)) return;
        delayedBroke_ = {};
        Finish();
    });
}

}  // namespace sy
