#pragma once
// TrainStar: the train component of a train that carries a star. It places the star on one of the train's
// carriages when it attaches, hands it to the star-power bar when the train reaches its right exit (its exit
// sign spins for it, or its locomotive begins to exit on its target track), and loses it when the train
// stands stopped too long in total, shows its impatience warning, has a crash prevented for it, or leaves by
// a wrong exit.
#include <limits>
#include <memory>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "trains/component_base/train_component.h"

namespace sy {

class Carriage;
class ComponentTrainStar;
class StarPowerController;
class RoundContext;
class TrackLollipop;
class Train;
class TrainStarObject;
class TrainStarsLevelData;

/// Whether stars are placed on this round's trains: the tutorials (a star condition the player's progress
/// does not meet, a running tutorial that keeps stars away) and wind rounds say. Without a registered
/// rule stars are always placed. The rules sit on the round's context.
class StarSpawningRules {
  public:
    virtual ~StarSpawningRules() = default;
    virtual bool IsStarSpawningDisabled(const ComponentTrainStar& data) const = 0;
};

class TrainStar : public TrainComponentUpdate {
  public:
    static constexpr int MINIMUM_CARRIAGES = 2;

    /// This train's star was dropped.
    engine::Event<> OnDroppedStar;

    bool HasStar() const;
    /// The level's stopped time, or the largest float without level data (never lost by standing).
    float TimeBeforeLostStar() const;
    float totalTimeStopped() const { return totalTimeStopped_; }

    void CollectStar();
    void DropStar();
    /// Unparents the star, forgets it and hands it over (null without one).
    TrainStarObject* DetachAndReleaseStar();
    /// What the rules of `round` say (null: no round, so no rules).
    static bool IsStarSpawningDisabled(const RoundContext* round, const ComponentTrainStar& data);

    std::shared_ptr<const ComponentTrainStar> trainStarComponentData;
    engine::Ref<TrainStarObject> starObject;
    std::shared_ptr<const TrainStarsLevelData> starLevelData;
    bool gameStateIsActive = false;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
    void TrainUpdate() override;
    void TrainLateUpdate() override {}

  private:
    Train* owner() const;
    void SpawnStarObjectOnCarriage(Train& train);
    void AddListeners();
    void RemoveListeners();
    void HandleOnCarriageExit();
    void HandleOnImpatienceWarningChanged(bool isWarning);
    void HandleOnLollipopSpinSuccess(Train& train);
    void HandleOnCrashPreventedAutomatically();
    void HandleGameFocusGained() { gameStateIsActive = true; }
    void HandleGameFocusLost() { gameStateIsActive = false; }

    float totalTimeStopped_ = 0.0f;
    bool listeningForCollection_ = false;
    engine::SubscriptionSet listeners_;
};

}  // namespace sy
