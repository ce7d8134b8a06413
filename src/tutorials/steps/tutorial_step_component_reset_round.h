#pragma once
// The round step components that take back what the round has counted while a tutorial played, so the
// player's day starts from nothing: the score, the stars and the delivered cargo (at the step's start or
// its end), or the round's difficulty (at the step's start). They act through the round the runner hands
// them.
// Authored: "type": "TutorialStepComponentResetScoreAndStars" ("resetAtBeginning" false, "resetScore",
// "resetStars", "resetCargo", each true) | "TutorialStepComponentResetDifficulty" (no fields).
#include "tutorials/data/tutorial_step_component.h"

namespace sy {

class TutorialStepComponentResetScoreAndStars : public TutorialStepComponent {
  public:
    bool resetAtBeginning = false;
    bool resetScore = true;
    bool resetStars = true;
    bool resetCargo = true;

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    void Read(const engine::FieldReader& r) override;

  private:
    void Reset(const TutorialStepContext& context) const;
};

class TutorialStepComponentResetDifficulty : public TutorialStepComponent {
  public:
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader&) override {}
};

}  // namespace sy
