#pragma once
// StateWaitForCrash: the runner of WaitForCrash, pushed over Game when a crash used up the round's
// allowance. It lets the player watch the crash for a moment, shows the crash tutorial once if there is
// one, and then ends the round.
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"

namespace sy {

class StateWaitForCrash : public engine::Behaviour {
  public:
    /// WaitForCrash is on the state stack.
    static bool IsWaitingForCrash();

    StateWaitForCrash() = default;
    // A copy (a scene template instantiated) has its settings but none of the original's subscriptions.
    StateWaitForCrash(const StateWaitForCrash& other)
        : engine::Behaviour(other),
          crashedTutorial(other.crashedTutorial),
          delayBeforeEnd(other.delayBeforeEnd) {}

    /// The tutorial to show after a crash (its name); empty for none.
    std::string crashedTutorial;
    /// Seconds of scaled time between the crash and the end of the round.
    float delayBeforeEnd = 1.0f;

    /// Authored: {"crashedTutorial": "tutorials/crash", "delayBeforeEnd": 1.0}.
    void Read(const engine::FieldReader& r);

    void Start() override;
    void OnDestroy() override;

    void OnEnter();
    /// Ends the round when WaitForCrash is on top; otherwise nothing.
    void DoCargoCount();

  private:
    engine::Routine WaitThenEnd();
    engine::Routine EndNextFrame();

    engine::SubscriptionSet tutorialEvents_;
};

}  // namespace sy
