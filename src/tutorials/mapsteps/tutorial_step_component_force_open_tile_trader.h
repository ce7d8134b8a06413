#pragma once
// TutorialStepComponent_ForceOpenTileTrader: while its step runs, the tile-trader button counts as usable
// in the edit mode and the screens that hide in the trader's states stay in sight; the button's first
// press opens the trader (a frame later) and finishes the step. A second press in the same step does
// nothing more.
// Authored: "type": "TutorialStepComponent_ForceOpenTileTrader" (no fields).
#include "engine/event/event.h"
#include "tutorials/data/tutorial_step_component.h"

namespace sy {

struct TutorialRunnerEvents;

class TutorialStepComponent_ForceOpenTileTrader : public TutorialStepComponent {
  public:
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    /// True once the player has pressed the trader button.
    bool IsFinished() const override;
    void Read(const engine::FieldReader&) override {}

  private:
    TutorialRunnerEvents* events_ = nullptr;
    engine::Subscription clicked_;
};

}  // namespace sy
