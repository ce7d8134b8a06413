#pragma once
// TutorialRoundAdapter: the round as the in-round tutorial window hands it to its runner and step
// components: the level controller's trains and scripted spawns, the trains' exits and crashes, the
// connections the player lays and the touches no train took.
#include "engine/object/ref.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

class LevelController;

class TutorialRoundAdapter : public ITutorialRound {
  public:
    explicit TutorialRoundAdapter(LevelController* level) : level_(level) {}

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

  private:
    engine::Ref<LevelController> level_;
};

}  // namespace sy
