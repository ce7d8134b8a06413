#pragma once
// Boost_AddComponentToAllTrains: the boost kind the game uses. While active for boostTime seconds of round
// time it gives every train on the tracks (and, by default, every train that arrives meanwhile, for the
// time left) its train components, optionally a speed multiplier, and may quicken the game pace. Both
// multipliers are registered under the boost's key. When it ends the pace goes back; with
// removeFromTrainsOnBoostEnded the trains lose the speed multiplier and the boost mark, and the
// components were given for the boost's time only.
//
// Authored fields ("type": "Boost_AddComponentToAllTrains"): those of IngameBoost, trainComponents (resource
// paths of train component data), boostTime, increaseGamePace, gamePaceIncrease, increaseTrainSpeed,
// trainSpeedIncrease, addToNewTrainsWhileActive, removeFromTrainsOnBoostEnded.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "round/boosts/ingame_boost.h"
#include "round/states/end_game_reason.h"

namespace sy {

class Train;
class TrainComponentData;

class Boost_AddComponentToAllTrains : public IngameBoost {
  public:
    std::vector<std::shared_ptr<TrainComponentData>> trainComponents;
    float boostTime = 5.0f;
    bool increaseGamePace = false;
    float gamePaceIncrease = 1.0f;
    bool increaseTrainSpeed = false;
    float trainSpeedIncrease = 2.0f;
    bool addToNewTrainsWhileActive = true;
    bool removeFromTrainsOnBoostEnded = false;
    float timeOfActivation = std::numeric_limits<float>::lowest();

    void Read(const engine::FieldReader& r) override;

    /// Round time since activation.
    float timeSinceActivation() const;
    float timeRemaining() const { return boostTime - timeSinceActivation(); }

    void ActivateOnTrain(Train& train, float time);
    void HandleOnTrainSpawned(Train& train);
    void HandleOnLevelEnded(EndGameReason reason);

  protected:
    void DoOnBoostActivated() override;
    void DoOnBoostDeactivated() override;

  private:
    engine::Subscription spawned_;
    engine::Subscription levelEnded_;
};

}  // namespace sy
