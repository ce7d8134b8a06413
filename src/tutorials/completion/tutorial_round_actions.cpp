/*
 * Each action reaches its target differently: cargo through the round handed to it, the countdown
 * through a search of the world, and crash prevention through the loaded save. Only the first
 * depends on SetRound. The numeric fields are checked as they are read, so a negative value is
 * reported at load and not when the action runs.
 */
#include "tutorials/completion/tutorial_round_actions.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "playerdata/player_progression.h"
#include "round/assembly/round_context.h"
#include "round/scoring/level_stats.h"
#include "round/states/run_ready_start_go.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialCompletionActionClearCargo);
SY_REGISTER_DATA_ASSET(TutorialCompletionActionDelayReadySetGo);
SY_REGISTER_DATA_ASSET(TutorialCompletionActionPreventCrashes);

void TutorialCompletionActionClearCargo::OnCompletionAction() {
    TrainsRound* trains = round();
    // Round, context and statistics can each be missing; any null along the chain ends the action
    // silently.
    const RoundContext* context = trains ? RoundContext::Of(*trains) : nullptr;
    if (LevelStats* stats = context ? context->levelStats() : nullptr) stats->ResetCargo();
}

void TutorialCompletionActionDelayReadySetGo::OnCompletionAction() {
    // Without a countdown in the world there is nothing to delay, and the action does nothing.
    if (RunReadyStartGo* countdown = engine::FindObjectOfType<RunReadyStartGo>(true))
        countdown->HandleDelayReadySetGo(delayDuration);
}

void TutorialCompletionActionDelayReadySetGo::Read(const engine::FieldReader& r) {
    r.Read("delayDuration", delayDuration);
    if (delayDuration < 0.0f)
        r.Fail("delayDuration", "must be 0 or more, got " + std::to_string(delayDuration));
}

void TutorialCompletionActionPreventCrashes::OnCompletionAction() {
    if (!PlayerProgression::IsLoaded()) {
        engine::Log::Warning("{0}: no save to turn crash prevention on in", name);
        return;
    }
    // The stored number is the negated field: 3 rounds are saved as -3. It replaces the value
    // already there, so running the action twice still leaves -3, not -6.
    PlayerProgression::instance()->SetInt(PlayerDataStore::IntKeys::NEGATIVE_PREVENT_CRASHES_REMAINING,
                                          -crashPreventionRoundsToGive);
}

void TutorialCompletionActionPreventCrashes::Read(const engine::FieldReader& r) {
    r.Read("crashPreventionRoundsToGive", crashPreventionRoundsToGive);
    // A negative field would be negated into a positive number, for example -2 into 2, and lose
    // the sign that marks prevention as on.
    if (crashPreventionRoundsToGive < 0)
        r.Fail("crashPreventionRoundsToGive",
               "must be 0 or more, got " + std::to_string(crashPreventionRoundsToGive));
}

}  // namespace sy
