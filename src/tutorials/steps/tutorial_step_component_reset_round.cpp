/*
 * Hands the resets over to the round in the context and does nothing without one. The score, stars
 * and cargo reset runs at one end of the step, picked by resetAtBeginning; the difficulty reset
 * runs at the start.
 */
#include "tutorials/steps/tutorial_step_component_reset_round.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentResetScoreAndStars);
SY_REGISTER_DATA_ASSET(TutorialStepComponentResetDifficulty);

void TutorialStepComponentResetScoreAndStars::Read(const engine::FieldReader& r) {
    r.Read("resetAtBeginning", resetAtBeginning);
    r.Read("resetScore", resetScore);
    r.Read("resetStars", resetStars);
    r.Read("resetCargo", resetCargo);
}

void TutorialStepComponentResetScoreAndStars::StepStarted(const TutorialStepContext& context) {
    if (resetAtBeginning) Reset(context);
}

void TutorialStepComponentResetScoreAndStars::StepEnded(const TutorialStepContext& context) {
    if (!resetAtBeginning) Reset(context);
}

// Called from both ends of the step, whose opposite tests let one call through per run. The three
// flags go along in a single call, so any mix works, such as stars alone with the other two false.
void TutorialStepComponentResetScoreAndStars::Reset(const TutorialStepContext& context) const {
    if (context.round) context.round->ResetResults(resetScore, resetStars, resetCargo);
}

void TutorialStepComponentResetDifficulty::StepStarted(const TutorialStepContext& context) {
    if (context.round) context.round->ResetDifficulty();
}

}  // namespace sy
