#pragma once
// The round step components that drive the exit signs' pulse: on at the step's start (each sign a train
// heads for pulses until a later step switches it off), off at the step's start, or one pulse of the signs
// that take a destination from one side. They act through the round the runner hands them.
// Authored: "type": "TutorialStepComponentEnableLollipopPulse" | "TutorialStepComponentDisableLollipopPulse"
// (no fields) | "TutorialStepComponentTriggerSingleLollipopPulse" ("pulseDelay" 0, "destination" "1" …
// "7" or "*", "entranceHeading" 0 Right, 1 Left).
#include <string>

#include "tutorials/data/tutorial_step_component.h"

namespace sy {

class TutorialStepComponentEnableLollipopPulse : public TutorialStepComponent {
  public:
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader&) override {}
};

class TutorialStepComponentDisableLollipopPulse : public TutorialStepComponent {
  public:
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader&) override {}
};

class TutorialStepComponentTriggerSingleLollipopPulse : public TutorialStepComponent {
  public:
    float pulseDelay = 0.0f;
    std::string destination = "*";
    int entranceHeading = 0;

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
