#pragma once
// TutorialStepComponentCleanUpCrashedCargo: keeps the round clear of wrecks while its step runs, so a
// guided round goes on after a crash. It sweeps once as the step starts and again after every crash of the
// step: the wreck's carriages float and fly off (their stars are taken without being counted), the lost
// cargo goes back to its pool and the crashed, undelivered trains are forgotten.
// Authored: "type": "TutorialStepComponentCleanUpCrashedCargo", "cleanCarsOnStepStart", "cleanCarsOnCrash",
// "cleanCargo", "cleanCarriages" (each true), "cleaner" (the fly-off's settings, as the salvage window's).
#include "engine/event/event.h"
#include "tutorials/data/tutorial_step_component.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

class TutorialStepComponentCleanUpCrashedCargo : public TutorialStepComponent {
  public:
    TutorialWreckSweep sweep;
    bool cleanCarsOnStepStart = true;
    bool cleanCarsOnCrash = true;

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    void Read(const engine::FieldReader& r) override;

  private:
    engine::Subscription newWreck_;
};

}  // namespace sy
