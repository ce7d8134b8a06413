#pragma once
// The step components that reach the player's services:
// - TutorialStepComponentPreventSavingPlayerData: its step's start blocks saving for `blockMask`
//   (BLOCKED) or lifts that block (ALLOWED); the block outlives the step until a later step lifts it.
// - TutorialStepComponentRequestPushNotifications: asks for permission to send notes of a kind (0 ports,
//   1 objectives) at its step's start, or at its end; a player who refused before is not asked again.
// - TutorialStepComponentAskForRating: asks the player to rate the game.
// - TutorialStepComponentEnableGoals: announces at its step's start and end which goals to show.
// Authored ("type" and fields):
//   TutorialStepComponentPreventSavingPlayerData: "blockMask" (2, bits of the save's block reasons),
//     "savingState" ("ALLOWED" | "BLOCKED")
//   TutorialStepComponentRequestPushNotifications: "doOnStepStarted" (true), "noteType" (0 | 1)
//   TutorialStepComponentAskForRating: no fields
//   TutorialStepComponentEnableGoals: "whichObjectives" (0 all, 1 current location, 2 all completed),
//     "showType" (0 auto-hide, 1 hide at step end, 2 persist)
#include <cstdint>

#include "tutorials/data/tutorial_step_component.h"

namespace sy {

class TutorialStepComponentPreventSavingPlayerData : public TutorialStepComponent {
  public:
    enum class BlockState { ALLOWED = 0, BLOCKED = 1 };
    std::int32_t blockMask = 2;
    BlockState savingState = BlockState::ALLOWED;

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader& r) override;
};

class TutorialStepComponentRequestPushNotifications : public TutorialStepComponent {
  public:
    bool doOnStepStarted = true;
    int noteType = 0;

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    void Read(const engine::FieldReader& r) override;

  private:
    void Request(const TutorialStepContext& context) const;
};

class TutorialStepComponentAskForRating : public TutorialStepComponent {
  public:
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader&) override {}
};

class TutorialStepComponentEnableGoals : public TutorialStepComponent {
  public:
    int whichObjectives = 0;
    int showType = 0;

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
