/*
 * Gives the listed components to the trains already in the round, then listens for spawns until
 * the step ends. Both paths go through AddTo, which passes the same shared data pointers to each
 * train.
 */
#include "tutorials/steps/tutorial_step_component_train_components.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "trains/component_base/component_data_types.h"
#include "trains/train.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentAddComponentsToTrain);

void TutorialStepComponentAddComponentsToTrain::Read(const engine::FieldReader& r) {
    // An absent key leaves the list as it is, so the step then gives nothing by default.
    if (r.Has("trainComponents")) trainComponents = TrainComponentDataTypes::ReadList(r, "trainComponents");
    r.Read("alsoAffectAnyTrainsThatSpawnWhileThisStepIsActive",
           alsoAffectAnyTrainsThatSpawnWhileThisStepIsActive);
}

void TutorialStepComponentAddComponentsToTrain::AddTo(Train& train) const {
    // Empty entries in the list are skipped.
    for (const std::shared_ptr<TrainComponentData>& data : trainComponents)
        if (data) train.AddTrainComponent(data);
}

void TutorialStepComponentAddComponentsToTrain::StepStarted(const TutorialStepContext& context) {
    if (!context.round) return;
    for (Train* train : context.round->Trains())
        if (train) AddTo(*train);
    // Subscribed whatever the flag says; the handler only gives when asked to.
    spawned_ = context.round->SubscribeTrainSpawned([this](Train& train) {
        if (alsoAffectAnyTrainsThatSpawnWhileThisStepIsActive) AddTo(train);
    });
}

void TutorialStepComponentAddComponentsToTrain::StepEnded(const TutorialStepContext&) {
    // Dropping the subscription ends the giving to new trains; the handler captures this
    // component, so it must not outlive it.
    spawned_ = {};
}

}  // namespace sy
