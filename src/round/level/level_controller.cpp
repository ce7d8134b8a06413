/*
 * Builds the playable level of a round from a launch configuration and steers it through the
 * round's states until the round ends. Awake picks the configuration and Initialise turns it into
 * a world, scene objects, loaded carriages and weather; Start then adds the train container and
 * spawner and hooks into the state manager. Entering PreGame queues a tutorial and moves on to
 * Game, leaving PreGame starts the spawner, and EndGameRound hands over to the cargo count. The
 * static launch configuration outlives a controller and carries the choice of level into the next
 * one. Tracks and trains are held as weak references, so queries return just those still alive.
 */
#include "round/level/level_controller.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "playerdata/save/active_save.h"
#include "round/level/level_prefab_levelling_meshes.h"
#include "trains/data/component_layout_data.h"
#include "trains/train_definition.h"

#include <algorithm>
#include <limits>

#include "core/utils/action_utils.h"
#include "core/utils/game_object_utils.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "playerdata/player_progression.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_tutorials.h"
#include "round/cargo/cargo_manager.h"
#include "round/level/level_data.h"
#include "round/level/round_weather_set.h"
#include "round/level/world_container.h"
#include "round/pickups/pickup_provider.h"
#include "round/spawning/game_pace.h"
#include "round/spawning/level_spawner.h"
#include "round/spawning/spawn_data.h"
#include "round/states/game_state_manager.h"
#include "round/states/last_train_movement.h"
#include "round/states/trains_moving_state.h"
#include "track/track.h"
#include "track/world/level_world.h"
#include "track/world/level_world_builder.h"
#include "trains/components/driving/train_engine.h"
#include "trains/control/train_controller.h"
#include "trains/train.h"
#include "trains/trains_container.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(LevelController);

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

// Awake installs this pace as the current IGamePace, so code that asks the interface for its time
// step gets GamePace's.
float LevelController::Pace::deltaTime() const {
    return GamePace::deltaTime();
}

// Fills the empty static slot on first use, from the live controller's configuration or else a
// blank one. The returned reference is the slot itself: edits reach the next Awake, but not the
// activeLaunchConfig of a controller already running.
LevelLaunchConfig& LevelController::StaticLaunchConfiguration() {
    if (!launchWithConfigOnLoad) {
        const LevelController* live = instance();
        launchWithConfigOnLoad = live ? live->activeLaunchConfig : LevelLaunchConfig{};
    }
    return *launchWithConfigOnLoad;
}

// Call it before the controller wakes, since Awake reads the slot once. Passing nullopt empties
// the slot, and the next controller then falls back on its own activeLaunchConfig.
void LevelController::SetStaticLaunchConfiguration(std::optional<LevelLaunchConfig> config) {
    launchWithConfigOnLoad = std::move(config);
}

void LevelController::Awake() {
    SingletonBehaviour::Awake();
    IGamePace::SetCurrent(&pace_);
    trains_.reserve(MAX_TRAINS);

    // A local copy, because Initialise assigns its argument to activeLaunchConfig and tears down
    // the old level first.
    LevelLaunchConfig config;
    if (launchWithConfigOnLoad) {
        config = *launchWithConfigOnLoad;
    } else {
        config = activeLaunchConfig;
        // Only the fallback configuration is checked for cargo; one set through the static slot is
        // taken as it is. Without a CargoManager the round goes on with no cargo assigned.
        if (!config.hasCargo()) {
            engine::Log::Warning("LaunchConfig was not assigned any cargo: {0}", config.ToString());
            if (const CargoManager* cargo = CargoManager::instance())
                config.AssignCargo(cargo->GetDefaultCargo());
        }
        // Written back so that StaticLaunchConfiguration and EnsureLevelResourcesAreLoaded work
        // from the configuration this level really uses.
        launchWithConfigOnLoad = config;
    }
    Initialise(config);
}

// The old world goes before anything is checked, so a configuration without level data, city or
// world leaves no level standing. The early returns also come before initialised_ is set, which on
// a first call keeps Update idle.
void LevelController::Initialise(const LevelLaunchConfig& config) {
    DestroyWorldContainer();
    activeLaunchConfig = config;
    const std::shared_ptr<const LevelData>& level = activeLaunchConfig.GetLevelData();
    if (!level || !activeLaunchConfig.CityLocation()) {
        engine::Log::Error("Missing level data or city location in LevelController initialization!");
        return;
    }
    const std::shared_ptr<LevelWorldData> world = level->GetWorldPrefab();
    if (!world) {
        // The level data's loader has logged the file and field at fault.
        engine::Log::Error("Level data {0} has no world to build", level->name);
        return;
    }
    LevelWorld& built = LevelWorldBuilder::Build(*world, nullptr, level->ShouldInvertTrackExitWeighting());
    // The container sits on the built world's own object and is how Start and
    // DestroyWorldContainer find that world again, through WorldContainer::instance().
    WorldContainer& container = built.gameObject().AddComponent<WorldContainer>();
    // A common parent with a fixed name: DestroyWorldContainer looks it up by that name to remove
    // the level's scene objects.
    engine::GameObject& prefabs = engine::GameObject::Create(PREFABS_OBJECT_NAME);
    // The level's own scene objects (spawn points, lamps …), in order. The city's event decoration is not
    // placed here yet.
    for (const std::string& path : level->createPrefabsInScene) {
        // A path that does not load is logged and skipped; the rest of the list is still placed.
        if (auto prefab = engine::Resources::Load<engine::Prefab>(path)) {
            engine::GameObject& made =
                GameObjectUtils::InstantiatePrefabOnTransform(*prefab, prefabs.transform());
            // Scenery that follows the city's level is told it before it starts.
            for (LevelPrefabLevellingMeshes* meshes :
                 made.GetComponentsInChildren<LevelPrefabLevellingMeshes>(true))
                meshes->cityLevel = activeLaunchConfig.CityLocation()->unlockedCityLevel();
        } else {
            engine::Log::Error("Level data {0}: field 'createPrefabsInScene': no template at '{1}'",
                               level->name, path);
        }
    }
    const std::vector<Track*> worldTracks = container.tracks();
    tracks_.assign(worldTracks.begin(), worldTracks.end());
    // Needs the built world, since the destinations decide which carriages are loaded.
    LoadCarriagesForLevel(*level, container.GetDestinationsInWorld());
    initialised_ = true;
    CreateWeatherPrefab();
}

// References to objects that have already gone are skipped, so this may be called at any time,
// also with nothing created.
void LevelController::DestroyWeatherPrefabs() {
    for (const engine::Ref<engine::GameObject>& made : createdWeatherPrefabs_)
        if (engine::GameObject* go = made.Get()) engine::DestroyImmediate(go);
    createdWeatherPrefabs_.clear();
}

// Replaces whatever weather is shown with the set that is active now. Initialise calls it once and
// Update calls it again when the active index changes.
void LevelController::CreateWeatherPrefab() {
    DestroyWeatherPrefabs();
    if (!weatherContainerAttachment_.IsAlive())
        weatherContainerAttachment_ = &engine::GameObject::Create(WEATHER_OBJECT_NAME).transform();
    const std::shared_ptr<const LaunchCity>& city = activeLaunchConfig.CityLocation();
    const std::shared_ptr<const RoundWeatherSet> set = city ? city->weatherPrefabSet() : nullptr;
    // Noted before the prefabs are made: if TryCreatePrefabs yields nothing, Update sees an
    // unchanged index and does not try again every frame. -1 records that the city has no set.
    shownWeatherSet_ = set ? set->ActiveSetIndex(levelData()) : -1;
    if (!set) return;
    if (const auto made = set->TryCreatePrefabs(*weatherContainerAttachment_.Get(), levelData()))
        for (engine::GameObject* go : *made)
            createdWeatherPrefabs_.emplace_back(go);
}

std::vector<engine::GameObject*> LevelController::createdWeatherPrefabs() const {
    return engine::LiveObjects(createdWeatherPrefabs_);
}

// Compares the active weather index with the shown one each frame and rebuilds only on a
// difference. A city without a weather set is left alone.
void LevelController::Update() {
    if (!initialised_) return;
    const std::shared_ptr<const LaunchCity>& city = activeLaunchConfig.CityLocation();
    const std::shared_ptr<const RoundWeatherSet> set = city ? city->weatherPrefabSet() : nullptr;
    if (set && set->ActiveSetIndex(levelData()) != shownWeatherSet_) CreateWeatherPrefab();
}

// Loads the carriages for the pending static configuration without building its world. The
// destinations are therefore gathered from the world data's gates rather than from a
// WorldContainer. With no configuration, level or world it does nothing.
void LevelController::EnsureLevelResourcesAreLoaded() {
    if (!launchWithConfigOnLoad) return;
    const std::shared_ptr<const LevelData>& level = launchWithConfigOnLoad->GetLevelData();
    if (!level) return;
    const std::shared_ptr<LevelWorldData> world = level->GetWorldPrefab();
    if (!world) return;  // its loader has logged why
    std::vector<Destination> destinations;
    // Each destination is kept once, in the order first met, right gate before left. Two tracks
    // with gates A, B and B, A give the list A, B.
    for (const TrackData& track : world->tracks) {
        for (const TrackGate* gate : {&track.rightGate, &track.leftGate}) {
            if (std::find(destinations.begin(), destinations.end(), gate->destination) == destinations.end())
                destinations.push_back(gate->destination.Clone());
        }
    }
    LoadCarriagesForLevel(*level, destinations);
}

// A level's resources: the carriages of every train it may spawn, for the destinations its world has, in
// the skin the player chose (the first skin without a save, or for a set that lacks the chosen one).
void LevelController::LoadCarriagesForLevel(const LevelData& level,
                                            const std::vector<Destination>& destinations) {
    int skin = 0;
    if (PlayerDataStore* save = ActiveSave())
        skin = static_cast<int>(save->GetCosmeticsData().currentSelectedSkin);
    // Trains whose definition or carriage layout cannot be found are passed over, so one bad entry
    // does not stop the others from loading.
    for (const LevelData::TrainSpawning& spawning : level.defaultTrains) {
        auto definition = engine::Resources::Load<TrainDefinition>(spawning.trainType);
        if (!definition) continue;
        auto layout = definition->GetTrainComponent<ComponentLayoutData>();
        if (!layout) continue;
        for (const ComponentLayoutData::CarriageRule& rule : layout->carriageRules) {
            if (rule.carriageSet) rule.carriageSet->LoadCarriagesForLevel(skin, destinations);
        }
    }
}

// Completes what Awake built: the parent for trains, a fresh list of tracks, the spawner, and the
// state subscriptions. The spawner is only added here; it gets its spawn data when PreGame is
// left.
void LevelController::Start() {
    WorldContainer* container = WorldContainer::instance();
    if (!trainContainer_ && container) {
        engine::GameObject& go = engine::GameObject::Create(TRAINS_OBJECT_NAME, &container->transform());
        go.AddComponent<TrainsContainer>();
        trainContainer_ = &go.transform();
    }
    if (container) {
        const std::vector<Track*> live = container->tracks();
        tracks_.assign(live.begin(), live.end());
    }

    // The spawner is created by its registered name, so this code depends on the LevelSpawner
    // interface and not on a concrete class. If the name is not registered, spawner_ stays empty
    // and the methods that use it do nothing.
    if (!spawner_) {
        if (const engine::ComponentTypes::Entry* entry =
                engine::ComponentTypes::Find(LevelSpawner::COMPONENT_NAME);
            entry && entry->create) {
            engine::Component& added = gameObject().AddComponentInstance(entry->create());
            if (dynamic_cast<LevelSpawner*>(&added)) spawner_ = &added;
        }
    }

    // Tells OnDestroy that there is something to undo: a controller destroyed before its Start
    // must not unsubscribe or disconnect the train movement.
    subscribed_ = true;
    GameStateManager::SubscribeToEvent(GameState::PreGame, EventToSubscribe::EventExit, this,
                                       &LevelController::OnPreGameExit);
    GameStateManager::SubscribeToEvent(GameState::PreGame, EventToSubscribe::EventEnter, this,
                                       &LevelController::OnPreGameEnter);
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                       &LevelController::OnGameEnter);
    if (!TrainsMovingState::Connect(TrainsRound::Of(*this), RoundContext::StatesOf(*this)))
        engine::Log::Warning("LevelController: no GameStateManager, trains will not move");
}

void LevelController::OnDestroy() {
    if (subscribed_) {
        GameStateManager::UnsubscribeFromEvent(GameState::PreGame, EventToSubscribe::EventExit, this,
                                               &LevelController::OnPreGameExit);
        GameStateManager::UnsubscribeFromEvent(GameState::PreGame, EventToSubscribe::EventEnter, this,
                                               &LevelController::OnPreGameEnter);
        GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                               &LevelController::OnGameEnter);
        TrainsMovingState::Disconnect();
    }
    trainSubscriptions_.clear();
    trains_.clear();
    // Cleared only while it is still this controller's own: another controller may have installed
    // its pace in Awake before this one is destroyed, and that one must stay.
    if (IGamePace::Current() == &pace_) IGamePace::SetCurrent(nullptr);
    SingletonBehaviour::OnDestroy();
}

// Removes the world and the named root objects beside it, then forgets all that was derived from
// them. The objects are looked up by name, so they need not have been made by this controller.
void LevelController::DestroyWorldContainer() {
    if (WorldContainer* container = WorldContainer::instance()) container->DestroyInstance();
    for (const char* name : {"WorldAttachments", WEATHER_OBJECT_NAME, PREFABS_OBJECT_NAME}) {
        if (engine::World* w = engine::World::Current())
            if (engine::GameObject* found = w->Find(name)) engine::DestroyImmediate(found);
    }
    createdWeatherPrefabs_.clear();
    weatherContainerAttachment_ = {};
    // -2 means no weather has been worked out yet, as distinct from the -1 that
    // CreateWeatherPrefab stores for a city without a set.
    shownWeatherSet_ = -2;
    tracks_.clear();
    // The cached answer belongs to the old tracks.
    _hasLoopingTrack.reset();
}

std::vector<Track*> LevelController::tracks() const {
    return engine::LiveObjects(tracks_);
}

void LevelController::GetTracks(std::vector<Track*>& out) const {
    engine::LiveObjects(tracks_, out);
}

// A snapshot, separate from trains_: a caller can destroy trains while walking it, although
// destruction removes them from trains_.
std::vector<Train*> LevelController::trains() const {
    return engine::LiveObjects(trains_);
}

// Counts in place, without building the list that trains() returns.
int LevelController::trainCount() const {
    return static_cast<int>(std::count_if(trains_.begin(), trains_.end(),
                                          [](const engine::Ref<Train>& t) { return t.IsAlive(); }));
}

LevelSpawner* LevelController::spawnController() const {
    return dynamic_cast<LevelSpawner*>(spawner_.Get());
}

// The level's own spawn data wins over the city's. The result is null when neither has any.
std::shared_ptr<SpawnData> LevelController::ActiveSpawnData() const {
    if (const LevelData* level = levelData()) {
        if (std::shared_ptr<SpawnData> own = level->LoadSpawnData<SpawnData>()) return own;
    }
    const std::shared_ptr<const LaunchCity>& city = activeLaunchConfig.CityLocation();
    return city ? city->activeSpawnData() : nullptr;
}

// Worked out on the first call and kept until the world is destroyed. Ask only once the tracks are
// in place: an empty list gives false, and that answer is kept too.
bool LevelController::HasLoopingTrack() {
    if (!_hasLoopingTrack) {
        const std::vector<Track*> live = tracks();
        _hasLoopingTrack =
            std::any_of(live.begin(), live.end(), [](const Track* t) { return t->IsLoopedTrack(); });
    }
    return *_hasLoopingTrack;
}

// The tutorial has to be queued before the change of state, because OnGameEnter checks the queue
// to decide which start event to raise.
void LevelController::OnPreGameEnter() {
    QueueAnyTutorials();
    if (GameStateManager* gsm = GameStateManager::instance()) gsm->ChangeState(GameState::Game);
}

void LevelController::SetRound(RoundContext& round) {
    round_ = &round;
}

RoundTutorials* LevelController::tutorials() const {
    return RoundContext::TutorialsOf(round_.Get());
}

// A tutorial already in the queue is kept, and the level's own is then not looked up.
void LevelController::QueueAnyTutorials() {
    RoundTutorials* tutorials = this->tutorials();
    if (!tutorials || tutorials->IsTutorialQueued()) return;
    if (const LevelData* level = levelData()) {
        const RoundContext* round = round_.Get();
        const std::string tutorial =
            level->GetTutorialToPlay(*tutorials, round ? round->abTesting() : nullptr);
        // Silently: the round's tutorial window takes it when the round enters Game.
        if (!tutorial.empty()) tutorials->SilentQueueTutorial(tutorial);
    }
}

void LevelController::OnPreGameExit() {
    if (LevelSpawner* spawner = spawnController()) spawner->Initialise(*this, ActiveSpawnData());
}

void LevelController::OnGameEnter() {
    CheckForTutorials();
}

// Raises exactly one of the two start events on each entry into Game. OnLevelStartedAfterTutorial
// therefore also stands for a level that had no tutorial at all.
void LevelController::CheckForTutorials() {
    RoundTutorials* tutorials = this->tutorials();
    if (tutorials && tutorials->IsTutorialQueued()) {
        tutorials->BumpQueue();
        OnStartedTutorialBeforeLevel.Invoke();
    } else {
        OnLevelStartedAfterTutorial.Invoke();
    }
}

// The order matters: listeners hear the reason first, so progress they change is part of the save,
// and the move to the cargo count comes last. HeadlessRound relies on it to have the reason and
// time noted before the post-game states begin.
void LevelController::EndGameRound(EndGameReason reason) {
    if (OnLevelEnded.HasSubscribers()) OnLevelEnded.Invoke(reason);
    if (PlayerProgression::IsInitialised())
        PlayerProgression::instance()->DoSave(SavePriority::PRIORITY_IMMEDIATE);
    if (GameStateManager* gsm = GameStateManager::instance()) gsm->ChangeState(GameState::CargoCountScreen);
}

void LevelController::TakeTrain(Train& train) {
    // Drop the subscriptions of trains already gone (never from inside their own handler).
    std::erase_if(trainSubscriptions_, [this](const auto& entry) {
        // A destroyed train leaves trains_ at once but its subscription stays until the next train
        // is taken. With A and B taken and A destroyed, taking C drops A's entry and leaves those
        // of B and C.
        return std::find(trains_.begin(), trains_.end(), entry.first) == trains_.end();
    });
    // The handler captures this reference by value, so it can still find its entry in trains_
    // after the call has returned.
    const engine::Ref<Train> t(train);
    trains_.push_back(t);
    trainSubscriptions_.emplace_back(t, train.OnTrainDestroyed().Subscribe([this, t](ITrainHost&) {
        trains_.erase(std::remove(trains_.begin(), trains_.end(), t), trains_.end());
    }));
}

// Hands the train to LastTrainMovement only if it is the single one alive, is on its target track
// and has its engine running. In every other case it returns without changing anything.
void LevelController::BoostFinalTrainIfPossible() {
    const std::vector<Train*> live = trains();
    if (live.size() != 1) return;
    Train& last = *live.front();
    const TrainEngine* engine = last.engine();
    if (!last.IsOnTargetTrack() || !engine || !engine->engineOn) return;
    // A token still on the field may yet be taken by the last train: it keeps its own pace.
    if (PickupProvider::AreAnyPickupsWaiting()) return;
    LastTrainMovement::TakeOverLastTrainUpdate(last);
}

// Adds up how long each train has stood blocked, and removes those that reach
// STRANDED_TRAIN_CLEAR_TIME. With dt 0.5, a train blocked for three calls and held by a finger
// during the second counts 0.5, 0.5, 1.0.
void LevelController::ClearStrandedTrains(float dt) {
    std::vector<std::pair<engine::ObjectId, float>> now;
    std::vector<Train*> cleared;
    for (Train* t : trains()) {
        const auto* controller = dynamic_cast<const TrainController*>(t->controller());
        // Standing at a track end it cannot leave by.
        const bool standing = controller && t->HasBegunEntering() && !t->IsExiting() &&
                              controller->IsBlocked() && t->engine() &&
                              t->engine()->currentTrainSpeed <= 0.0f;
        // A train that is not standing gets no entry in the new list, so once it moves again its
        // count restarts from zero.
        if (!standing) continue;
        float seconds = 0.0f;
        for (const auto& [id, before] : strandedTime_)
            if (id == t->id()) seconds = before;
        // A finger on it, or a connection on its way, holds the count without starting it again: drags
        // that never get the train moving must not keep the round open for ever.
        if (!controller->IsHandlingInput() && !controller->IsMakingConnection()) seconds += dt;
        if (seconds >= STRANDED_TRAIN_CLEAR_TIME) {
            cleared.push_back(t);
        } else {
            now.emplace_back(t->id(), seconds);
        }
    }
    strandedTime_ = std::move(now);
    // Done after the loop, with the new counts already stored, so handlers run by a removal do not
    // meet a half-built list. Listeners are told before DestroyTrain, while the train can still be
    // read.
    for (Train* t : cleared) {
        engine::Log::Info("{0} stood at a blocked track end after the day was over; taken off the level",
                          t->ToString());
        ActionUtils::CallSafe(OnStrandedTrainCleared, *t);
        t->DestroyTrain();
    }
}

// Replaces the contents of out with every open gate that matches, track by track, left before
// right. It is left empty when none does.
void LevelController::GetPotentialExits(const Destination& destination, std::vector<TrackGate*>& out) const {
    out.clear();
    for (Track* track : tracks()) {
        for (Heading h : {Heading::Left, Heading::Right}) {
            TrackGate& gate = track->GetExitGate(h);
            if (gate.allowExit && gate.MatchesDestination(destination)) out.push_back(&gate);
        }
    }
}

// Finds the nearest open gate for the destination over all tracks, in both directions, with a
// penalty for gates that need the train to turn around. On equal scores the first one found stays,
// and within a track the gate ahead is tried first. Returns null if no gate matches.
TrackGate* LevelController::GetBestExitGateForPosition(const engine::Vector3& position, Heading heading,
                                                       const Destination& destination) const {
    float best = std::numeric_limits<float>::max();
    TrackGate* bestGate = nullptr;
    const Heading opposite = heading == Heading::Right ? Heading::Left : Heading::Right;
    for (Track* track : tracks()) {
        TrackGate& ahead = track->GetExitGate(heading);
        if (ahead.allowExit && ahead.MatchesDestination(destination)) {
            const engine::Vector3 d = track->GetExitPos(heading) - position;
            const float score = d.x * d.x + d.y * d.y + d.z * d.z;
            if (score < best) {
                best = score;
                bestGate = &ahead;
            }
        }
        TrackGate& behind = track->GetExitGate(opposite);
        if (behind.allowExit && behind.MatchesDestination(destination)) {
            // The penalty is a length, so it is added before squaring to stay comparable with the
            // squared scores ahead. If the cost were 3, a gate 8 behind scores 11 * 11 = 121 and
            // loses to one 10 ahead with 100; added to the square it would be 67 and win.
            const float distance =
                glm::length(track->GetExitPos(opposite) - position) + Train::TURNING_AROUND_COST;
            const float score = distance * distance;
            if (score < best) {
                best = score;
                bestGate = &behind;
            }
        }
    }
    return bestGate;
}

// Without a spawner the request is dropped, so it has no effect before Start has added one.
void LevelController::OverrideSpawning(std::shared_ptr<ControlledSpawnData> spawnData) {
    if (LevelSpawner* spawner = spawnController()) spawner->OverrideSpawning(std::move(spawnData));
}

bool LevelController::HasOverrideTrainsWaiting() const {
    const LevelSpawner* spawner = spawnController();
    return spawner && spawner->HasOverrideTrainsWaiting();
}

// Changes both the running configuration and the static one, so a later controller gets the same
// level. The static slot is served first with a copy, since the second call moves the pointer
// away. The world already built stays as it is; later lookups such as ActiveSpawnData use the new
// level.
void LevelController::OverrideLevelData(std::shared_ptr<const LevelData> level) {
    StaticLaunchConfiguration().OverrideLevelData(level);
    activeLaunchConfig.OverrideLevelData(std::move(level));
}

}  // namespace sy
