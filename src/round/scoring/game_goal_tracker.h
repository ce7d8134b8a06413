#pragma once
// GameGoalTracker: the round's goal, for levels played for a goal instead of against the clock. At the
// first Game entry with no tutorial running or queued (or at the end of a tutorial with none queued behind
// it) it makes the round endless and sets up the goal component on its own object. Once the goal is met
// no further train is released (the spawner reads it through SpawnControllerGoal), the last train is
// hurried out, and the round ends with FINISHED_GOAL in the Game update in which no train is left.
#include <string>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "round/spawning/spawn_controller_level.h"

namespace sy {

class GameGoal;
class RoundContext;

class GameGoalTracker : public SingletonBehaviour<GameGoalTracker>, public SpawnControllerGoal {
  public:
    static constexpr const char* kResourceName = "GameGoalTracker";

    /// Raised in the Game update in which the goal becomes met.
    engine::Event<> OnGoalMet;

    GameGoalTracker() = default;
    // A copy (a scene template instantiated) starts not set up and unsubscribed.
    GameGoalTracker(const GameGoalTracker& other) : SingletonBehaviour(other), SpawnControllerGoal() {}

    /// The goal found at set-up; null before it, or when the object holds none.
    GameGoal* goal() const;
    bool isGoalMet() const { return _isGoalMet; }
    bool hasSetupGoal() const { return _hasSetupGoal; }

    /// The round whose tutorials hold the goal back until they have run; handed over by whoever places the
    /// tracker in the round, before it starts. Without one no tutorial is waited for.
    void SetRound(RoundContext& round);

    /// Once: endless round, the goal found and set up, OnSetupGoal.
    void SetupGoal();

    // SpawnControllerGoal.
    bool IsGoalMet() const override { return _isGoalMet; }

    // Handlers.
    void OnGameEnter();
    void OnGameUpdate();
    void HandleOnTutorialFinished(const std::string& tutorial);

    void Start() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool IsTutorialQueued() const;

    engine::Ref<RoundContext> round_;
    engine::Ref<GameGoal> _goal;
    bool _isGoalMet = false;
    bool _hasSetupGoal = false;
    bool subscribed_ = false;
    engine::Subscription tutorialFinished_;
};

}  // namespace sy
