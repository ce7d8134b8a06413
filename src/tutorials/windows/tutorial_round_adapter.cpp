/*
 * Answers a tutorial's questions about the running round and passes its wishes on to the level,
 * the trains' controllers, the signs and the counters. The level and the counters are held as
 * references that may come back null, so they are looked up again whenever a call needs them, and
 * queries that need the level fall back to null, zero, false or an empty list. The subscriptions
 * cut the round's events down to the small callbacks a step takes. A wreck sweep first takes
 * carriages and cargo out of the crash manager, then animates them away.
 */
#include "tutorials/windows/tutorial_round_adapter.h"

#include "engine/object/world.h"
#include "engine/routine/routine.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo_delivery_manager.h"
#include "round/cargo/cargo_spawn_pool.h"
#include "round/cargo/train_cargo.h"
#include "round/feedback/signs/track_lollipop.h"
#include "round/feedback/signs/track_lollipop_pulse_handler.h"
#include "round/input/level_game_input.h"
#include "round/level/level_controller.h"
#include "round/scoring/game_scoring_system.h"
#include "round/scoring/level_stats.h"
#include "round/stars/star_power_controller.h"
#include "track/gates/track_gate.h"
#include "track/track.h"
#include "trains/control/train_controller.h"
#include "trains/crash/train_crash_manager.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

RoundContext* TutorialRoundAdapter::roundContext() const {
    const LevelController* level = level_.Get();
    return level ? RoundContext::Of(*level) : nullptr;
}

bool TutorialRoundAdapter::HasOverrideTrainsWaiting() const {
    const LevelController* level = level_.Get();
    return level && level->HasOverrideTrainsWaiting();
}

int TutorialRoundAdapter::TrainsInPlay() const {
    const LevelController* level = level_.Get();
    return level ? level->trainCount() : 0;
}

// Trains whose alive flag is off are left out, so the list can be shorter than the level's own.
// The pointers are the level's: use them at once rather than keep them.
std::vector<Train*> TutorialRoundAdapter::Trains() const {
    std::vector<Train*> out;
    if (const LevelController* level = level_.Get())
        for (Train* t : level->trains())
            if (t->alive) out.push_back(t);
    return out;
}

TrackGate* TutorialRoundAdapter::BestExitFor(const Train& train) const {
    // The exit the train itself reports wins, and needs no level. Only when it has none does the
    // level choose one from the train's position, heading and destination; without a level the
    // answer is then null.
    if (TrackGate* best = train.GetBestTargetExit()) return best;
    const LevelController* level = level_.Get();
    if (!level) return nullptr;
    return level->GetBestExitGateForPosition(train.GetPosition(), train.CurrentTrackPosition().heading,
                                             train.destination());
}

void TutorialRoundAdapter::SetTutorialHold(Train& train, bool held) {
    // The hold exists only on TrainController: a train with another kind of controller, or with
    // none, fails the cast and is left as it is. Dragging and finalising a connection follow the
    // same rule.
    auto* controller = dynamic_cast<TrainController*>(train.controller());
    if (!controller) return;
    if (held) {
        controller->BeginForceTutorialHold();
    } else {
        controller->EndForceTutorialHold();
    }
}

void TutorialRoundAdapter::DragConnectionToward(Train& train, engine::Vector3 position) {
    if (auto* controller = dynamic_cast<TrainController*>(train.controller()))
        controller->UpdateTrack(&train, position);
}

// The train serves only to find the controller. FinalizeConnection takes no argument, so the
// controller itself must know which connection is being closed.
void TutorialRoundAdapter::FinaliseConnection(Train& train) {
    if (auto* controller = dynamic_cast<TrainController*>(train.controller()))
        controller->FinalizeConnection();
}

bool TutorialRoundAdapter::IsTrainHeld(const Train& train) const {
    const auto* controller = dynamic_cast<const TrainController*>(train.controller());
    return controller && controller->isBeingHeld();
}

TrainEvents* TutorialRoundAdapter::RoundTrains() const {
    LevelController* level = level_.Get();
    return level ? &TrainsRound::Of(*level).trains : nullptr;
}

engine::Subscription TutorialRoundAdapter::SubscribeTrainExited(std::function<void(bool onTarget)> h) {
    TrainEvents* trains = RoundTrains();
    // Without a level the caller gets an empty subscription and the handler is never called, so a
    // step waiting on it is not woken from here.
    if (!trains) return {};
    return trains->OnTrainFinishedExiting.Subscribe([h = std::move(h)](Train& train) {
        const TrackGate* gate = train.GetExitGate();
        // All three must hold for an exit on target: the train has an exit gate, the gate allows
        // exits and it matches the train's destination. A matching gate with allowExit off
        // therefore reports false.
        h(gate && gate->allowExit && gate->MatchesDestination(train.destination()));
    });
}

engine::Subscription TutorialRoundAdapter::SubscribeTrainCrashed(std::function<void()> h) {
    TrainEvents* trains = RoundTrains();
    if (!trains) return {};
    return trains->OnTrainCrashed.Subscribe([h = std::move(h)](Train&, const TrainCollisionData&) { h(); });
}

engine::Subscription TutorialRoundAdapter::SubscribeConnectionLaid(std::function<void()> h) {
    TrainEvents* trains = RoundTrains();
    if (!trains) return {};
    return trains->OnFinalizedTrackConnection.Subscribe(
        [h = std::move(h)](Train&, TrackConnection&) { h(); });
}

engine::Subscription TutorialRoundAdapter::SubscribeUnhandledTouch(std::function<void()> h) {
    // Touches come from the input in results_, not from the level, so this can work or be empty
    // independently of the train subscriptions.
    LevelGameInput* input = results_.input.Get();
    return input ? input->OnUnhandledTouchBegin.Subscribe(std::move(h)) : engine::Subscription{};
}

void TutorialRoundAdapter::SetSignPulse(bool on) {
    // The level's signs sit under their pulse handler (one for the level).
    for (TrackLollipopPulseHandler* handler : engine::FindObjectsOfType<TrackLollipopPulseHandler>(true)) {
        if (on) {
            handler->EnableLollipopPulse();
        } else {
            handler->DisableLollipopPulse();
        }
    }
}

void TutorialRoundAdapter::PulseSignsOnce(float delay, const std::string& destination, int entranceHeading) {
    // The destination is built once and every sign found gets the same call. The heading is cast
    // unchecked, so the caller must pass the number of a real Heading value.
    const Destination d(destination);
    for (TrackLollipop* sign : engine::FindObjectsOfType<TrackLollipop>())
        sign->OnTriggerSingleLollipopPulse(delay, d, static_cast<Heading>(entranceHeading));
}

void TutorialRoundAdapter::ResetResults(bool score, bool stars, bool cargo) {
    if (score)
        if (GameScoringSystem* scoring = results_.scoring.Get()) scoring->Reset();
    // Stars are kept in two places, the count in the level's stats and the star power's own state.
    // Either may be absent, so each is reset on its own.
    if (stars) {
        if (LevelStats* stats = results_.stats.Get()) stats->ResetStars();
        if (StarPowerController* power = results_.stars.Get()) power->Reset();
    }
    if (cargo) {
        if (LevelStats* stats = results_.stats.Get()) stats->ResetCargo();
        CargoDeliveryManager::Reset(roundContext());
    }
}

void TutorialRoundAdapter::ResetDifficulty() {
    if (LevelStats* stats = results_.stats.Get()) stats->ResetDifficulty();
}

engine::Subscription TutorialRoundAdapter::SubscribeTrainSpawned(std::function<void(Train&)> h) {
    TrainEvents* trains = RoundTrains();
    if (!trains) return {};
    return trains->OnTrainSpawned.Subscribe(std::move(h));
}

engine::Subscription TutorialRoundAdapter::SubscribeNewWreck(std::function<void()> h) {
    // The wrecks of the level's round; none once the level (and so its round) is gone.
    LevelController* level = level_.Get();
    if (!level) return {};
    return TrainsRound::Of(*level).crashes.OnNewCarriagesWaitingToBeSalvaged.Subscribe(
        [h = std::move(h)](const std::vector<Carriage*>&, const std::vector<Carriage::CargoLoad>&,
                           engine::Object*) { h(); });
}

void TutorialRoundAdapter::SweepWreck(const TutorialWreckSweep& sweep) {
    // The sweep works on the crash manager from results_, while SubscribeNewWreck listens to the
    // crashes of the level's round.
    TrainCrashManager* crashes = results_.crashes.Get();
    if (!crashes) return;
    // Both durations are set before either routine is made, as the carriage and cargo clean-ups
    // share this one cleaner.
    cleaner_.carFloatDuration = sweep.carFloatDuration;
    cleaner_.carFlyDuration = sweep.carFlyDuration;
    if (sweep.cleanCarriages) {
        std::vector<Carriage*> carriages = crashes->RemoveAllCrashedCarsToBeCleaned();
        // The stars go with the wreck uncounted: a guided round earns nothing from its crashes.
        crashes->RemoveAllStarsToBeCleared();
        // The carriages have left the manager's list by now; a routine is started only if there is
        // something to fly off.
        if (!carriages.empty())
            engine::StartRoutine(*crashes, cleaner_.CleanUpCarriageCoroutine(std::move(carriages), nullptr));
    }
    if (sweep.cleanCargo) {
        std::vector<CrashedCarriageAnimatedCleaner::CargoPiece> pieces;
        for (const Carriage::CargoLoad& load : crashes->RemoveAllCargoToBeCleared()) {
            auto* cargo = dynamic_cast<TrainCargo*>(load.piece.Get());
            // A load whose piece is gone or is not a TrainCargo is skipped, and the rest are still
            // swept.
            if (!cargo) continue;
            CrashedCarriageAnimatedCleaner::CargoPiece piece;
            // A piece without a main transform has no body to animate but still joins the list, so
            // that it can go back to its pool.
            if (engine::Transform* body = cargo->GetMainTransform()) piece.freeBodies.emplace_back(body);
            const engine::Ref<TrainCargo> ref(cargo);
            // The callback is kept for later, when the cargo may no longer exist. It holds a
            // reference and looks it up then, where a plain pointer could dangle.
            piece.returnToPool = [ref] {
                if (TrainCargo* c = ref.Get()) CargoSpawnPool::StaticReturn(*c);
            };
            pieces.push_back(std::move(piece));
        }
        // This runs even when no piece was left to animate, since clearing the undelivered trains
        // is part of the cargo sweep itself.
        crashes->ClearUndeliveredTrains();
        if (!pieces.empty())
            engine::StartRoutine(*crashes, cleaner_.CleanUpCargoCoroutine(std::move(pieces)));
    }
}

}  // namespace sy
