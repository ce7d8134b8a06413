#pragma once
// TrainDisallowCargoCollectionWhenBoosted: a train carrying it collects no cargo while boosted. It follows
// the boost events for its own train: once boosted its carriages stop allowing cargo collection, and allow
// it again once the train has no boost left. Other trains are left alone.
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "trains/component_base/train_component.h"

namespace sy {

class Train;

class TrainDisallowCargoCollectionWhenBoosted : public TrainComponent {
  public:
    // It hears the round's TrainPartEvents::OnTrainBoosted / OnTrainEndedBoost, raised by the round's
    // boosts when a boost reaches a train and when it leaves it again.
    static void Boost_OnTrainBoosted(Train& train);
    static void Boost_OnTrainEndedBoost(Train& train);

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;

  private:
    engine::SubscriptionSet boosts_;
    engine::Ref<Train> own_;
};

}  // namespace sy
