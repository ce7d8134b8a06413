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
#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "round/level/level_launch_config.h"
#include "round/level/round_level.h"
#include "round/states/end_game_reason.h"
#include "trains/environment/game_pace_source.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace sy {

class ControlledSpawnData;
class RoundContext;
class RoundTutorials;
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
    static constexpr const char* TRAINS_OBJECT_NAME = "Trains";
    static constexpr const char* PREFABS_OBJECT_NAME = "ScenePrefabs";
    static constexpr const char* WEATHER_OBJECT_NAME = "WeatherAttachments";

    /// A train that stood at a blocked track end after the day was over was taken off the level.
    engine::Event<Train&> OnStrandedTrainCleared;
    /// Seconds a train may stand at a blocked track end once the day is over: its end-of-round impatience
    /// and a drive to another track have had their time by then.
    static constexpr float STRANDED_TRAIN_CLEAR_TIME = 8.0f;

    /// The configuration for the next Game scene. When none is set: the live controller's, else a new
    /// empty one; it is kept either way.
    static LevelLaunchConfig& StaticLaunchConfiguration();
    static void SetStaticLaunchConfiguration(std::optional<LevelLaunchConfig> config);
    static bool HasStaticLaunchConfiguration() { return launchWithConfigOnLoad.has_value(); }
    /// Loads what the static configuration's level needs before its round is built: the carriages of
    /// each of its trains for the destinations of its world (the loading scene calls it while the Game
    /// scene loads). Nothing without a static configuration or its level.
    static void EnsureLevelResourcesAreLoaded();

    /// The scene's own configuration, played when no static one is set. Set it before the controller's
    /// object is activated.
    LevelLaunchConfig activeLaunchConfig;

    // RoundLevelController.
    const RoundCity* cityLocation() const override { return activeLaunchConfig.CityLocation().get(); }
    const LevelData* levelData() const override { return activeLaunchConfig.GetLevelData().get(); }
    void EndGameRound(EndGameReason reason) override;
    void BoostFinalTrainIfPossible() override;
    bool CheckIfAllTrainsExited() const override { return trainCount() == 0; }
    void ClearStrandedTrains(float dt) override;

    bool DidOverrideLevelData() const { return activeLaunchConfig.didOverrideLevelData(); }
    /// The level data's spawn data, else the city's; null when neither has one.
    std::shared_ptr<SpawnData> ActiveSpawnData() const;
    /// The level's tracks that still exist, in level order.
    std::vector<Track*> tracks() const;
    /// The same into `out`, keeping its room.
    void GetTracks(std::vector<Track*>& out) const;
    /// The registered trains that still exist, in the order they were taken.
    std::vector<Train*> trains() const;
    int trainCount() const;
    /// Worked out on first use.
    bool HasLoopingTrack();
    /// The world was built; false after a configuration without level data or city.
    bool IsInitialised() const { return initialised_; }
    engine::Transform* trainContainer() const { return trainContainer_.Get(); }
    /// The spawner added to this object at start, while it exists.
    LevelSpawner* spawnController() const;

    /// Registers a newly spawned train until it is destroyed.
    void TakeTrain(Train& train);

    /// Every gate (left before right, track by track) that allows exit and matches `destination`.
    void GetPotentialExits(const Destination& destination, std::vector<TrackGate*>& out) const;
    /// The nearest matching exit ahead, an exit behind costing Train::TURNING_AROUND_COST more; null for
    /// none.
    TrackGate* GetBestExitGateForPosition(const engine::Vector3& position, Heading heading,
                                          const Destination& destination) const;

    void OverrideSpawning(std::shared_ptr<ControlledSpawnData> spawnData);
    bool HasOverrideTrainsWaiting() const;
    /// Overrides the level data of the static and the active configuration.
    void OverrideLevelData(std::shared_ptr<const LevelData> levelData);

    void DestroyWorldContainer();
    /// Replaces the round's weather objects under "WeatherAttachments" with those of the city's weather
    /// set that hold now; without a set only the (empty) container is made.
    void CreateWeatherPrefab();
    void DestroyWeatherPrefabs();
    /// The weather objects made by the last CreateWeatherPrefab that still exist.
    std::vector<engine::GameObject*> createdWeatherPrefabs() const;

    /// The round it plays: its tutorials are queued and bumped from there. The round's context hands itself
    /// over when it takes the controller; without one no tutorial is played.
    void SetRound(RoundContext& round);
    /// The round's tutorials; null without a round or tutorials.
    RoundTutorials* tutorials() const;

    void Start() override;
    /// Makes the weather objects again when another of the city's weather sets holds (the day turned to
    /// night, the weather changed).
    void Update() override;

    // The round states' handlers.
    void OnPreGameEnter();
    void OnPreGameExit();
    void OnGameEnter();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static void LoadCarriagesForLevel(const LevelData& level, const std::vector<Destination>& destinations);

    class Pace : public IGamePace {
      public:
        float deltaTime() const override;
    };

    void Initialise(const LevelLaunchConfig& config);
    void QueueAnyTutorials();
    void CheckForTutorials();

    static inline std::optional<LevelLaunchConfig> launchWithConfigOnLoad;

    std::vector<engine::Ref<Track>> tracks_;
    std::vector<engine::Ref<Train>> trains_;
    std::vector<std::pair<engine::Ref<Train>, engine::Subscription>> trainSubscriptions_;
    /// Seconds each train has stood at a blocked track end since the day was over.
    std::vector<std::pair<engine::ObjectId, float>> strandedTime_;
    engine::Ref<RoundContext> round_;
    engine::Ref<engine::Transform> trainContainer_;
    // The spawner is a component that implements LevelSpawner: held as the component, cast on use.
    engine::Ref<engine::Component> spawner_;
    std::optional<bool> _hasLoopingTrack;
    bool initialised_ = false;
    bool subscribed_ = false;
    engine::Ref<engine::Transform> weatherContainerAttachment_;
    std::vector<engine::Ref<engine::GameObject>> createdWeatherPrefabs_;
    /// The weather set shown (-1 none), or -2 before any was made.
    int shownWeatherSet_ = -2;
    Pace pace_;
};

}  // namespace sy
