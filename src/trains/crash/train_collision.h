#pragma once
// TrainCollision: turns a touch between this train's locomotive and a carriage of another train (or a
// wreck) into a crash. It decides whether the hit counts (paused, already touching, switched off, not yet
// entered), whether it is prevented (crash prevention and its boost, a paid boost on collision), which
// train caused it, what kind of crash it is and which trains die, then announces the crash once and hands
// each dying train to its crash entry (Train::TrainCrashed, which passes it on to the crash manager).
// Hits while the pause screen is up are kept and replayed, in order, when the round plays again.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "trains/component_base/train_component.h"
#include "trains/crash/train_collision_data.h"

namespace sy {

class Carriage;
class ComponentCollisionData;
class Train;
class TrainsRound;

class TrainCollision : public TrainComponent {
  public:
    /// This train caused the collision (or was made to crash).
    engine::Event<Train&> OnTrainCausedCollision;

    static bool IgnoreAllTrainCollisions() { return ignoreAll_; }
    static void SetIgnoreAllTrainCollisions(bool ignore) { ignoreAll_ = ignore; }

    std::vector<engine::Ref<Carriage>> currentlyCollidingWith;
    /// Hits while paused, as consecutive (own carriage, other carriage) pairs.
    std::vector<engine::Ref<Carriage>> delayedHits;
    std::shared_ptr<ComponentCollisionData> collisionComponentData;

    bool isCollidable() const { return isCollidable_; }
    void SetCollidable(bool v) { isCollidable_ = v; }
    bool isPaused() const { return isPaused_; }
    void SetPaused(bool v) { isPaused_ = v; }
    bool canSurviveCrashes() const { return canSurviveCrashes_; }
    void SetCanSurviveCrashes(bool v) { canSurviveCrashes_ = v; }
    bool trainPreventCrashes() const { return trainPreventCrashes_; }
    void SetTrainPreventCrashes(bool v) { trainPreventCrashes_ = v; }

    /// The real train this component belongs to, or null (a test double host).
    Train* OwnTrain() const;

    void HandleOnHitOtherCarriage(Carriage& myCarriage, Carriage& otherCarriage);
    void HandleOnStoppedCollidingWithCarriage(Carriage& myCarriage, Carriage& otherCarriage);
    void ProcessDelayedHits();
    /// Crashes this train on its own, as debris (crash zones).
    void ForceCrash();

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;

  private:
    /// The round's trains service this train's crashes are announced on; null while not on a train.
    TrainsRound* RoundOfTrains() const;
    void DoTrainCrash(TrainCollision* first, Carriage* firstCarriage, float firstPower,
                      TrainCollision* second, Carriage* secondCarriage, float secondPower);
    bool TryPreventCrash(bool gameEnding);
    static std::vector<Train*> DetermineWhichTrainsWillDie(TrainCollision* first, TrainCollision* second);
    static Train* GetTrainToKill(TrainCollision* first, TrainCollision* second);
    static engine::Vector3 CollisionPoint(Carriage* first, Carriage* second);

    static inline bool ignoreAll_ = false;

    bool isCollidable_ = false;
    bool isPaused_ = false;
    bool canSurviveCrashes_ = false;
    bool trainPreventCrashes_ = false;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
