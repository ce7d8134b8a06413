/*
 * Keeps the saved crash-prevention allowance up to date as a level ends. Both components listen to
 * the same signals: the level's start after its tutorial opens the count, collisions and
 * automatically prevented crashes feed it, and the level's end settles it. Their conditions at
 * that point are opposites, so one ending either grants a fresh allowance or uses up a round, not
 * both. The allowance is stored negated, so an active one is below zero.
 */
#include "round/crashes/crash_prevention.h"

#include <algorithm>

#include "core/utils/action_utils.h"
#include "round/assembly/round_context.h"
#include "round/level/round_level.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_prevention.h"
#include "trains/trains_round.h"

namespace sy {
void EnablePreventCrashesIfCrashed::Start() {
    crashedInRound = false;
    isAfterTutorial = false;
    if (RoundLevelController* level = RoundContext::LevelOf(*this)) {
        subscriptions_ += level->OnLevelEnded.Subscribe([this](EndGameReason r) { HandleLevelEnded(r); });
        subscriptions_ += level->OnLevelStartedAfterTutorial.Subscribe([this] { isAfterTutorial = true; });
    }
    auto crashed = [this] {
        if (isAfterTutorial) crashedInRound = true;
    };
    subscriptions_ += TrainsRound::Of(*this).crashes.OnCrashPreventedAutomatically.Subscribe(crashed);
    subscriptions_ += TrainsRound::Of(*this).crashes.OnTrainCollision.Subscribe(
        [crashed](const TrainCollisionData&) { crashed(); });
}

void EnablePreventCrashesIfCrashed::HandleLevelEnded(EndGameReason reason) {
    // An ending by crashes grants the allowance even when no crash was counted, for example
    // because isAfterTutorial was still false.
    if (reason != EndGameReason::CRASHED_TRAINS && !crashedInRound) return;
    // The allowance is stored negated; a negative setting would store an allowance that switches it off.
    CrashPreventionAllowance::Write(
        -std::clamp(crashPreventionRoundsToGive, 0, CrashPreventionAllowance::MAX_ROUNDS));
    if (RoundContext* round = RoundContext::Of(*this))
        ActionUtils::CallSafe(round->crashPrevention().OnEnabledPreventCrashes);
}

void DisablePreventCrashesWhenNoCrashesInRound::Awake() {
    crashesInRound = 0;
    isAfterTutorial = false;
    if (RoundLevelController* level = RoundContext::LevelOf(*this)) {
        subscriptions_ += level->OnLevelEnded.Subscribe([this](EndGameReason r) { HandleLevelEnded(r); });
        subscriptions_ += level->OnLevelStartedAfterTutorial.Subscribe([this] { isAfterTutorial = true; });
    }
    auto crashed = [this] {
        if (isAfterTutorial) ++crashesInRound;
    };
    subscriptions_ += TrainsRound::Of(*this).crashes.OnCrashPreventedAutomatically.Subscribe(crashed);
    subscriptions_ += TrainsRound::Of(*this).crashes.OnTrainCollision.Subscribe(
        [crashed](const TrainCollisionData&) { crashed(); });
}

void DisablePreventCrashesWhenNoCrashesInRound::HandleLevelEnded(EndGameReason reason) {
    const std::int32_t a = CrashPreventionAllowance::Read();
    // Zero or above means no prevention is active, so nothing is used up and no event is raised.
    if (a >= 0) return;
    std::int32_t b = a;
    if (reason != EndGameReason::CRASHED_TRAINS && crashesInRound <= 0) {
        // Adding one moves the negated value towards zero: with 3 rounds left a is -3, b becomes
        // -2, and the event reports 0 crashes, 3 rounds before and 2 after. After a crash b stays
        // equal to a.
        b = a + 1;
        CrashPreventionAllowance::Write(b);
    }
    if (RoundContext* round = RoundContext::Of(*this))
        ActionUtils::CallSafe(round->crashPrevention().OnRoundEndedPreventCrashes, crashesInRound, -a, -b);
}

}  // namespace sy
