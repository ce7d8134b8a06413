#pragma once
// BoatLanes: sends boats across the water along a fixed number of lanes, one boat per lane, at random
// intervals and in a random direction. The boats are the animators of this object's children; each has a
// trigger per lane and direction ("Lane_01_1", "Lane_01_-1", "Lane_02_1", ...) that plays the crossing,
// and reaches its "Finished" state once across. A boat sailing the -1 way is turned about its local z.
//
// Authored: "boatInLane" (one entry per lane, -1 each: the lanes start empty), "spawnCooldownMin",
// "spawnCooldownMax" (seconds between boats), "seed" (the boats' own random source, so that they do not
// move the game's).
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Animator;
class FieldReader;
class GameObject;
}  // namespace engine

namespace sy {

class BoatLanes : public engine::Behaviour {
  public:
    static constexpr const char* FINISHED_STATE = "Finished";

    std::vector<engine::Ref<engine::Animator>> boats;
    std::vector<engine::Ref<engine::GameObject>> boatObjects;
    std::vector<int> boatInLane;
    float spawnCooldownMin = 1.0f;
    float spawnCooldownMax = 2.0f;
    float randomSpawnCooldown = 0.0f;
    float _time = 0.0f;
    int seed = 0;

    void Read(const engine::FieldReader& r);
    void Awake() override;
    void Update() override;
    /// One frame of `deltaTime` seconds.
    void Tick(float deltaTime);

    /// The trigger that sends a boat along `lane` (from 0) in `direction` (-1 or 1).
    static std::string LaneTrigger(int lane, int direction);

    bool IsBoatInAnyLane(int boat) const;
    int GetLaneNumberForBoat(int boat) const;
    void PutBoatInLane(int boat, int lane);
    void RemoveBoatFromLane(int lane);
    /// A random boat in no lane, or -1.
    int GetNextRandomBoatIndex();
    /// A random empty lane, or -1.
    int GetRandomEmptyLane();
    bool LaneIsEmpty(int lane) const;
    void CheckForNextBoatAndPutItInALane();
    bool BoatAnimationIsFinished(int boat) const;

  private:
    engine::Xorshift128 random_;
    /// Per boat: seen out of its "Finished" state since it was put in its lane. Until then the animator may
    /// not yet have taken up the trigger, and the old "Finished" must not free the lane.
    std::vector<bool> leftFinished_;
};

}  // namespace sy
