#pragma once
// BoatAnimationManager: the older way of sending boats along lanes. Each lane waits its own time; when a
// free lane has waited longer than the shared cooldown, the free boat with the lowest index takes it,
// mirrored (local scale y of -1) for the way back, and its animator's lane trigger ("Lane_01", "Lane_02",
// ...) plays the crossing. A boat whose animator is in its "Finished" state frees itself and its lane.
// The crossing is keyed on a child of the boat, so the mirror turns its course as well as its hull.
//
// Authored: "numberOfLanes", "spawnCooldown" (seconds), "seed" (the boats' own random source); the boats
// are the animators of this object's children.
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

class BoatAnimationManager : public engine::Behaviour {
  public:
    static constexpr const char* FINISHED_STATE = "Finished";

    std::vector<engine::Ref<engine::GameObject>> boatAnimatorObjects;
    int numberOfLanes = 1;
    float spawnCooldown = 5.0f;
    int seed = 0;

    std::vector<engine::Ref<engine::Animator>> boatAnimators;
    std::vector<bool> isBoatFree;
    std::vector<int> boatCurrentLane;
    std::vector<bool> isLaneFree;
    std::vector<float> laneTimers;
    float randSpawnCooldown = 0.0f;
    float animationSpeed = 1.0f;

    /// The trigger that sends a boat along `lane` (from 0).
    static std::string LaneTrigger(int lane);

    void Read(const engine::FieldReader& r);
    void Start() override;
    void Update() override;
    /// One frame of `deltaTime` seconds.
    void Tick(float deltaTime);
    void ManageLanes();
    /// The free boat with the lowest index for `lane`, marked busy there; -1 when every boat is out.
    int PickBoat(int lane);
    void PlayBoatAnim(int lane, int boat);

  private:
    engine::Xorshift128 random_;
};

}  // namespace sy
