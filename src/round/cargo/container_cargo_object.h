#pragma once
// ContainerCargoObject: a reward container riding on a carriage in place of ordinary cargo. Loaded onto a
// carriage it takes a random look and the reward box that goes with it, sparkles and plays its shiny loop;
// at a right exit it is collected (it leaves the carriage and is handed to the round's container panel)
// instead of staying on the carriage like ordinary cargo. The reward screens rebuild a known container from
// its RewardBoxID: spinning, without sparkles.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/object/ref.h"
#include "playerdata/records/other_save_records.h"
#include "round/cargo/train_cargo.h"

namespace engine {
class FieldReader;
class Mesh;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
class Prefab;
class Transform;
}  // namespace engine

namespace sy {

class ContainerCargoObject;

/// The container's sound triggers, fired through the round's sound groups; on the round's context. Without
/// them: silence.
class ContainerSounds {
  public:
    virtual ~ContainerSounds() = default;
    virtual void Fire(const std::string& trigger, ContainerCargoObject& container) = 0;
};

class ContainerCargoObject : public TrainCargo {
  public:
    // The sound triggers, by the name each is fired under.
    static constexpr const char* ENTER_CARGO = "EnterCargo";
    static constexpr const char* SHINY_LOOP_START = "ShinyLoopStart";
    static constexpr const char* SHINY_LOOP_END = "ShinyLoopEnd";
    static constexpr const char* GET_CARGO = "GetCargo";
    static constexpr const char* MISS_CARGO = "MissCargo";

    /// A container look with the reward box it holds.
    struct RewardForCargo {
        std::shared_ptr<engine::Mesh> model;
        /// The reward box template; its name identifies the reward.
        std::shared_ptr<engine::Prefab> reward;
        /// The reward's name when no template is given (the box is opened from its name elsewhere).
        std::string boxName;

        /// The name the reward is known by.
        const std::string& name() const { return reward ? reward->name : boxName; }
    };

    ContainerCargoObject() = default;
    /// A pooled copy has the template's options; its parts are found again on its own object.
    ContainerCargoObject(const ContainerCargoObject& other)
        : TrainCargo(other),
          optionsToChooseWhenSpawned(other.optionsToChooseWhenSpawned),
          rotateAxisObject_(other.rotateAxisObject_) {}

    std::vector<RewardForCargo> optionsToChooseWhenSpawned;
    /// The reward box chosen for this container.
    std::shared_ptr<engine::Prefab> rewardPrefab;

    // The container's parts; found on the object and its children when it wakes unless set.
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::ParticleSystem> containerParticles;
    /// The spinning behaviour: enabled means the container spins.
    engine::Ref<engine::Behaviour> rotateAxis;
    /// Where a reward box is attached on a reward screen; the object's own transform unless set.
    engine::Ref<engine::Transform> transformToSpawnReward;
    engine::Transform* transformToAttachReward() const;

    // TrainCargo.
    /// Announces the collection and leaves the carriage.
    bool CustomCargoClaimedAnimation() override;
    /// A random look and reward; sparkling, not spinning.
    void OnAttached(Carriage& carriage) override;
    /// Ends the shiny loop (so does the object's end).
    void OnDetached() override;
    void MissDeliverCargo() override;
    void SuccessfullyDeliverCargo() override;

    RewardBoxID GetBoxID() const;
    /// Rebuilds a known container for the reward screens: its kind, the wildcard destination, the option
    /// of its reward (a random one when the name matches none), spinning, no sparkles.
    void LoadData(const RewardBoxID& id);
    /// The first option whose reward template has the name; a random option when none has.
    const RewardForCargo* FindRewardByName(const std::string& name) const;
    /// Collected containers spin; those still to collect sparkle.
    void SetHasBeenCollected(bool collected);
    void SetRotationEnabled(bool enabled, bool resetRotation);
    void SetParticlesEnabled(bool enabled);
    std::vector<std::shared_ptr<engine::Prefab>> GetAllRewards() const;

    /// Authored fields: "optionsToChooseWhenSpawned" (objects with "reward", a template's resource path,
    /// or "box", the reward's name; and "colour", which gives the look the made container model in that
    /// colour), "rotateAxisObject" (the name of the child whose behaviour spins the container).
    void Read(const engine::FieldReader& r);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::string rotateAxisObject_;
    /// The chosen option's reward name.
    std::string rewardName_;

    void ChooseReward(const RewardForCargo& option);
    void Fire(const char* trigger);
    void SetParticlesObjectActive(bool active);
};

}  // namespace sy
