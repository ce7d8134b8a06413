#pragma once
// TrainPreventStoppingWhenNoValidPath: once a train can no longer be given a connection to its best exit,
// the player may not stop it any more (a held train with nowhere to go would wait for ever). It looks
// every round update, and also while a tutorial holds the round (the round relays that state's update
// through the round's TrainPartEvents::OnTutorialPausedUpdate), so the ban is in place before the tutorial
// lets go.
#include <memory>

#include "engine/event/event.h"
#include "trains/component_base/train_component.h"

namespace sy {

class TrainPreventStoppingWhenNoValidPath : public TrainComponentUpdate {
  public:
    bool hasPreventedStopping = false;

    /// Bans stopping when no connection can reach the train's best exit; once banned, does nothing more.
    void CheckPath();

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
    void TrainUpdate() override { CheckPath(); }
    void TrainLateUpdate() override {}

  private:
    engine::Subscription pausedUpdate_;
};

}  // namespace sy
