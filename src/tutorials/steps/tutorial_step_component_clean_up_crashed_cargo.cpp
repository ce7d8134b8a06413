/*
 * Sweeps wrecks through the round at the step's start and on each new wreck, using one set of
 * sweep settings read from the asset. The subscription made in StepStarted lives in newWreck_
 * until StepEnded replaces it.
 */
#include "tutorials/steps/tutorial_step_component_clean_up_crashed_cargo.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentCleanUpCrashedCargo);

void TutorialStepComponentCleanUpCrashedCargo::Read(const engine::FieldReader& r) {
    r.Read("cleanCarsOnStepStart", cleanCarsOnStepStart);
    r.Read("cleanCarsOnCrash", cleanCarsOnCrash);
    r.Read("cleanCargo", sweep.cleanCargo);
    r.Read("cleanCarriages", sweep.cleanCarriages);
    if (r.Has("cleaner")) {
        const engine::FieldReader c = r.Child("cleaner");
        c.Read("carFloatDuration", sweep.carFloatDuration);
        c.Read("carFlyDuration", sweep.carFlyDuration);
    }
}

void TutorialStepComponentCleanUpCrashedCargo::StepStarted(const TutorialStepContext& context) {
    if (!context.round) return;
    ITutorialRound* round = context.round;
    // Subscribed even with cleanCarsOnCrash off, as the flag is tested at each wreck. The handler
    // keeps the bare round pointer, so the round has to stay alive until StepEnded.
    newWreck_ = round->SubscribeNewWreck([this, round] {
        if (cleanCarsOnCrash) round->SweepWreck(sweep);
    });
    if (cleanCarsOnStepStart) round->SweepWreck(sweep);
}

void TutorialStepComponentCleanUpCrashedCargo::StepEnded(const TutorialStepContext&) {
    newWreck_ = {};
}

}  // namespace sy
