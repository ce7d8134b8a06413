/*
 * Puts a star on one of the train's carriages and decides whether it reaches the star-power bar or
 * is lost. AttachedToTrain creates the star and then listens; leaving on the target track or a
 * successful lollipop spin leads to CollectStar, while a wrong exit, an impatience warning, an
 * automatically prevented crash or too much standing time leads to DropStar. Both endings clear
 * starObject and remove the listeners, so a star is settled once. StarPowerController keeps the
 * counts.
 */
#include "round/stars/train_star.h"

#include <algorithm>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "round/assembly/round_context.h"
#include "round/feedback/signs/track_lollipop.h"
#include "round/stars/star_power_controller.h"
#include "round/stars/train_star_object.h"
#include "round/stars/train_stars_level_data.h"
#include "round/states/game_state_manager.h"
#include "track/track.h"
#include "trains/carriage/carriage.h"
#include "trains/component_base/train_component_types.h"
#include "trains/components/driving/train_engine.h"
#include "trains/control/train_controller.h"
#include "trains/crash/train_collision.h"
#include "trains/data/component_misc_data.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainStar);

namespace {

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

TrainController* ControllerOf(const Train& train) {
    return dynamic_cast<TrainController*>(train.controller());
}

}  // namespace

// Null while there is no host, and also for a host whose behaviour is not a Train.
Train* TrainStar::owner() const {
    return train() ? dynamic_cast<Train*>(&train()->trainBehaviour()) : nullptr;
}

bool TrainStar::HasStar() const {
    return starObject.IsAlive();
}

float TrainStar::TimeBeforeLostStar() const {
    // Without tuning the limit is the largest float, so standing still does not cost the star.
    return starLevelData ? starLevelData->stoppedTimeToLoseStar : std::numeric_limits<float>::max();
}

bool TrainStar::IsStarSpawningDisabled(const RoundContext* round, const ComponentTrainStar& data) {
    const StarSpawningRules* rules = round ? round->starSpawningRules() : nullptr;
    return rules && rules->IsStarSpawningDisabled(data);
}

void TrainStar::AttachedToTrain(ITrainHost& host, const std::shared_ptr<TrainComponentData>& data) {
    trainStarComponentData = std::dynamic_pointer_cast<const ComponentTrainStar>(data);
    if (!trainStarComponentData) {
        engine::Log::Error(
            "TrainStar: attached with data that is not a ComponentTrainStar; no star is placed");
        return;
    }
    if (IsStarSpawningDisabled(RoundContext::Of(host.trainBehaviour()), *trainStarComponentData)) {
        // Leaving here means no star, no attach event and no listeners for this train.
        RemoveFromTrain();
        return;
    }
    const GameState top = GameStateManager::StaticGetGameState();
    // Sets the flag TrainUpdate depends on before the focus listeners are in place.
    gameStateIsActive = top == GameState::Game || top == GameState::Game_Tutorial;
    totalTimeStopped_ = 0.0f;
    if (StarPowerController* controller = StarPowerController::instance())
        starLevelData = controller->starsLevelData;
    Train* train = dynamic_cast<Train*>(&host.trainBehaviour());
    if (train && !trainStarComponentData->starObject.empty()) SpawnStarObjectOnCarriage(*train);
    // The star is placed before the events go out, so their listeners can already ask HasStar.
    if (RoundContext* round = RoundContext::Of(host.trainBehaviour())) {
        round->stars().OnStarAttachedToTrain.Invoke(*this);
        round->statsFeeds().OnStarAttachedToTrain.Invoke();
    }
    AddListeners();
}

void TrainStar::SpawnStarObjectOnCarriage(Train& train) {
    const std::vector<Carriage*>& carriages = train.carriages();
    const int count = static_cast<int>(carriages.size());
    if (count < MINIMUM_CARRIAGES) return;
    const int which = trainStarComponentData->whichCarriage;
    // A negative choice draws from index 1 up, leaving out the first carriage; other values are
    // clamped. With 5 carriages, -1 draws 1 to 4, and 7 becomes 4.
    const int index = which < 0 ? engine::Random::Range(1, count) : std::clamp(which, 0, count - 1);
    Carriage* carriage = carriages[static_cast<std::size_t>(index)];
    if (!carriage) return;
    if (!carriage->gameObject().GetComponentsInChildren<TrainStarObject>(true).empty())
        engine::Log::Error("Whoa, that's not cool, carriage already has a star!");
    auto prefab = engine::Resources::Load<engine::Prefab>(trainStarComponentData->starObject);
    if (!prefab) {
        engine::Log::Error("TrainStar: no star template at '{0}' (starObject); the train carries none",
                           trainStarComponentData->starObject);
        return;
    }
    engine::GameObject& go = engine::Instantiate(*prefab);
    TrainStarObject* star = go.GetComponent<TrainStarObject>();
    // A template lacking the component still works, because one is added.
    if (!star) star = &go.AddComponent<TrainStarObject>();
    star->AttachToTrain(carriage->transform(), carriage->StarPosition());
    // Recorded only after attaching, so the early returns above record no star.
    starObject = star;
}

void TrainStar::AddListeners() {
    // The flag keeps a second call from subscribing again, which would run each handler twice per
    // event.
    if (listeningForCollection_) return;
    listeningForCollection_ = true;
    Train* train = owner();
    if (train && train->Locomotive())
        listeners_.Add(train->Locomotive()->OnCarriageBeginExiting.Subscribe(
            [this](Carriage&) { HandleOnCarriageExit(); }));
    if (TrainController* controller = train ? ControllerOf(*train) : nullptr)
        listeners_.Add(controller->OnImpatienceWarningChanged.Subscribe(
            [this](Train&, bool warning) { HandleOnImpatienceWarningChanged(warning); }));
    if (RoundContext* round = train ? RoundContext::Of(*train) : nullptr)
        listeners_.Add(round->signs().OnLollipopSpinSuccess.Subscribe(
            [this](TrackLollipop&, Train& t, Carriage&, bool) { HandleOnLollipopSpinSuccess(t); }));
    if (train)
        listeners_.Add(TrainsRound::Of(*train).crashes.OnCrashPreventedAutomatically.Subscribe(
            [this] { HandleOnCrashPreventedAutomatically(); }));
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventGainedFocus, this,
                                       &TrainStar::HandleGameFocusGained);
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventLostFocus, this,
                                       &TrainStar::HandleGameFocusLost);
}

void TrainStar::RemoveListeners() {
    if (!listeningForCollection_) return;
    listeningForCollection_ = false;
    // This can run inside a handler it removes, as when HandleOnCarriageExit collects the star, so
    // these events have to allow unsubscribing during a call.
    listeners_.Clear();
    GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventGainedFocus, this,
                                           &TrainStar::HandleGameFocusGained);
    GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventLostFocus, this,
                                           &TrainStar::HandleGameFocusLost);
}

void TrainStar::HandleOnCarriageExit() {
    const Train* train = owner();
    if (train && train->IsOnTargetTrack()) {
        // CollectStar checks for a star itself; DropStar does not, so its callers do.
        CollectStar();
    } else if (HasStar()) {
        DropStar();
    }
}

void TrainStar::HandleOnImpatienceWarningChanged(bool isWarning) {
    if (isWarning && HasStar()) DropStar();
}

void TrainStar::HandleOnLollipopSpinSuccess(Train& spun) {
    Train* train = owner();
    // The event comes from the round's signs, so spins by other trains are filtered out. Passing
    // this test also proves that train is not null, as it equals the address of a reference.
    if (&spun != train) return;
    CollectStar();
    // Applies whether or not the train still held a star.
    if (TrainEngine* engine = train->engine()) engine->DisallowStopping();
}

void TrainStar::HandleOnCrashPreventedAutomatically() {
    if (HasStar()) DropStar();
}

void TrainStar::TrainUpdate() {
    if (!HasStar() || !gameStateIsActive) return;
    Train* train = owner();
    if (!train) return;
    // Standing time does not count while the controller is handling input.
    if (const TrainController* controller = ControllerOf(*train); controller && controller->IsHandlingInput())
        return;
    const TrainEngine* engine = train->engine();
    if (!engine || engine->engineOn) return;
    // The time adds up over separate stops and is not cleared when the engine runs again: with a
    // limit of 5 seconds, stops of 3 and 2 seconds lose the star.
    totalTimeStopped_ += engine::Time::deltaTime();
    if (totalTimeStopped_ >= TimeBeforeLostStar()) DropStar();
}

void TrainStar::CollectStar() {
    if (!HasStar()) return;
    // The listeners go first, so nothing raised during the collection can make this component
    // settle the same star again.
    RemoveListeners();
    TrainStarObject* star = DetachAndReleaseStar();
    if (StarPowerController* controller = StarPowerController::instance()) controller->CollectStar(star);
}

void TrainStar::DropStar() {
    Train* train = owner();
    // The controller is told first, while HasStar can still be true; OnDroppedStar at the end
    // fires with the reference cleared and the listeners gone.
    if (StarPowerController* controller = StarPowerController::instance(); controller && train)
        controller->DroppedStar(*train);
    if (TrainStarObject* star = starObject.Get())
        star->DieAndGoAway(trainStarComponentData ? trainStarComponentData->starDieTime : 0.0f);
    starObject = nullptr;
    RemoveListeners();
    OnDroppedStar.Invoke();
}

TrainStarObject* TrainStar::DetachAndReleaseStar() {
    TrainStarObject* star = starObject.Get();
    // Off its carriage, the star no longer hangs on the train when the pointer is handed to the
    // controller.
    if (star) star->transform().SetParent(nullptr, true);
    starObject = nullptr;
    return star;
}

void TrainStar::CleanUp() {
    RemoveListeners();
    // Destroys the star without counting it as collected or lost, and without raising
    // OnDroppedStar.
    if (TrainStarObject* star = starObject.Get()) engine::DestroyImmediate(&star->gameObject());
    starObject = nullptr;
}

}  // namespace sy
