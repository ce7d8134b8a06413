#pragma once
// LevelController: turns a launch configuration into a playable round. It builds the level's world from
// the level data, keeps the round's tracks and live trains, adds the spawner, queues the round's tutorial
// in PreGame, moves the round on to Game, sets spawning up when PreGame is left and ends the round with a
// reason. While it lives it is the round's level controller (RoundLevelController), the trains' paced
// clock (IGamePace, from GamePace) and holds the relay that moves trains (TrainsMovingState).
#include <memory>
#include <optional>
#include <vector>

#include "core/heading.h"
#include "core/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "round/level/level_launch_config.h"
#include "round/level/round_level.h"
#include "round/states/end_game_reason.h"
#include "trains/game_pace_source.h"

namespace engine {
class Transform;
}

namespace sy {

class ControlledSpawnData;
class Destination;
class LevelSpawner;
class SpawnData;
class Track;
class TrackGate;
class Train;

class LevelController : public SingletonBehaviour<LevelController>, public RoundLevelController {
  public:
    static constexpr const char* kResourceName = "LevelController";
    static constexpr int MAX_TRAINS = 40;
    static constexpr float COST_OF_TURNING_AROUND = 1000.0f;
    static constexpr const char* TRAINS_OBJECT_NAME = "Trains";
    static constexpr const char* PREFABS_OBJECT_NAME = "ScenePrefabs";
    static constexpr const char* WEATHER_OBJECT_NAME = "WeatherAttachments";

    static inline engine::Event<> OnStartedTutorialBeforeLevel;
    static inline engine::Event<> OnLevelStartedAfterTutorial;
    static inline engine::Event<EndGameReason> OnLevelEnded;

    /// The configuration for the next Game scene. When none is set: the live controller's, else a new
    /// empty one; it is kept either way.
    static LevelLaunchConfig& StaticLaunchConfiguration();
    static void SetStaticLaunchConfiguration(std::optional<LevelLaunchConfig> config);
    static bool HasStaticLaunchConfiguration() { return launchWithConfigOnLoad.has_value(); }

    /// The scene's own configuration, played when no static one is set. Set it before the controller's
    /// object is activated.
    LevelLaunchConfig activeLaunchConfig;

    // RoundLevelController.
    const RoundCity* cityLocation() const override { return activeLaunchConfig.CityLocation().get(); }
    const LevelData* levelData() const override { return activeLaunchConfig.GetLevelData().get(); }
    void EndGameRound(EndGameReason reason) override;
    void BoostFinalTrainIfPossible() override;
    bool CheckIfAllTrainsExited() const override { return trains_.empty(); }

    bool DidOverrideLevelData() const { return activeLaunchConfig.didOverrideLevelData(); }
    /// The level data's spawn data, else the city's; null when neither has one.
    std::shared_ptr<SpawnData> ActiveSpawnData() const;
    const std::vector<Track*>& tracks() const { return tracks_; }
    const std::vector<Train*>& trains() const { return trains_; }
    int trainCount() const { return static_cast<int>(trains_.size()); }
    /// Worked out on first use.
    bool HasLoopingTrack();
    /// The world was built; false after a configuration without level data or city.
    bool IsInitialised() const { return initialised_; }
    engine::Transform* trainContainer() const { return trainContainer_; }
    LevelSpawner* spawnController() const { return spawner_; }

    /// Registers a newly spawned train until it is destroyed.
    void TakeTrain(Train& train);

    /// Every gate (left before right, track by track) that allows exit and matches `destination`.
    void GetPotentialExits(const Destination& destination, std::vector<TrackGate*>& out) const;
    /// The nearest matching exit ahead, an exit behind costing COST_OF_TURNING_AROUND more; null for none.
    TrackGate* GetBestExitGateForPosition(const engine::Vector3& position, Heading heading,
                                          const Destination& destination) const;

    void OverrideSpawning(std::shared_ptr<ControlledSpawnData> spawnData);
    bool HasOverrideTrainsWaiting() const;
    /// Overrides the level data of the static and the active configuration.
    void OverrideLevelData(std::shared_ptr<const LevelData> levelData);

    void DestroyWorldContainer();

    void Start() override;

    // The round states' handlers.
    void OnPreGameEnter();
    void OnPreGameExit();
    void OnGameEnter();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void LoadCarriagesForLevel(const LevelData& level, const std::vector<Destination>& destinations);

    class Pace : public IGamePace {
      public:
        float deltaTime() const override;
    };

    void Initialise(const LevelLaunchConfig& config);
    void QueueAnyTutorials();
    void CheckForTutorials();

    static inline std::optional<LevelLaunchConfig> launchWithConfigOnLoad;

    std::vector<Track*> tracks_;
    std::vector<Train*> trains_;
    std::vector<std::pair<Train*, engine::Subscription>> trainSubscriptions_;
    engine::Transform* trainContainer_ = nullptr;
    LevelSpawner* spawner_ = nullptr;
    std::optional<bool> _hasLoopingTrack;
    bool initialised_ = false;
    bool subscribed_ = false;
    Pace pace_;
};

}  // namespace sy
