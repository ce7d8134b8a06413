#pragma once
// HandyHintFlagListener: a round's scene component that, once every bit of `listenToFlag` becomes set,
// shows the player how to drag the train nearest `findTrainNear` toward its exit, until the player lays a
// connection. A touch on the train layer that no train took shows the hint again. The round's tutorials
// part hands it the round and a maker of hint hands when it builds the round.
// Authored ("type": "HandyHintFlagListener"): listenToFlag (flag names), distanceFromExit (90),
// delay (2), findTrainNear ([x, y, z]).
#include <functional>
#include <memory>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/records/tutorial_complete_flags.h"
#include "tutorials/hints/hint_step_delay.h"

namespace sy {

class HandyHint;
class ITutorialRound;
struct TutorialProgressData;

class HandyHintFlagListener : public engine::Behaviour {
  public:
    TutorialCompleteFlags listenToFlag = TutorialCompleteFlags::NONE;
    float distanceFromExit = 90.0f;
    float delay = 2.0f;
    engine::Vector3 findTrainNear{0.0f};
    bool playAgainOnHintFinish = false;

    HandyHintFlagListener() = default;
    HandyHintFlagListener(const HandyHintFlagListener& other)
        : engine::Behaviour(other),
          listenToFlag(other.listenToFlag),
          distanceFromExit(other.distanceFromExit),
          delay(other.delay),
          findTrainNear(other.findTrainNear) {}

    /// What the round hands it: the round its hint reads, and the maker of its hand (the hand template).
    void Bind(std::shared_ptr<ITutorialRound> round, std::function<HandyHint*()> makeHandyHint);

    HandyHint* handyHint() const;

    void Read(const engine::FieldReader& r);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Subscribe();
    void HandleFlagsChanged(const TutorialProgressData& data, TutorialCompleteFlags previous);
    void HandleConnectionLaid();
    void HandleUnhandledTouch();
    void HandleHintFinished();
    void DoHint();

    std::shared_ptr<ITutorialRound> round_;
    std::function<HandyHint*()> makeHandyHint_;
    engine::Ref<HandyHint> handyHint_;
    HintStepDelay pending_;
    engine::SubscriptionSet events_;
    engine::Subscription handFinished_;
    bool started_ = false;
};

}  // namespace sy
