#pragma once
// RoundTrainControllerServices: what the trains' touch controllers get of the round while it runs — the
// global touch settings, the favoured-track search, the tutorial and crash-wait states, the input
// manager's finger capture and connection templates by resource path. It also relays the update of the
// tutorial-paused state, so that trains can be held and dragged while a tutorial pauses the round.
#include <map>
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "trains/control/train_controller_round.h"

namespace engine {
class GameObject;
}

namespace sy {

class RoundTrainControllerServices : public engine::Behaviour, public ITrainControllerRound {
  public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    const TrainControllerSettings& settings() const override { return settings_; }
    TrackParameter FindNearestFavouredTrack(const std::vector<Track*>& tracks,
                                            const engine::Vector3& position, const engine::Vector3& direction,
                                            const Destination& dest,
                                            const Track* currentTrack) const override;
    bool IsTutorialRunning() const override;
    bool IsWaitingForCrash() const override;
    void ClearTouchHandler(TrainController& controller) override;
    /// The template is made once per path, on an inactive object of its own, and kept for the round.
    TrackConnection* ConnectionTemplate(const std::string& resourcePath) override;

  private:
    void RaiseTutorialPausedUpdate();

    TrainControllerSettings settings_;
    std::map<std::string, engine::Ref<TrackConnection>> templates_;
    engine::Ref<engine::GameObject> templateHolder_;
    bool subscribed_ = false;
};

}  // namespace sy
