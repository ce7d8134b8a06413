/*
 * Steps the boats and lanes once a frame. The shared state is boatInLane, where an entry holds the
 * index of the boat in that lane, or a negative number when the lane is empty. Tick first frees
 * the lanes of boats that have finished crossing, then, once the cooldown has run out, draws a
 * free boat and an empty lane and starts the crossing through the boat's animator. Awake comes
 * first, as it seeds the random source and gathers the boats.
 */
#include "presentation/props/boat_lanes.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(BoatLanes);

void BoatLanes::Read(const engine::FieldReader& r) {
    r.Read("boatInLane", boatInLane);
    r.Read("spawnCooldownMin", spawnCooldownMin);
    r.Read("spawnCooldownMax", spawnCooldownMax);
    r.Read("seed", seed);
    // PutBoatInLane draws the cooldown between these two, so they must be in order: 3 and 2 become
    // 3 and 3.
    if (spawnCooldownMax < spawnCooldownMin) {
        engine::Log::Error(
            "{0}: field 'spawnCooldownMax' of BoatLanes ({1}) is below 'spawnCooldownMin' ({2}); using the "
            "minimum",
            r.file(), spawnCooldownMax, spawnCooldownMin);
        spawnCooldownMax = spawnCooldownMin;
    }
}

void BoatLanes::Awake() {
    random_ = engine::Xorshift128(seed);
    // Boats that are already listed are kept, and the children are then not searched.
    if (!boats.empty()) return;
    for (engine::Transform* child : transform().children())
        if (auto* animator = child->gameObject().GetComponent<engine::Animator>()) {
            // Both lists grow together, so one index names a boat's animator and its object.
            boats.emplace_back(animator);
            boatObjects.emplace_back(&child->gameObject());
        }
}

void BoatLanes::Update() {
    Tick(engine::Time::deltaTime());
}

void BoatLanes::Tick(float deltaTime) {
    leftFinished_.resize(boats.size(), false);
    // Lanes are freed before the spawn check below, so a lane given up in this tick can be taken
    // again in the same tick.
    for (int boat = 0; boat < static_cast<int>(boats.size()); ++boat) {
        const int lane = GetLaneNumberForBoat(boat);
        if (lane < 0) continue;
        const bool finished = BoatAnimationIsFinished(boat);
        if (!finished) leftFinished_[static_cast<std::size_t>(boat)] = true;
        // After a launch the old "Finished" may still show for a frame: the flag is false and the
        // lane stays taken. Once another state is seen the flag turns true, and the next
        // "Finished" frees the lane.
        if (finished && leftFinished_[static_cast<std::size_t>(boat)]) RemoveBoatFromLane(lane);
    }
    _time += deltaTime;
    // Both values start at 0, so the first tick with a positive deltaTime already tries to send a
    // boat. When no boat or lane is free, _time is not reset and the try is repeated every tick.
    if (_time > randomSpawnCooldown) CheckForNextBoatAndPutItInALane();
}

std::string BoatLanes::LaneTrigger(int lane, int direction) {
    return fmt::format("Lane_0{0}_{1}", lane + 1, direction);
}

bool BoatLanes::IsBoatInAnyLane(int boat) const {
    return GetLaneNumberForBoat(boat) >= 0;
}

// Expects an index of 0 or above: -1 would match the first lane marked empty.
int BoatLanes::GetLaneNumberForBoat(int boat) const {
    for (int lane = 0; lane < static_cast<int>(boatInLane.size()); ++lane)
        if (boatInLane[static_cast<std::size_t>(lane)] == boat) return lane;
    return -1;
}

// Indices out of range are ignored, but a lane already taken is overwritten, so the caller must
// pick an empty one.
void BoatLanes::PutBoatInLane(int boat, int lane) {
    if (boat < 0 || boat >= static_cast<int>(boats.size()) || lane < 0 ||
        lane >= static_cast<int>(boatInLane.size()))
        return;
    boatInLane[static_cast<std::size_t>(lane)] = boat;
    leftFinished_.resize(boats.size(), false);
    leftFinished_[static_cast<std::size_t>(boat)] = false;
    // The upper bound is left out, as in the index draws below: 0 gives -1 and 1 gives 1.
    const int direction = random_.Range(0, 2) == 0 ? -1 : 1;
    if (engine::GameObject* go = boatObjects.size() > static_cast<std::size_t>(boat)
                                     ? boatObjects[static_cast<std::size_t>(boat)].Get()
                                     : nullptr)
        go->transform().SetLocalEulerAngles({0.0f, 0.0f, direction < 0 ? 180.0f : 0.0f});
    if (engine::Animator* animator = boats[static_cast<std::size_t>(boat)].Get())
        animator->SetTrigger(LaneTrigger(lane, direction));
    // The wait counts from this launch, not from the end of the crossing.
    randomSpawnCooldown = random_.Range(spawnCooldownMin, spawnCooldownMax);
    _time = 0.0f;
}

void BoatLanes::RemoveBoatFromLane(int lane) {
    if (lane >= 0 && lane < static_cast<int>(boatInLane.size()))
        boatInLane[static_cast<std::size_t>(lane)] = -1;
}

int BoatLanes::GetNextRandomBoatIndex() {
    std::vector<int> free;
    for (int boat = 0; boat < static_cast<int>(boats.size()); ++boat)
        if (!IsBoatInAnyLane(boat)) free.push_back(boat);
    if (free.empty()) return -1;
    return free[static_cast<std::size_t>(random_.Range(0, static_cast<int>(free.size())))];
}

int BoatLanes::GetRandomEmptyLane() {
    std::vector<int> empty;
    for (int lane = 0; lane < static_cast<int>(boatInLane.size()); ++lane)
        if (LaneIsEmpty(lane)) empty.push_back(lane);
    if (empty.empty()) return -1;
    return empty[static_cast<std::size_t>(random_.Range(0, static_cast<int>(empty.size())))];
}

bool BoatLanes::LaneIsEmpty(int lane) const {
    return lane >= 0 && lane < static_cast<int>(boatInLane.size()) &&
           boatInLane[static_cast<std::size_t>(lane)] < 0;
}

// Both draws are made before either is checked, and each takes a random number only if it has a
// candidate. Changing their order changes what a given seed produces.
void BoatLanes::CheckForNextBoatAndPutItInALane() {
    const int boat = GetNextRandomBoatIndex();
    const int lane = GetRandomEmptyLane();
    if (boat >= 0 && lane >= 0) PutBoatInLane(boat, lane);
}

// An animator that is gone counts as unfinished, so its boat keeps its lane.
bool BoatLanes::BoatAnimationIsFinished(int boat) const {
    if (boat < 0 || boat >= static_cast<int>(boats.size())) return false;
    const engine::Animator* animator = boats[static_cast<std::size_t>(boat)].Get();
    return animator && animator->GetCurrentAnimatorStateInfo().IsName(FINISHED_STATE);
}

}  // namespace sy
