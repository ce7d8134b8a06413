#pragma once
// TrainDisallowCargoCollectionWhenBoosted: boosted trains collect no cargo. It follows the boost events
// for any train (whichever train carries the component): a boosted train's carriages stop allowing cargo
// collection, and allow it again once the train has no boost left.
#include "engine/event/event.h"
#include "trains/component_base/train_component.h"

namespace sy {

class Train;

class TrainDisallowCargoCollectionWhenBoosted : public TrainComponent {
  public:
    /// Raised by the round's boosts when a boost reaches a train and when it leaves it again.
    static inline engine::Event<Train&> OnTrainBoosted;
    static inline engine::Event<Train&> OnTrainEndedBoost;

    static void Boost_OnTrainBoosted(Train& train);
    static void Boost_OnTrainEndedBoost(Train& train);

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;

  private:
    engine::SubscriptionSet boosts_;
};

}  // namespace sy
