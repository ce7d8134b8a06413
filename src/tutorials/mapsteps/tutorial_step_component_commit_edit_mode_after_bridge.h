#pragma once
// TutorialStepComponentCommitEditModeAfterBridge: from its step's end on, the next bridge the player
// confirms commits the edited layout (a frame later: validated and saved) and leaves the edit state when
// it has the focus. It is armed once; the bridge disarms it.
// Authored: "type": "TutorialStepComponentCommitEditModeAfterBridge", "editState" (the edit state's name).
#include "engine/event/event.h"
#include "tutorials/data/tutorial_step_component.h"
#include "ui/windows/state_manager.h"

namespace sy {

class TutorialStepComponentCommitEditModeAfterBridge : public TutorialStepComponent {
  public:
    SimpleStateRef editState;
    bool eventRegistered = false;

    void StepStarted(const TutorialStepContext&) override {}
    void StepEnded(const TutorialStepContext& context) override;
    void Read(const engine::FieldReader& r) override;

  private:
    engine::Subscription bridgeBuilt_;
};

}  // namespace sy
