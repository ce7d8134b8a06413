#pragma once
// GameGoal: what a goal round plays for, a component beside the round's goal tracker. The tracker sets it
// up once and asks it each Game update whether it is met; its progress feeds the HUD's goal view.
// GameGoalDeliverXTrains, the one kind: deliver a number of trains to their right exits.
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class Train;

class GameGoal : public engine::Behaviour {
  public:
    virtual int progressMade() const = 0;
    virtual int progressNeeded() const = 0;
    virtual void SetupGoal() = 0;
    virtual bool CheckIfGoalIsMet() const = 0;

    /// Announces the goal's progress to its round (nothing outside a round).
    static void TriggerOnProgressChanged(GameGoal& goal);
};

class GameGoalDeliverXTrains : public GameGoal {
  public:
    GameGoalDeliverXTrains() = default;
    /// A copy (a scene template instantiated) has the setting, no count and no subscription.
    GameGoalDeliverXTrains(const GameGoalDeliverXTrains& other)
        : GameGoal(other), trainsToDeliver(other.trainsToDeliver) {}

    /// Scene setting.
    int trainsToDeliver = 0;
    int trainsDelivered = 0;

    int progressMade() const override { return trainsDelivered; }
    int progressNeeded() const override { return trainsToDeliver; }
    /// From now on each train counted at its right exit without a boost counts.
    void SetupGoal() override;
    bool CheckIfGoalIsMet() const override { return trainsDelivered >= trainsToDeliver; }

    void HandleOnTrainScoreCounted(Train& train, bool exitedSuccessfully);

    /// Scene field: "trainsToDeliver".
    void Read(const engine::FieldReader& r);

  protected:
    void OnDestroy() override { trainScoreCounted_.Reset(); }

  private:
    engine::Subscription trainScoreCounted_;
};

}  // namespace sy
