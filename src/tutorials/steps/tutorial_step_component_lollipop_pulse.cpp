/*
 * Passes the step's start on to the round's sign pulse: switched on, switched off, or fired once
 * with the authored delay, destination and heading. Without a round in the context all three do
 * nothing. Nothing is undone at the step's end, so a pulse switched on needs a disabling step to
 * stop it.
 */
#include "tutorials/steps/tutorial_step_component_lollipop_pulse.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentEnableLollipopPulse);
SY_REGISTER_DATA_ASSET(TutorialStepComponentDisableLollipopPulse);
SY_REGISTER_DATA_ASSET(TutorialStepComponentTriggerSingleLollipopPulse);

void TutorialStepComponentEnableLollipopPulse::StepStarted(const TutorialStepContext& context) {
    if (context.round) context.round->SetSignPulse(true);
}

void TutorialStepComponentDisableLollipopPulse::StepStarted(const TutorialStepContext& context) {
    if (context.round) context.round->SetSignPulse(false);
}

void TutorialStepComponentTriggerSingleLollipopPulse::Read(const engine::FieldReader& r) {
    r.Read("pulseDelay", pulseDelay);
    // Not checked here, unlike the heading: the text goes to PulseSignsOnce as authored.
    r.Read("destination", destination);
    r.Read("entranceHeading", entranceHeading);
    if (entranceHeading != 0 && entranceHeading != 1)
        r.Fail("entranceHeading", "wants 0 (Right) or 1 (Left), got " + std::to_string(entranceHeading));
}

void TutorialStepComponentTriggerSingleLollipopPulse::StepStarted(const TutorialStepContext& context) {
    if (context.round) context.round->PulseSignsOnce(pulseDelay, destination, entranceHeading);
}

}  // namespace sy
