#pragma once
// SpawnController: decides when the next train enters the round, on which track and heading, bound for
// which destination and of which kind. Normally its pacing counts down random gaps and keeps the trains
// under a maximum that follows the difficulty, and each spawn takes a random available entrance gate and a
// free destination of that gate. While a scripted spawn list is active (one of the level's, or a tutorial
// step's) trains come exactly at the scripted times and places instead and the pacing waits. It builds
// each train from its definition and hands it to the level controller.
//
// It works on the update of Game and Game_Tutorial only, with the round's paced frame time. Random draws
// come from the engine's global random source, so a seeded round spawns the same trains.
#include <memory>
#include <string>
#include <vector>

#include "core/containers/shuffle_bag.h"
#include "core/heading.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "round/spawning/controlled_spawn_data.h"
#include "round/spawning/spawn_pacing.h"
#include "round/spawning/spawn_system.h"
#include "trains/train.h"

namespace sy {

class BlockOpposingSpawns;
class Destination;
class SpawnControllerLevel;
class SpawnData;
class Track;
class TrainDefinition;

/// The round's spawn data as its trains read it.
class SpawnDataTrainSettings : public ITrainSpawnSettings {
  public:
    explicit SpawnDataTrainSettings(std::shared_ptr<const SpawnData> data) : data_(std::move(data)) {}
    float speedMultiplier() const override;
    const SpawnData& data() const { return *data_; }

  private:
    std::shared_ptr<const SpawnData> data_;
};

class SpawnController : public engine::Behaviour {
  public:
    using TrainSelector = ShuffleBagCollection<std::shared_ptr<const TrainDefinition>>;

    SpawnController();
    ~SpawnController() override;

    /// Sets spawning up for a round: a new pacing, the opposing-spawn blocker when asked for, the scripted
    /// list (now, or when the queued tutorial finishes) and the bag of train kinds. `level` must outlive
    /// the controller's use of it (it owns the controller).
    void Initialise(SpawnControllerLevel& level, std::shared_ptr<SpawnData> spawnData);
    /// Makes a new scripted spawner from the list the active one, replacing any other.
    void OverrideSpawning(const ControlledSpawnData& controlledSpawn);
    /// A scripted spawner is active and has not spawned all its trains.
    bool HasOverrideTrainsWaiting() const;

    /// An in-round boost started: one that fills the level spawns every free slot each frame.
    void HandleBoostActivated(bool fillMaxTrains);
    /// Any boost ended.
    void HandleBoostDeactivated() { pumpMaxTrains = false; }

    /// The update of Game and Game_Tutorial.
    void OnGameUpdate();

    SpawnPacing* pacing() const { return pacing_.get(); }
    const ControlledSpawnData::ControlledSpawner* overrideSpawnController() const {
        return overrideSpawner_.get();
    }
    BlockOpposingSpawns* opposingSpawnBlocker() const { return blocker_.get(); }
    TrainSelector& trainSelector() { return trainSelector_; }
    const SpawnData* spawnData() const { return spawnData_.get(); }
    /// Paced spawns that found no free gate or destination and are waiting for one.
    int waitingSpawns() const { return waitingSpawns_; }

    bool pumpMaxTrains = false;

    void Start() override;
    void OnDestroy() override;

  private:
    /// One paced spawn; false when no gate or destination was free or no train kind is known.
    bool SpawnTrain();
    void RunScriptedSpawns(float dt);
    void ChooseScriptedSpawner();
    void BuildTrainSelector();
    bool HasRoundSpawningEnded() const;
    std::shared_ptr<const TrainDefinition> NextDefinition();
    Train* AddTrain(std::shared_ptr<const TrainDefinition> definition, Track* track, Heading heading,
                    const Destination& destination, float warningTimeMultiplier);
    void HandleTrainFinishedExiting(Train& train);
    void LeaveEvents();

    SpawnControllerLevel* level_ = nullptr;
    std::shared_ptr<SpawnData> spawnData_;
    std::unique_ptr<SpawnPacing> pacing_;
    std::unique_ptr<ControlledSpawnData::ControlledSpawner> overrideSpawner_;
    std::string overrideName_;
    std::unique_ptr<BlockOpposingSpawns> blocker_;
    TrainSelector trainSelector_;
    int waitingSpawns_ = 0;
    std::vector<Track*> tracksScratch_;  // the level's tracks at a spawn, kept for its room
    SpawnSystem spawnPoints_;            // the free gates at a spawn, kept for its room
    // Every round's settings stay until the controller goes: trains of an earlier round may still read them.
    std::vector<std::unique_ptr<SpawnDataTrainSettings>> trainSettings_;
    engine::SubscriptionSet events_;
    engine::Subscription tutorialFinished_;
    bool subscribed_ = false;
};

}  // namespace sy
