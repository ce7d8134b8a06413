/*
 * Gives each train spawned in the round a configured list of extra components. Read fills the
 * settings, SetRound supplies the round, and Start subscribes to train spawns and to that round's
 * tutorials, so SetRound has to come first. The tutorial events only flip a flag, which is
 * consulted at the moment a train spawns.
 */
#include "round/feedback/all_trains/add_train_components_to_all_trains.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_tutorials.h"
#include "trains/component_base/component_data_types.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(AddTrainComponentsToAllTrains);

// The subscriptions capture the original's this pointer, so a copy starts with none and makes its
// own in Start. The component records themselves are shared, not duplicated.
AddTrainComponentsToAllTrains::AddTrainComponentsToAllTrains(const AddTrainComponentsToAllTrains& other)
    : engine::Behaviour(other),
      trainComponents(other.trainComponents),
      addComponentsInTutorial(other.addComponentsInTutorial) {}

void AddTrainComponentsToAllTrains::Read(const engine::FieldReader& r) {
    // A missing field leaves the current list alone; a present one replaces it whole.
    if (r.Has("trainComponents")) trainComponents = TrainComponentDataTypes::ReadList(r, "trainComponents");
    r.Read("addComponentsInTutorial", addComponentsInTutorial);
}

void AddTrainComponentsToAllTrains::SetRound(RoundContext& round) {
    round_ = &round;
}

void AddTrainComponentsToAllTrains::Start() {
    events_ +=
        TrainsRound::Of(*this).trains.OnTrainSpawned.Subscribe([this](Train& t) { Train_OnTrainSpawned(t); });
    if (RoundTutorials* tutorials = RoundContext::TutorialsOf(round_.Get())) {
        events_ +=
            tutorials->OnTutorialStarted.Subscribe([this](const std::string&) { isInTutorial = true; });
        events_ +=
            tutorials->OnTutorialFinished.Subscribe([this](const std::string&) { isInTutorial = false; });
    }
}

void AddTrainComponentsToAllTrains::OnDestroy() {
    events_.Clear();
}

void AddTrainComponentsToAllTrains::Train_OnTrainSpawned(Train& train) {
    // Trains skipped here are not caught up later: the end of the tutorial affects only trains
    // spawned after it.
    if (isInTutorial && !addComponentsInTutorial) return;
    for (const std::shared_ptr<TrainComponentData>& data : trainComponents)
        if (data) train.AddTrainComponent(data);
}

}  // namespace sy
