#pragma once
// AddTrainComponentsToAllTrains: a scene component of the round that gives every train spawned in the
// round its list of extra components, after the train's own, in order (components whose effect is off
// for the device are skipped). While a tutorial of its round runs it adds nothing unless
// `addComponentsInTutorial`.
//
// Authored: "trainComponents" (component data records or resource paths), "addComponentsInTutorial".
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
}

namespace sy {

class RoundContext;
class Train;
class TrainComponentData;

class AddTrainComponentsToAllTrains : public engine::Behaviour {
  public:
    AddTrainComponentsToAllTrains() = default;
    /// A copy takes the authored settings only, none of the listening or held state.
    AddTrainComponentsToAllTrains(const AddTrainComponentsToAllTrains& other);
    AddTrainComponentsToAllTrains& operator=(const AddTrainComponentsToAllTrains&) = delete;

    std::vector<std::shared_ptr<TrainComponentData>> trainComponents;
    bool addComponentsInTutorial = false;
    bool isInTutorial = false;

    void Read(const engine::FieldReader& r);
    /// The round whose tutorials it watches, handed over by whoever places it in the round before it starts.
    void SetRound(RoundContext& round);
    void Start() override;
    void OnDestroy() override;
    void Train_OnTrainSpawned(Train& train);

  private:
    engine::Ref<RoundContext> round_;
    engine::SubscriptionSet events_;
};

}  // namespace sy
