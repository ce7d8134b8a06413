/*
 * Switches cargo collection on the carriages of one train by following the round's boost events.
 * Attaching remembers the train and subscribes; each handler filters on that train, then checks
 * its boost state before touching the carriages.
 */
#include "trains/components/driving/train_disallow_cargo_collection_when_boosted.h"

#include "trains/carriage/carriage.h"
#include "trains/component_base/train_component_types.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainDisallowCargoCollectionWhenBoosted);

void TrainDisallowCargoCollectionWhenBoosted::AttachedToTrain(ITrainHost& host,
                                                              const std::shared_ptr<TrainComponentData>&) {
    // The boost events name any boosted train: only those naming this component's own train count, so a
    // train without the component keeps collecting while boosted.
    own_ = dynamic_cast<Train*>(&host.trainBehaviour());
    TrainPartEvents& parts = TrainsRound::Of(host.trainBehaviour()).parts;
    boosts_ += parts.OnTrainBoosted.Subscribe([this](Train& t) {
        if (&t == own_.Get()) Boost_OnTrainBoosted(t);
    });
    boosts_ += parts.OnTrainEndedBoost.Subscribe([this](Train& t) {
        if (&t == own_.Get()) Boost_OnTrainEndedBoost(t);
    });
}

void TrainDisallowCargoCollectionWhenBoosted::Boost_OnTrainBoosted(Train& train) {
    // The flag follows the train's present state, not the event alone: a boost already over by now
    // changes nothing.
    if (!train.IsBoosted()) return;
    for (Carriage* c : train.carriages())
        if (c) c->allowsCargoCollection = false;
}

void TrainDisallowCargoCollectionWhenBoosted::Boost_OnTrainEndedBoost(Train& train) {
    // One boost may end while the train is still boosted; collection returns only when IsBoosted
    // is false.
    if (train.IsBoosted()) return;
    for (Carriage* c : train.carriages())
        if (c) c->allowsCargoCollection = true;
}

void TrainDisallowCargoCollectionWhenBoosted::CleanUp() {
    // The handlers capture this component, so they must not outlive it.
    boosts_.Clear();
    own_ = nullptr;
}

}  // namespace sy
