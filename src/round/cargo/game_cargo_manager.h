#pragma once
// GameCargoManager: loads cargo onto each new train, one piece per carriage that can carry cargo: the
// round's own cargo (from the launch configuration), or a reward container that the container spawner
// released and that has not ridden yet. It frees a container's spawner slot when the container is
// delivered or dropped.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/random.h"
#include "engine/object/component.h"
#include "playerdata/records/other_save_records.h"
#include "round/level/level_launch_config.h"
#include "round/spawning/progress_condition.h"
#include "round/spawning/random_spawn_data.h"
#include "round/spawning/tutorial_flagged_spawn_data.h"

namespace sy {

class RoundContext;

class ContainerSpawnData;
class Train;

/// The round's launch configuration and its city's waiting cargo, as the cargo manager needs them. The
/// round's cargo link puts it on the round's context.
class CargoAssignmentRound {
  public:
    virtual ~CargoAssignmentRound() = default;
    /// The level controller's active configuration, or null.
    virtual const LevelLaunchConfig* activeLaunchConfig() const = 0;
    /// The city's saved playable cargo, or null when the city is unknown.
    virtual std::vector<WaitingPlayableCargo>* cityWaitingCargo() = 0;
    virtual std::string cityDisplayName() const = 0;
};

class GameCargoManager : public engine::Behaviour {
  public:
    using SpawnDataSelector = TutorialFlaggedSpawnData<ContainerSpawnData, ProgressCondition>;

    /// The round's cargo: the launch configuration's delivering cargo.
    Cargo levelCargo;
    /// The container spawn data for each state of the player's tutorial flags, set in the scene.
    SpawnDataSelector cargoSpawnDataSelector;
    /// The container spawn data for this round, chosen at start from the selector (when it has entries);
    /// none: no container ever spawns.
    std::shared_ptr<ContainerSpawnData> cargoSpawnData;
    std::unique_ptr<RandomSpawner> spawner;
    std::deque<Cargo> upcomingSpecialCargo;
    std::vector<Cargo> activeSpecialCargo;

    GameCargoManager() = default;
    GameCargoManager(const GameCargoManager& other)
        : engine::Behaviour(other),
          cargoSpawnDataSelector(other.cargoSpawnDataSelector),
          cargoSpawnData(other.cargoSpawnData) {}

    /// Authored: "cargoSpawnDataSelector": {"tokenSpawnData": [{"spawnData": path of a
    /// ContainerSpawnData, "condition": a tutorial flag condition}, ...]}.
    void Read(const engine::FieldReader& r);

    /// The next queued container (now active), else the round's cargo.
    Cargo GetNextCargo();

    void HandleGameUpdate();
    void HandleOnPreGameEnter();
    void HandleOnTrainSpawned(Train& train);
    void HandleOnCargoRemoved(const Cargo& cargo);

    void Start() override;
    /// Hears its round's start and cargo removals; a manager the scene placed joins when the round is
    /// assembled, after it may have started. Once only.
    void JoinRound(RoundContext& round);

  protected:
    void OnDestroy() override;

  private:
    /// Runs `draw` on the containers' own random source: releasing and dressing containers must not
    /// change the round's other draws (which trains come, where and when).
    template <typename F>
    void WithOwnRandom(F&& draw);

    engine::SubscriptionSet subscriptions_;
    engine::SubscriptionSet roundSubscriptions_;
    bool joined_ = false;
    bool subscribedToGame_ = false;
    engine::RandomState ownRandom_{};
};

}  // namespace sy
