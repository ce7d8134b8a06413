#pragma once
// Relays from an animator's states to scene code: AnimatorOnEnteredState and AnimatorOnExitedState raise
// an event with the state's information; AnimatorDisableGameObjectOnExitedState hides the animator's
// object when its state is left (a popup that closes itself at the end of its hide animation).
#include "engine/anim/state_machine_behaviour.h"
#include "engine/event/event.h"

namespace sy {

class AnimatorOnEnteredState : public engine::StateMachineBehaviour {
  public:
    engine::Event<const engine::AnimatorStateInfo&> OnEnteredState;
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info) override {
        OnEnteredState.Invoke(info);
    }
};

class AnimatorOnExitedState : public engine::StateMachineBehaviour {
  public:
    engine::Event<const engine::AnimatorStateInfo&> OnExitedState;
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info) override {
        OnExitedState.Invoke(info);
    }
};

class AnimatorDisableGameObjectOnExitedState : public engine::StateMachineBehaviour {
  public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};

}  // namespace sy
