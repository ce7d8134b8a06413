/*
 * Turns the round's paced time into trains on the level's tracks. Initialise supplies the level,
 * spawn data, pacing and train kinds, and until it has run the update returns at once. From then
 * on an update takes one of two routes to a new train: an active scripted spawner names the track
 * and time, or the pacing says how many trains are due and SpawnTrain looks for a gate. Both
 * routes end in AddTrain and report the built train to the pacing, so its picture of the round
 * covers scripted trains too. Spawns that found no place are carried over in waitingSpawns_.
 */
#include "round/spawning/spawn_controller.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_services.h"
#include "round/assembly/round_tutorials.h"
#include "round/level/game_timer.h"
#include "round/level/level_data.h"
#include "round/spawning/block_opposing_spawns.h"
#include "round/spawning/game_pace.h"
#include "round/spawning/modify_train_spawning_data.h"
#include "round/spawning/spawn_controller_level.h"
#include "round/spawning/spawn_data.h"
#include "round/spawning/spawn_system.h"
#include "round/states/game_state_manager.h"
#include "round/states/state_game_tutorial.h"
#include "track/gates/track_gate.h"
#include "track/track.h"
#include "trains/train_definition.h"
#include "trains/trains_round.h"

namespace sy {

namespace {

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

// Start and LeaveEvents both walk this list, so a state added here is subscribed and unsubscribed
// alike.
constexpr GameState UPDATE_STATES[] = {GameState::Game, GameState::Game_Tutorial};

}  // namespace

// Worked out at the call, not stored, so a train that asks again later gets the speed for the
// difficulty of that moment.
float SpawnDataTrainSettings::speedMultiplier() const {
    return data_->speedMultiplier();
}

// Defined here because the header only forward-declares BlockOpposingSpawns, and destroying the
// unique_ptr to it needs the full type.
SpawnController::SpawnController() = default;
SpawnController::~SpawnController() = default;

void SpawnController::Start() {
    for (GameState s : UPDATE_STATES)
        GameStateManager::SubscribeToEvent(s, EventToSubscribe::EventUpdate, this,
                                           &SpawnController::OnGameUpdate);
    // Lets LeaveEvents skip the state events when Start never ran or they were already left.
    subscribed_ = true;
    events_ += TrainsRound::Of(*this).trains.OnTrainFinishedExiting.Subscribe(
        [this](Train& t) { HandleTrainFinishedExiting(t); });
    pumpMaxTrains = false;
}

// The subscriptions go first, so no update or train exit reaches the controller while its parts
// are taken down.
void SpawnController::OnDestroy() {
    LeaveEvents();
    if (blocker_) blocker_->Cleanup();
    blocker_.reset();
    // Trains that outlive the controller stop reading its spawn data.
    for (Train* t : engine::FindObjectsOfType<Train>(true)) {
        // The settings die with the controller, so a train still pointing at them would be left
        // with a dangling pointer. The whole list is compared because a train from an earlier
        // round points at an older entry than the last.
        for (const auto& s : trainSettings_)
            if (t->spawnData == s.get()) t->spawnData = nullptr;
    }
}

void SpawnController::LeaveEvents() {
    if (subscribed_) {
        for (GameState s : UPDATE_STATES)
            GameStateManager::UnsubscribeFromEvent(s, EventToSubscribe::EventUpdate, this,
                                                   &SpawnController::OnGameUpdate);
        subscribed_ = false;
    }
    events_.Clear();
    tutorialFinished_.Reset();
}

// May run again for a further round. spawnData_ must be set before ChooseScriptedSpawner and
// before the pacing is made, as both read it.
void SpawnController::Initialise(SpawnControllerLevel& level, std::shared_ptr<SpawnData> spawnData) {
    level_ = &level;
    if (!spawnData) {
        engine::Log::Error("SpawnController initialised without spawn data; the defaults are used");
        spawnData = std::make_shared<SpawnData>();
    }
    spawnData_ = std::move(spawnData);
    pacing_ = std::make_unique<SpawnPacing>(spawnData_);
    // Appended, not replaced: AddTrain gives new trains the last entry, while older trains keep
    // theirs.
    trainSettings_.push_back(std::make_unique<SpawnDataTrainSettings>(spawnData_));
    waitingSpawns_ = 0;

    if (blocker_) blocker_->Cleanup();
    blocker_.reset();
    if (spawnData_->blockOpposingSpawns)
        blocker_ = std::make_unique<BlockOpposingSpawns>(TrainsRound::Of(*this).trains);

    // Drops a wait left from an earlier Initialise, which would otherwise start a second scripted
    // list.
    tutorialFinished_.Reset();
    RoundTutorials* tutorials = level.tutorials();
    if (tutorials && tutorials->IsTutorialQueued()) {
        tutorialFinished_ = tutorials->OnTutorialFinished.Subscribe([this](const std::string&) {
            // Ends the wait at the first finish, so a later tutorial does not pick another list.
            tutorialFinished_.Reset();
            ChooseScriptedSpawner();
        });
    } else {
        ChooseScriptedSpawner();
    }
    BuildTrainSelector();
}

// With no lists, or when the drawn one is null, no spawner is made and the pacing does the
// spawning. The index relies on the upper bound of the draw being excluded: three lists must give
// 0, 1 or 2.
void SpawnController::ChooseScriptedSpawner() {
    const auto& lists = spawnData_->overrideSpawning;
    if (lists.empty()) return;
    const auto& chosen =
        lists[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lists.size())))];
    if (!chosen) {
        engine::Log::Error(
            "SpawnController: a scripted spawn list of the spawn data is missing; paced spawning");
        return;
    }
    OverrideSpawning(*chosen);
}

void SpawnController::OverrideSpawning(const ControlledSpawnData& controlledSpawn) {
    // A caller may start a scripted list before Initialise has run; default spawn data then stands
    // in.
    const SpawnData active = spawnData_ ? *spawnData_ : SpawnData();
    overrideSpawner_ =
        std::make_unique<ControlledSpawnData::ControlledSpawner>(controlledSpawn.CreateSpawner(active));
    overrideName_ = controlledSpawn.name;
}

bool SpawnController::HasOverrideTrainsWaiting() const {
    return overrideSpawner_ && !overrideSpawner_->HasSpawnedAllTrains();
}

void SpawnController::HandleBoostActivated(bool fillMaxTrains) {
    if (fillMaxTrains) pumpMaxTrains = true;
}

void SpawnController::BuildTrainSelector() {
    trainSelector_ = TrainSelector();
    const LevelData* data = level_ ? level_->levelData() : nullptr;
    if (!data) {
        engine::Log::Error("SpawnController: the round has no level data, so no train kinds to spawn");
        return;
    }
    std::vector<LevelData::TrainSpawning> remaining = data->defaultTrains;
    int keep = static_cast<int>(remaining.size());
    const std::vector<ModifyTrainSpawningData*> modifiers =
        engine::FindObjectsOfType<ModifyTrainSpawningData>();
    // A single modifier limits the kinds; with none or several of them the full list stays. With
    // five default trains, a limit of 3 keeps 3, a limit of 0 is raised to 1, and a limit of 9 is
    // cut to 5.
    if (modifiers.size() == 1) keep = std::min(keep, std::max(modifiers.front()->trainTypesToKeep, 1));
    for (int k = 0; k < keep; ++k) {
        // Drawing without putting back gives distinct entries. The draws are made even when the
        // full list is kept, so changing this loop shifts the random numbers that later spawns of
        // a seeded round receive.
        const int i = engine::Random::Range(0, static_cast<int>(remaining.size()));
        const LevelData::TrainSpawning entry = remaining[static_cast<std::size_t>(i)];
        remaining.erase(remaining.begin() + i);
        auto definition =
            entry.trainType.empty() ? nullptr : engine::Resources::Load<TrainDefinition>(entry.trainType);
        if (!definition) {
            engine::Log::Error(
                "SpawnController: default train '{0}' of {1} could not be loaded; it does not spawn",
                entry.trainType, data->name);
            // The failed entry has used up one of the kept places; no other kind is drawn for it.
            continue;
        }
        trainSelector_.Add(definition, entry.spawnFrequency);
    }
    // The kinds not kept would go in with no copies, which changes nothing; they are left out.
    if (trainSelector_.Count() == 0)
        engine::Log::Error("SpawnController: level {0} has no default train with a positive spawn frequency",
                           data->name);
}

std::shared_ptr<const TrainDefinition> SpawnController::NextDefinition() {
    if (trainSelector_.Count() == 0) return nullptr;
    return trainSelector_.Next();
}

// Time ends spawning only in a round that is not endless: with a cutoff of 10, it stops once 10
// seconds or fewer remain. The goal is asked in endless rounds as well, and also when there is no
// timer.
bool SpawnController::HasRoundSpawningEnded() const {
    if (const GameTimer* timer = GameTimer::instance()) {
        if (!timer->isEndlessRound() &&
            (timer->dayOver() || timer->levelTimeRemaining() <= spawnData_->levelTimeToCutoffSpawning))
            return true;
    }
    const RoundContext* round = RoundContext::Of(*this);
    const SpawnControllerGoal* goal = round ? round->spawnGoal() : nullptr;
    return goal && goal->IsGoalMet();
}

void SpawnController::OnGameUpdate() {
    if (!pacing_ || !level_) return;
    const float dt = GamePace::deltaTime();
    if (HasRoundSpawningEnded()) {
        // The pacing still gets the elapsed time here, though nothing may spawn.
        pacing_->UpdateTimeWithoutSpawn(dt);
        return;
    }
    // Must come before the tutorial check: a tutorial step's scripted list has to run while the
    // tutorial holds back the paced spawns.
    if (overrideSpawner_) {
        RunScriptedSpawns(dt);
        return;
    }
    if (StateGameTutorial::IsTutorialRunning()) return;
    const RoundContext* round = RoundContext::Of(*this);
    if (const RoundCrashLives* lives = round ? round->crashLives() : nullptr;
        lives && lives->HasExceededAllowedCrashes())
        return;

    int count = 0;
    // A filling boost skips the gaps and takes the free slots directly. Otherwise the spawns still
    // waiting join the newly due ones, capped by the free slots: 2 waiting and 1 due with 2 slots
    // free gives 2.
    if (pumpMaxTrains) {
        count = pacing_->GetSpawnSetToFillMaxTrains();
    } else {
        count = waitingSpawns_ + pacing_->UpdateAndGetSpawnSet(dt).numToSpawn;
        count = std::min(count, pacing_->GetSpawnSetToFillMaxTrains());
    }
    // Failures become the next frame's waiting spawns, up to the slots left: 2 failures with 1
    // slot free leave 1 waiting. The inner max keeps the upper bound from falling below 0, which
    // std::clamp does not allow. During a boost nothing is carried over, as the count is taken
    // afresh each frame.
    int failed = 0;
    for (int i = 0; i < count; ++i)
        if (!SpawnTrain()) ++failed;
    // A due spawn that found no free gate is not lost: it waits for a gate, as long as its slot stays free.
    waitingSpawns_ =
        pumpMaxTrains ? 0 : std::clamp(failed, 0, std::max(0, pacing_->GetSpawnSetToFillMaxTrains()));
}

bool SpawnController::SpawnTrain() {
    // Kept lists: a due spawn waiting for a free gate tries again every frame.
    std::vector<Track*>& tracks = tracksScratch_;
    level_->GetTracks(tracks);
    SpawnSystem& system = spawnPoints_;
    system.Clear();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Track* t = tracks[i];
        if (!t) continue;
        // Null tracks are skipped but keep their place in the numbering, so startTrack can index
        // the same vector below.
        const int index = static_cast<int>(i);
        // A train heading right comes in at the left side, hence the left spawn point for the
        // right heading.
        if (t->GetEntranceGate(Heading::Right).Available())
            system.AddLeftSpawnPoint(SpawnPoint(index, Heading::Right));
        if (t->GetEntranceGate(Heading::Left).Available())
            system.AddRightSpawnPoint(SpawnPoint(index, Heading::Left));
    }
    if (!system.CanSpawn()) return false;
    const SpawnPoint point = system.GetSpawnPoint(0);
    Track* track = tracks[static_cast<std::size_t>(point.startTrack)];
    // One gate is tried per call. If it has no destination to give, the spawn fails and is left
    // for a later try.
    const std::optional<Destination> destination =
        track->GetEntranceGate(point.heading).GetRandomDestination();
    if (!destination) return false;
    // The kind is drawn last, so a try that fails for want of a gate or destination takes nothing
    // from the bag.
    std::shared_ptr<const TrainDefinition> definition = NextDefinition();
    if (!definition) return false;
    Train* train = AddTrain(std::move(definition), track, point.heading, *destination,
                            spawnData_->warningTimeMultiplier());
    if (train) pacing_->TrainSpawnedForced(*train);
    return train != nullptr;
}

void SpawnController::RunScriptedSpawns(float dt) {
    std::vector<Track*>& tracks = tracksScratch_;
    level_->GetTracks(tracks);
    for (const ControlledSpawnDataPoint& point : overrideSpawner_->UpdateAndGetSpawns(dt)) {
        // Tracks are matched by their object's exact name, and a point whose name matches none is
        // skipped.
        auto found = std::find_if(tracks.begin(), tracks.end(),
                                  [&](Track* t) { return t && t->gameObject().name == point.trackName; });
        if (found == tracks.end()) {
            engine::Log::Warning("Override Spawning has incorrect track names!");
            continue;
        }
        Track* track = *found;
        Heading heading = OptHeadingUtils::GetHeadingOrRandom(point.heading);
        // Scripted points test allowEntrances, not Available() as paced spawns do. A point on a
        // closed gate is turned to the opposite heading on the same track.
        if (!track->GetEntranceGate(heading).allowEntrances) {
            engine::Log::Warning(
                "override spawn controller [{0}] picked a spawn on a gate that doesnt allow entrances. [{1}]",
                overrideName_, point.ToString());
            heading = HeadingUtils::Opposite(heading);
        }
        const float warning = spawnData_->warningTimeMultiplier();
        std::shared_ptr<const TrainDefinition> definition;
        if (point.HasSpecificTrain()) {
            definition = point.trainToSpawn<TrainDefinition>();
            if (!definition)
                engine::Log::Error(
                    "SpawnController: scripted train '{0}' could not be loaded; the usual kind spawns",
                    point.useSpecificTrain);
        }
        // Reached with null when the point names no train or its train failed to load; the bag
        // then supplies the kind.
        if (!definition) definition = NextDefinition();
        if (!definition) continue;
        if (Train* train = AddTrain(std::move(definition), track, heading, point.destination, warning))
            pacing_->TrainSpawnedForced(*train);
    }
    // Dropping the finished spawner hands the next update back to the pacing.
    if (overrideSpawner_ && overrideSpawner_->HasSpawnedAllTrains()) overrideSpawner_.reset();
}

Train* SpawnController::AddTrain(std::shared_ptr<const TrainDefinition> definition, Track* track,
                                 Heading heading, const Destination& destination,
                                 float warningTimeMultiplier) {
    Train& train = Train::BuildTrain(std::move(definition), destination, level_->trainContainer());
    // The train must be initialised before TakeTrain, which expects one that is built and started.
    train.Initialise(track, heading, trainSettings_.back().get(), warningTimeMultiplier);
    level_->TakeTrain(train);
    return &train;
}

void SpawnController::HandleTrainFinishedExiting(Train& train) {
    // While a scripted spawner is active, exits are not passed to the pacing.
    if (overrideSpawner_ || !pacing_) return;
    pacing_->TrainExited(train.IsOnTargetTrack());
}

}  // namespace sy
