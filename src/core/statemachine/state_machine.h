#pragma once
// FiniteStateMachine: states on a stack. The top state has the focus and is updated; the states under it
// stay entered and get an unfocused update each frame. Every change takes effect at once.
//
// The stack holds references only: the owner creates and keeps the states.
#include <string>
#include <vector>

#include "core/containers/list_stack.h"
#include "core/statemachine/fsm_state.h"

namespace sy {

class FiniteStateMachine {
  public:
    /// The owner calls it once a frame: the top's update and late update, then the unfocused update of
    /// every state below it, bottom first.
    void FSMUpdate();
    /// The top loses the focus, then `state` is pushed, entered and focused. `args` is not used.
    void PushState(IFSMState* state, const std::vector<void*>& args = {});
    /// The top loses the focus and exits, is removed, and the new top gains the focus. Null when empty.
    IFSMState* PopState();
    /// Removes every state, each losing the focus and exiting; uncovered states are not refocused.
    void PopAll();
    /// Replaces the whole stack with `state`.
    void NewState(IFSMState* state);

    IFSMState* Peek() const;
    IFSMState* PeekUnder() const;
    bool HasState(const IFSMState* state) const;
    /// The states bottom to top, each followed by "->".
    std::string BuildStateStackString() const;

    int Count() const { return _StateStack.Count(); }

  private:
    ListStack<IFSMState*> _StateStack;
};

}  // namespace sy
