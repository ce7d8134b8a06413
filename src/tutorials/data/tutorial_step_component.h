#pragma once
// TutorialStepComponent: a data asset that acts while a tutorial step runs. One asset is shared by every
// step and every run that lists it, so state it keeps in its fields lives on between runs. The runner
// hands it what it may use of the game (the round, the runner's events, the host) as the step starts and
// ends.
#include "engine/assets/data_asset.h"

namespace sy {

struct TutorialStepContext;

class TutorialStepComponent : public engine::DataAsset {
  public:
    /// A step that lists the component starts.
    virtual void StepStarted(const TutorialStepContext& context) = 0;
    /// That step ends.
    virtual void StepEnded(const TutorialStepContext& context) = 0;
    /// The component's work for the step is done.
    virtual bool IsFinished() const { return true; }
};

}  // namespace sy
