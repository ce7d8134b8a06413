#pragma once
// TrainImpatienceRandomTrack: a train that restarts out of impatience at the end of a blocked track lays a
// connection to another track by itself: the closest, the furthest or a random one (then optionally a new
// random one every so often), aimed at a random point of that track as a player's drag would be. After the
// impatience data's showing time the connection is finalised and the player's input on the train is held
// back for a moment. A touch on the train, or the train reaching another track, ends the search.
#include <memory>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "trains/component_base/train_component.h"

namespace sy {

class ComponentTrainImpatienceRandomTrackData;
class Track;
class TrainController;

class TrainImpatienceRandomTrack : public TrainComponentUpdate {
  public:
    std::shared_ptr<ComponentTrainImpatienceRandomTrackData> componentData;
    bool isSearchingForConnections = false;
    float timeSpentSearching = 0.0f;
    float randomConnectionTimer = 0.0f;
    engine::Ref<Track> connectingTo;

    bool CanSelectNewTrack() const;
    Track* GetTrackToConnectTo() const;
    bool CanRandomizeTrack() const;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
    void TrainUpdate() override;
    void TrainLateUpdate() override {}

  private:
    TrainController* Controller() const;
    void OnImpatienceRestart();
    void StopSearching();

    engine::Subscription postInitialise_;
    engine::Subscription trackChanged_;
    engine::Subscription restarted_;
};

}  // namespace sy
