#pragma once
// TutorialRoundAdapter: the round as the in-round tutorial window hands it to its runner and step
// components: the level controller's trains and scripted spawns, the trains' exits and crashes, the
// connections the player lays and the touches no train took, and what the round has counted so far.
#include <utility>

#include "engine/object/ref.h"
#include "roundscreens/postgame/crashed_carriage_animated_cleaner.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

class GameScoringSystem;
class LevelController;
class LevelGameInput;
class LevelStats;
class StarPowerController;
class TrainCrashManager;
struct TrainEvents;

class TutorialRoundAdapter : public ITutorialRound {
  public:
    /// The round's counters that a tutorial may take back, each absent when the round has none.
    struct Results {
        engine::Ref<LevelStats> stats;
        engine::Ref<GameScoringSystem> scoring;
        engine::Ref<StarPowerController> stars;
        /// The owner of the wrecks a step may sweep away.
        engine::Ref<TrainCrashManager> crashes;
        /// The round's game input, whose touches on nothing a step may wait for.
        engine::Ref<LevelGameInput> input;
    };

    explicit TutorialRoundAdapter(LevelController* level, Results results = {})
        : level_(level), results_(std::move(results)) {}

    RoundContext* roundContext() const override;
    bool HasOverrideTrainsWaiting() const override;
    int TrainsInPlay() const override;
    std::vector<Train*> Trains() const override;
    TrackGate* BestExitFor(const Train& train) const override;
    bool IsTrainHeld(const Train& train) const override;
    engine::Subscription SubscribeTrainExited(std::function<void(bool onTarget)> h) override;
    engine::Subscription SubscribeTrainCrashed(std::function<void()> h) override;
    engine::Subscription SubscribeConnectionLaid(std::function<void()> h) override;
    engine::Subscription SubscribeUnhandledTouch(std::function<void()> h) override;
    void SetSignPulse(bool on) override;
    void PulseSignsOnce(float delay, const std::string& destination, int entranceHeading) override;
    void ResetResults(bool score, bool stars, bool cargo) override;
    void ResetDifficulty() override;
    engine::Subscription SubscribeTrainSpawned(std::function<void(Train&)> h) override;
    engine::Subscription SubscribeNewWreck(std::function<void()> h) override;
    void SweepWreck(const TutorialWreckSweep& sweep) override;
    void SetTutorialHold(Train& train, bool held) override;
    void DragConnectionToward(Train& train, engine::Vector3 position) override;
    void FinaliseConnection(Train& train) override;

  private:
    /// The events of the level's round's trains; null without a level.
    TrainEvents* RoundTrains() const;

    engine::Ref<LevelController> level_;
    Results results_;
    /// The fly-off of swept carriages and cargo; its routines run on the crash manager.
    CrashedCarriageAnimatedCleaner cleaner_;
};

}  // namespace sy
