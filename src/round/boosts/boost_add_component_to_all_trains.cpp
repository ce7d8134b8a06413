/*
 * Runs a timed boost over the level's trains. Activation stamps the round time, boosts the trains
 * already there, scales the pace, subscribes to later spawns and the level's end, and schedules
 * its own end on the game timer. ActivateOnTrain is the shared path for present and arriving
 * trains. The timer, the level's end or an outside call all finish through DeactivateBoost, which
 * leads to DoOnBoostDeactivated, where the subscriptions, pace and trains are wound back.
 */
#include "round/boosts/boost_add_component_to_all_trains.h"

#include "core/utils/game_object_utils.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/ref.h"
#include "round/assembly/round_context.h"
#include "round/level/game_timer.h"
#include "round/level/level_controller.h"
#include "round/spawning/game_pace.h"
#include "trains/component_base/component_data_types.h"
#include "trains/component_base/train_component_data.h"
#include "trains/components/driving/train_disallow_cargo_collection_when_boosted.h"
#include "trains/components/driving/train_engine.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_DATA_ASSET(Boost_AddComponentToAllTrains);

namespace {

// Without a timer the clock stands at 0, so no time seems to pass and a train spawned late gets
// the full boostTime.
float RoundTimeNow() {
    const GameTimer* timer = GameTimer::instance();
    return timer ? timer->time() : 0.0f;
}

}  // namespace

void Boost_AddComponentToAllTrains::Read(const engine::FieldReader& r) {
    IngameBoost::Read(r);
    // Each entry is the resource path of a train component data asset or an inline record.
    trainComponents = TrainComponentDataTypes::ReadList(r, "trainComponents");
    r.Read("boostTime", boostTime);
    r.Read("increaseGamePace", increaseGamePace);
    r.Read("gamePaceIncrease", gamePaceIncrease);
    r.Read("increaseTrainSpeed", increaseTrainSpeed);
    r.Read("trainSpeedIncrease", trainSpeedIncrease);
    r.Read("addToNewTrainsWhileActive", addToNewTrainsWhileActive);
    r.Read("removeFromTrainsOnBoostEnded", removeFromTrainsOnBoostEnded);
}

// Meaningful only while the boost runs: otherwise timeOfActivation is the lowest float, the result
// is enormous and timeRemaining() is far below zero.
float Boost_AddComponentToAllTrains::timeSinceActivation() const {
    return RoundTimeNow() - timeOfActivation;
}

void Boost_AddComponentToAllTrains::DoOnBoostActivated() {
    timeOfActivation = RoundTimeNow();
    LevelController* level = LevelController::instance();
    if (level) {
        // A copy: a component given to a train may change the list.
        const std::vector<Train*> trains = level->trains();
        for (Train* train : trains)
            if (train) ActivateOnTrain(*train, boostTime);
    }
    if (increaseGamePace) GamePace::Scale(Key(), gamePaceIncrease);
    // The trains still to come are the level's round's (there are none without a level).
    if (level)
        spawned_ = TrainsRound::Of(*level).trains.OnTrainSpawned.Subscribe(
            [this](Train& t) { HandleOnTrainSpawned(t); });
    if (level)
        levelEnded_ = level->OnLevelEnded.Subscribe([this](EndGameReason r) { HandleOnLevelEnded(r); });
    // Comes after the loop over the trains, so the round hears OnTrainBoosted for those present
    // before OnBoostActivated.
    IngameBoost::DoOnBoostActivated();
    // On the timer's object, in round time: pauses stop the boost's clock too. An earlier end leaves the
    // schedule in place; ending an inactive boost does nothing.
    if (GameTimer* timer = GameTimer::instance()) {
        GameObjectUtils::ExecuteAfterGameTimeDelay(*timer, boostTime, [this] { DeactivateBoost(); });
    } else {
        engine::Log::Warning("{0}: no game timer in the round, so the boost lasts until the round ends",
                             Key());
    }
}

void Boost_AddComponentToAllTrains::ActivateOnTrain(Train& train, float time) {
    TrainEngine* engine = train.engine();
    const std::string key = Key();
    // When components stay after the boost, a speed multiplier under this key shows the train was
    // treated before, so a repeat use does not give them again. That mark exists only when
    // increaseTrainSpeed is on.
    if (!removeFromTrainsOnBoostEnded && engine && engine->ContainsSpeedMultiplier(key)) return;
    if (increaseTrainSpeed && engine) engine->AddOrUpdateSpeedMultiplier(key, trainSpeedIncrease);
    for (const std::shared_ptr<TrainComponentData>& data : trainComponents) {
        if (time > 0.0f && removeFromTrainsOnBoostEnded) {
            train.AddTimedTrainComponent(data, time);
        } else {
            train.AddTrainComponent(data);
        }
    }
    train.AddBoost(boostId);
    if (RoundContext* round = RoundContext::Of(train))
        round->boostEvents().OnTrainBoosted.Invoke(train, *this);
    // Trains that may not collect cargo while boosted hear it on their own event.
    if (TrainsRound* trains = TrainsRound::FindOf(train)) trains->parts.OnTrainBoosted.Invoke(train);
}

void Boost_AddComponentToAllTrains::HandleOnTrainSpawned(Train& train) {
    if (!isBoostActive || !addToNewTrainsWhileActive) return;
    // The train gets only what is left of the boost: with boostTime 5 and a spawn 2 seconds after
    // activation, its timed components last 3 seconds.
    ActivateOnTrain(train, boostTime - timeSinceActivation());
    if (RoundContext* round = RoundContext::Of(train))
        round->boostEvents().OnTrainSpawnedWithBoostActive.Invoke(train, *this);
}

void Boost_AddComponentToAllTrains::HandleOnLevelEnded(EndGameReason) {
    DeactivateBoost();
}

void Boost_AddComponentToAllTrains::DoOnBoostDeactivated() {
    // Dropped first, so a train spawning during the wind-down is not boosted.
    spawned_.Reset();
    levelEnded_.Reset();
    if (increaseGamePace) GamePace::Unscale(Key());
    if (LevelController* level = LevelController::instance()) {
        const std::vector<Train*> trains = level->trains();
        const std::string key = Key();
        for (Train* train : trains) {
            if (!train) continue;
            TrainEngine* engine = train->engine();
            if (increaseTrainSpeed && removeFromTrainsOnBoostEnded && engine &&
                engine->ContainsSpeedMultiplier(key))
                engine->RemoveSpeedMultiplier(key);
            if (removeFromTrainsOnBoostEnded && train->IsBoostActive(boostId)) train->RemoveBoost(boostId);
            // Raised for each train in the level, boosted or not and whatever
            // removeFromTrainsOnBoostEnded says, so a listener has to cope with trains it does not
            // know. BoostManager ignores those missing from its list.
            if (RoundContext* round = RoundContext::Of(*train))
                round->boostEvents().OnTrainEndedBoost.Invoke(*train, *this);
            if (TrainsRound* trains = TrainsRound::FindOf(*train))
                trains->parts.OnTrainEndedBoost.Invoke(*train);
        }
    }
    // Reset after the trains' events, so their listeners can still read timeSinceActivation() and
    // timeRemaining().
    timeOfActivation = std::numeric_limits<float>::lowest();
    // Follows the trains' own events, so BoostManager has already handled those when
    // OnBoostDeactivated reaches it.
    IngameBoost::DoOnBoostDeactivated();
}

}  // namespace sy
