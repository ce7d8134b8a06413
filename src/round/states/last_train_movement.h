#pragma once
// LastTrainMovement: takes over the last train of a round whose day is over (or whose goal is met) so the
// round ends quickly: the train runs three times as fast, may not stop, and the player can no longer steer
// it. Lives on the scene object "UpdaterForTheLastTrain", made on first use.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class Train;

class LastTrainMovement : public engine::Behaviour {
  public:
    static constexpr float END_GAME_TRAIN_SPEED = 3.0f;
    static constexpr const char* SPEED_KEY = "ENDGAME";
    static constexpr const char* OBJECT_NAME = "UpdaterForTheLastTrain";

    /// Makes the mover when there is none (or it went with its scene), then takes the train over.
    static void TakeOverLastTrainUpdate(Train& train);
    /// The mover, or null.
    static LastTrainMovement* moverInstance();

    /// Nothing for a train already taken over or one that is stopped.
    void UpdateTrain(Train& train);
    /// The trains taken over that still exist.
    std::vector<Train*> lastTrains() const;

    void Start() override;
    void OnDestroy() override;

  private:
    void Subscribe();

    std::vector<engine::Ref<Train>> lastTrains_;
    engine::Subscription willBeDestroyed_;
    bool subscribed_ = false;
    static inline engine::Ref<LastTrainMovement> instance_;
};

}  // namespace sy
