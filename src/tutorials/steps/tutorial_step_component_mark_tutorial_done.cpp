/*
 * Marks the active tutorial as finished at the step's start, reaching it through the context's
 * events.
 */
#include "tutorials/steps/tutorial_step_component_mark_tutorial_done.h"

#include "engine/assets/type_registry.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentMarkTutorialDone);

void TutorialStepComponentMarkTutorialDone::StepStarted(const TutorialStepContext& context) {
    TutorialData* active = context.events ? context.events->activeTutorial.get() : nullptr;
    // A tutorial completed before, such as one being replayed, is not marked a second time.
    if (active && !active->HasTutorialBeenCompleted()) active->MarkTutorialAsFinished();
}

}  // namespace sy
