#pragma once
// TutorialStepComponent_PortSlotsTutStep: waits for the player to gain something in the factory
// connection window of the focused factory: a newly unlocked key (`HasAnyKeys`) or a new connection
// (`HasAnySlots`), compared with what the window saw as it opened. With no factory focused (or a city) it
// is finished; with neither setting it never finishes while a factory is focused. When the window holds no
// earlier picture of the factory (it has not opened for it) nothing has been gained yet: not finished.
// Authored: "type": "TutorialStepComponent_PortSlotsTutStep", "HasAnyKeys" (false), "HasAnySlots" (false).
#include "tutorials/data/tutorial_step_component.h"

namespace sy {

class TutorialStepComponent_PortSlotsTutStep : public TutorialStepComponent {
  public:
    bool HasAnyKeys = false;
    bool HasAnySlots = false;

    void StepStarted(const TutorialStepContext&) override {}
    void StepEnded(const TutorialStepContext&) override {}
    bool IsFinished() const override;
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
