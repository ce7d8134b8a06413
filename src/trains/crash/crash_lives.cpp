/*
 * Keeps two numbers, the crashes so far and the crashes allowed, and compares them after each
 * collision. Entering the game resets both; a free crash or a continued salvage raises the
 * allowance.
 */
#include "trains/crash/crash_lives.h"

#include <algorithm>

#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_data.h"
#include "trains/crash/train_collision_round.h"
#include "trains/trains_moving_events.h"
#include "trains/trains_round.h"

namespace sy {

void TrainCrashLives::Start() {
    if (ICrashRound* round = TrainsRound::CrashRoundOf(*this))
        subscriptions_ += round->OnGameEntered.Subscribe([this] { HandleGameEntered(); });
    subscriptions_ += TrainsRound::Of(*this).crashes.OnTrainCollision.Subscribe(
        [this](const TrainCollisionData& data) { HandleTrainCollision(data); });
    subscriptions_ +=
        TrainsRound::Of(*this).moving.OnCargoSalvageFinished.Subscribe([this](CargoSalvageResult r) {
            // The allowance only rises here: with 1 allowed and 2 crashes it becomes 2, so the
            // next counted crash exceeds it again.
            if (r == CargoSalvageResult::CONTINUE_ROUND)
                maxCrashesThisRound = std::max(maxCrashesThisRound, numberOfCrashes);
        });
}

void TrainCrashLives::OnDestroy() {
    // The handlers capture this object, so they are dropped before the base teardown.
    subscriptions_.Clear();
    SingletonBehaviour::OnDestroy();
}

void TrainCrashLives::HandleGameEntered() {
    numberOfCrashes = 0;
    maxCrashesThisRound = numTrainLives;
}

void TrainCrashLives::HandleTrainCollision(const TrainCollisionData& data) {
    ++numberOfCrashes;
    ICrashRound* round = TrainsRound::CrashRoundOf(*this);
    // A free crash raises both numbers, leaving the gap between them unchanged.
    if ((round && round->IsTutorialInProgressOrQueued()) || !data.IsGameEnding()) ++maxCrashesThisRound;
    if (HasExceededAllowedCrashes() && round && round->IsGameTopState()) round->RequestWaitForCrash();
}

}  // namespace sy
