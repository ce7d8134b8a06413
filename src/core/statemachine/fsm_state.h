#pragma once
// IFSMState: what the stack state machine calls on a state; FSMState: a base with every call empty.
#include <string>

namespace sy {

class IFSMState {
  public:
    virtual ~IFSMState() = default;
    virtual void StateEnter() = 0;
    virtual void StateUpdate() = 0;
    virtual void StateLateUpdate() = 0;
    virtual void StateUnfocusedUpdate() = 0;
    virtual void StateExit() = 0;
    virtual void StateLostFocus() = 0;
    virtual void StateGainedFocus() = 0;
    /// The state's text form, as the state stack is written in logs.
    virtual std::string ToString() const = 0;
};

class FSMState : public IFSMState {
  public:
    void StateEnter() override {}
    void StateUpdate() override {}
    void StateLateUpdate() override {}
    void StateUnfocusedUpdate() override {}
    void StateExit() override {}
    void StateLostFocus() override {}
    void StateGainedFocus() override {}
};

}  // namespace sy
