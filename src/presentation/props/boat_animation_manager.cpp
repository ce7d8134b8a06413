/*
 * Sends boats across by pairing a free boat with a free lane whose timer has passed a shared
 * cooldown. Start sizes the parallel lists, some indexed by boat and some by lane, and must run
 * before Tick. Each Tick advances the lane timers and calls ManageLanes, which sends boats out
 * first and then looks for finished crossings. PickBoat and PlayBoatAnim belong together: the
 * first books the boat and the lane, the second fires the trigger and restarts the lane's wait.
 */
#include "presentation/props/boat_animation_manager.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(BoatAnimationManager);

std::string BoatAnimationManager::LaneTrigger(int lane) {
    // The zero is fixed text, not padding: lane 0 gives "Lane_01" and lane 9 gives "Lane_010".
    return fmt::format("Lane_0{0}", lane + 1);
}

void BoatAnimationManager::Read(const engine::FieldReader& r) {
    r.Read("numberOfLanes", numberOfLanes);
    r.Read("spawnCooldown", spawnCooldown);
    r.Read("seed", seed);
    // Start casts this count to an unsigned size, where a negative value would become an enormous
    // one.
    if (numberOfLanes < 0) {
        engine::Log::Error(
            "{0}: field 'numberOfLanes' of BoatAnimationManager must be 0 or more, got {1}; using 0",
            r.file(), numberOfLanes);
        numberOfLanes = 0;
    }
}

void BoatAnimationManager::Start() {
    // Reseeded at each start, so the same seed gives the same sequence of draws.
    random_ = engine::Xorshift128(seed);
    if (boatAnimatorObjects.empty())
        for (engine::Transform* child : transform().children())
            boatAnimatorObjects.emplace_back(&child->gameObject());
    boatAnimators.clear();
    // An object without an animator keeps an empty entry, so that one index means the same boat in
    // all the boat lists.
    for (const engine::Ref<engine::GameObject>& go : boatAnimatorObjects)
        boatAnimators.emplace_back(go.Get() ? go->GetComponent<engine::Animator>() : nullptr);
    isBoatFree.assign(boatAnimators.size(), true);
    boatCurrentLane.assign(boatAnimators.size(), -1);
    isLaneFree.assign(static_cast<std::size_t>(numberOfLanes), true);
    laneTimers.assign(static_cast<std::size_t>(numberOfLanes), 0.0f);
    randSpawnCooldown = 0.0f;
}

void BoatAnimationManager::Update() {
    Tick(engine::Time::deltaTime());
}

void BoatAnimationManager::Tick(float deltaTime) {
    // Timers of busy lanes run on too, so after a crossing longer than the cooldown the lane can
    // be used at the next tick.
    for (float& timer : laneTimers)
        timer += deltaTime;
    ManageLanes();
}

void BoatAnimationManager::ManageLanes() {
    for (int lane = 0; lane < static_cast<int>(isLaneFree.size()); ++lane) {
        const auto l = static_cast<std::size_t>(lane);
        // The cooldown starts at 0, so the first tick with time in it sends a boat down lane 0.
        // That departure draws a new cooldown, say 5.4, and lane 1, at 0.016 seconds, already
        // fails this test in the same pass.
        if (!isLaneFree[l] || laneTimers[l] <= randSpawnCooldown) continue;
        const int boat = PickBoat(lane);
        if (boat >= 0) PlayBoatAnim(lane, boat);
    }
    for (std::size_t boat = 0; boat < boatAnimators.size(); ++boat) {
        const engine::Animator* animator = boatAnimators[boat].Get();
        if (!animator || !animator->GetCurrentAnimatorStateInfo().IsName(FINISHED_STATE)) continue;
        // While the boat's animator has not yet taken up its trigger it still shows "Finished": the boat
        // is only freed once its crossing has begun and ended, which the trigger still pending tells.
        if (!isBoatFree[boat] && boatCurrentLane[boat] >= 0 &&
            animator->GetBool(LaneTrigger(boatCurrentLane[boat])))
            continue;
        if (boatCurrentLane[boat] >= 0) isLaneFree[static_cast<std::size_t>(boatCurrentLane[boat])] = true;
        isBoatFree[boat] = true;
    }
}

int BoatAnimationManager::PickBoat(int lane) {
    for (std::size_t boat = 0; boat < isBoatFree.size(); ++boat) {
        if (!isBoatFree[boat]) continue;
        // Used here as the sign of the y scale, 1 or -1, and not as a playback rate.
        animationSpeed = random_.Range(0, 2) == 0 ? -1.0f : 1.0f;
        if (engine::GameObject* go = boatAnimatorObjects[boat].Get())
            go->transform().localScale = engine::Vector3(1.0f, animationSpeed, 1.0f);
        boatCurrentLane[boat] = lane;
        isBoatFree[boat] = false;
        isLaneFree[static_cast<std::size_t>(lane)] = false;
        return static_cast<int>(boat);
    }
    return -1;
}

void BoatAnimationManager::PlayBoatAnim(int lane, int boat) {
    engine::Animator* animator = boatAnimators[static_cast<std::size_t>(boat)].Get();
    if (animator) animator->SetTrigger(LaneTrigger(lane));
    engine::Log::Info("animateBoat lane {0} {1}", lane, animator ? animator->gameObject().name : "none");
    // Drawn anew at each departure and applied to all lanes: with a spawnCooldown of 5 it lies
    // between 5.1 and 5.7 seconds. Only the departing lane's timer restarts.
    randSpawnCooldown = spawnCooldown + random_.Range(0.1f, 0.7f);
    laneTimers[static_cast<std::size_t>(lane)] = 0.0f;
}

}  // namespace sy
