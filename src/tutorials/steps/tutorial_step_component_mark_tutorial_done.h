#pragma once
// TutorialStepComponentMarkTutorialDone: as its step starts, the tutorial being played counts as completed
// (its flags set, its name listed in the save, saved), so a player who leaves during the rest of it is not
// shown it again. Outside a running tutorial it does nothing.
// Authored: "type": "TutorialStepComponentMarkTutorialDone" (no fields).
#include "tutorials/data/tutorial_step_component.h"

namespace sy {

class TutorialStepComponentMarkTutorialDone : public TutorialStepComponent {
  public:
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader&) override {}
};

}  // namespace sy
