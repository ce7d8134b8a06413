/*
 * Takes over what a crashed train leaves behind and holds it until something clears it. CrashTrain
 * moves the carriages, cargo and star into waiting lists, applies the impact explosion, raises the
 * salvage event and, unless the crash ends the round, hands the same wreck to the cleaner. The
 * RemoveAll methods empty those lists in one go, while RemoveCarriageWaitingToBeCleared takes out
 * one carriage and pools it. Start has to choose the default explosion before the game-entered
 * handler can swap in the crash-mode one.
 */
#include "trains/crash/train_crash_manager.h"

#include <algorithm>

#include "core/utils/action_utils.h"
#include "core/utils/game_object_utils.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "track/connections/track_connection.h"
#include "track/connections/track_connection_ref.h"
#include "trains/carriage/carriage_pool.h"
#include "trains/components/crash/crash_feedback_services.h"
#include "trains/components/crash/realtime_crash_cleaner_link.h"
#include "trains/crash/crash_debris.h"
#include "trains/crash/crash_physics.h"
#include "trains/crash/train_collision_data.h"
#include "trains/crash/train_collision_round.h"
#include "trains/trains_round.h"

namespace sy {

void TrainCrashManager::Awake() {
    SingletonBehaviour::Awake();
    // Checked after the base Awake, so that a second manager which did not become the singleton
    // does not take over as crash handler.
    if (instance() == this) ITrainCrashHandler::SetCurrent(this);
}

void TrainCrashManager::OnDestroy() {
    // Only the registered handler clears the slot; destroying another manager leaves the current
    // one in place.
    if (ITrainCrashHandler::Current() == this) ITrainCrashHandler::SetCurrent(nullptr);
    // The subscribed lambda holds a bare this, so the subscription must not outlive the object.
    gameEntered_.Reset();
    SingletonBehaviour::OnDestroy();
}

void TrainCrashManager::Start() {
    impactExplosions = impactExplosionsDefault;
    if (ICrashRound* round = TrainsRound::CrashRoundOf(*this))
        gameEntered_ = round->OnGameEntered.Subscribe([this] { HandleGameEntered(); });
}

void TrainCrashManager::HandleGameEntered() {
    ICrashRound* round = TrainsRound::CrashRoundOf(*this);
    if (round && round->IsCrashObjectiveRound()) {
        if (engine::Behaviour* scoring = crashScoringSystem.Get()) scoring->SetEnabled(true);
        impactExplosions = impactExplosionsCrashMode;
    }
    // Raised for every kind of crash round, and only after scoring has been switched on, so a
    // listener that asks IsCrashScoringSystemActive gets the answer for this round.
    if (TrainsRound* trains = TrainsRound::FindOf(*this))
        ActionUtils::CallSafe(trains->crashes.OnCrashManagerInitialised, *this);
}

void TrainCrashManager::CrashTrain(Train& train, const std::vector<Carriage*>& carriages,
                                   const std::vector<TrackConnection*>& connections,
                                   const TrainCollisionData& data, bool gameEndingCrash,
                                   bool scoreAlreadyCounted) {
    ICrashRound* round = TrainsRound::CrashRoundOf(*this);
    engine::Object* star = round ? round->ReleaseStar(train) : nullptr;
    if (star) starsToBeCleared.emplace_back(star);
    // A train whose score was already counted is left out, otherwise DeliverUndeliveredTrains
    // would count it again.
    if (!scoreAlreadyCounted) ++crashedUndeliveredTrains;
    std::vector<Carriage::CargoLoad> crashCargo;
    std::vector<Carriage*> wreck;
    for (Carriage* c : carriages) {
        if (!c) continue;
        for (const Carriage::CargoLoad& load : c->CrashAllCargo()) {
            cargoWaitingToBeCleared.push_back(load);
            // Each load goes into two lists: the manager's, which gathers all crashes until
            // cleared, and this crash's own, which the event and the cleaner receive.
            crashCargo.push_back(load);
            // The cargo spills out of the carriage and flies on with the carriage's speed.
            if (auto* debris = dynamic_cast<ICrashDebris*>(load.piece.Get()))
                debris->EnterCrashPhysics(c->velocity);
        }
        c->transform().SetParent(nullptr);
        c->SetTrain(nullptr);
        wreck.push_back(c);
    }
    carriagesWaitingToBeCleaned.insert(carriagesWaitingToBeCleaned.end(), wreck.begin(), wreck.end());

    // The connections may be destroyed by something else during the delay, so the callback keeps
    // references and tests each one instead of holding raw pointers. It captures the list by copy
    // because this local is gone by then.
    std::vector<TrackConnectionRef> used(connections.begin(), connections.end());
    GameObjectUtils::ExecuteAfterGameTimeDelay(*this, delayBeforeDespawningConnections, [used] {
        for (const auto& c : used)
            if (c.IsAlive()) c.Get()->Destroy();
    });

    // Comes after the loop, so the explosion gets only non-null carriages that are already
    // detached and emptied of cargo.
    if (impactExplosions) impactExplosions->CrashCarriages(wreck, data);
    if (TrainsRound* trains = TrainsRound::FindOf(*this))
        ActionUtils::CallSafe(trains->crashes.OnNewCarriagesWaitingToBeSalvaged, wreck, crashCargo, star);
    // A round-ending crash stops here: its wreck has been announced and stays in the waiting
    // lists, but no cleaner is given it.
    if (gameEndingCrash) return;
    // The cleaner is installed on demand. Without tuning data none is installed, which is why the
    // pointer is tested again below; the wreck then simply stays in the waiting lists.
    if (!crashCleaner_ && realtimeCrashCleaning)
        TrainCrashRealtimeCleanerLink::Install(*this, realtimeCrashCleaning);
    if (crashCleaner_) crashCleaner_->HandleCrashedCarriages(wreck, crashCargo, star);
}

std::vector<Carriage*> TrainCrashManager::WreckCarriages() const {
    std::vector<Carriage*> out;
    for (const engine::Ref<Carriage>& c : carriagesWaitingToBeCleaned)
        if (Carriage* live = c.Get()) out.push_back(live);
    return out;
}

std::vector<Carriage*> TrainCrashManager::RemoveAllCrashedCarsToBeCleaned() {
    // Copied before the clear, and through WreckCarriages, so carriages destroyed in the meantime
    // are dropped from the result.
    std::vector<Carriage*> out = WreckCarriages();
    carriagesWaitingToBeCleaned.clear();
    return out;
}

std::vector<Carriage::CargoLoad> TrainCrashManager::RemoveAllCargoToBeCleared() {
    return std::exchange(cargoWaitingToBeCleared, {});
}

std::vector<engine::Ref<engine::Object>> TrainCrashManager::RemoveAllStarsToBeCleared() {
    return std::exchange(starsToBeCleared, {});
}

int TrainCrashManager::ClearUndeliveredTrains() {
    return std::exchange(crashedUndeliveredTrains, 0);
}

int TrainCrashManager::DeliverUndeliveredTrains() {
    // The counter is zeroed as it is read: after three uncounted crashes the first call credits 3
    // and a second call credits 0.
    const int count = ClearUndeliveredTrains();
    if (ICrashRound* round = TrainsRound::CrashRoundOf(*this)) round->CountTrainsAsDelivered(count);
    return count;
}

void TrainCrashManager::RemoveCarriageWaitingToBeCleared(Carriage& carriage) {
    auto it = std::find(carriagesWaitingToBeCleaned.begin(), carriagesWaitingToBeCleaned.end(), &carriage);
    // A carriage no longer on the list is ignored, so handing it back twice neither reports it
    // twice nor returns it to the pool twice.
    if (it == carriagesWaitingToBeCleaned.end()) return;
    carriagesWaitingToBeCleaned.erase(it);
    // The animated float-away comes with the cleaner; until then the carriage goes straight back, popped
    // as the cleaner would report it.
    ReportCarriagePopped(carriage.transform());
    CarriageSpawnPoolManager::Return(carriage);
}

void TrainCrashManager::ReportCarriagePopped(engine::Transform& carriage) {
    if (ICrashFeedbackServices* services = TrainsRound::CrashFeedbackOf(*this))
        services->OnCarriagePopped.Invoke(carriage);
}

bool TrainCrashManager::IsCrashScoringSystemActive() const {
    // An unset or destroyed component counts as inactive.
    const engine::Behaviour* scoring = crashScoringSystem.Get();
    return scoring && scoring->isActiveAndEnabled();
}

}  // namespace sy
