#pragma once
// The completion actions that act on the round and on the save's round settings.
#include <cstdint>

#include "tutorials/completion/tutorial_completion_action.h"

namespace sy {

/// Resets the running round's cargo statistics.
class TutorialCompletionActionClearCargo : public TutorialCompletionAction {
  public:
    void OnCompletionAction() override;
};

/// Makes the round's start countdown wait `delayDuration` seconds after the tutorial.
class TutorialCompletionActionDelayReadySetGo : public TutorialCompletionAction {
  public:
    float delayDuration = 0.0f;
    void OnCompletionAction() override;
    void Read(const engine::FieldReader& r) override;
};

/// Turns crash prevention on for the next crash-free rounds: the save's "PREVENT_CRASHES_REMAINING" becomes
/// minus `crashPreventionRoundsToGive` (each crash-free round moves it back toward 0).
class TutorialCompletionActionPreventCrashes : public TutorialCompletionAction {
  public:
    std::int32_t crashPreventionRoundsToGive = 3;
    void OnCompletionAction() override;
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
