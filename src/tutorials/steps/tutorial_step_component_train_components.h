#pragma once
// TutorialStepComponentAddComponentsToTrain: as its step starts, every train of the round gets the listed
// train components (through Train::AddTrainComponent, so an effect the quality setting switches off is
// skipped); with alsoAffectAnyTrainsThatSpawnWhileThisStepIsActive, so does each train that spawns before
// the step ends. What was given stays on the trains after the step.
// Authored: "type": "TutorialStepComponentAddComponentsToTrain", "trainComponents" (train component data,
// inline or by resource path), "alsoAffectAnyTrainsThatSpawnWhileThisStepIsActive" (false).
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "tutorials/data/tutorial_step_component.h"

namespace sy {

class Train;
class TrainComponentData;

class TutorialStepComponentAddComponentsToTrain : public TutorialStepComponent {
  public:
    std::vector<std::shared_ptr<TrainComponentData>> trainComponents;
    bool alsoAffectAnyTrainsThatSpawnWhileThisStepIsActive = false;

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    void Read(const engine::FieldReader& r) override;

  private:
    void AddTo(Train& train) const;

    engine::Subscription spawned_;
};

}  // namespace sy
