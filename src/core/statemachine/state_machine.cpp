/*
 * Runs the states of a stack of borrowed pointers and tells them about each change. A state is
 * entered before it gains the focus and loses the focus before it exits. Hooks run in the middle
 * of an operation, so a hook that changes the stack does so at once.
 */
#include "core/statemachine/state_machine.h"

#include <algorithm>

#include "engine/log/log.h"

namespace sy {

void FiniteStateMachine::FSMUpdate() {
    if (_StateStack.empty()) return;
    // Read once: if StateUpdate pushes another state, the late update still goes to the state that
    // was on top at the start.
    IFSMState* top = _StateStack.Peek();
    top->StateUpdate();
    top->StateLateUpdate();
    // The size is read anew each time: a state pushed during the update makes its pusher a covered state.
    for (std::size_t i = 0; i + 1 < _StateStack.size(); ++i)
        _StateStack[i]->StateUnfocusedUpdate();
}

void FiniteStateMachine::PushState(IFSMState* state, const std::vector<void*>& /*args*/) {
    if (!state) {
        engine::Log::Error("FiniteStateMachine: tried to push a null state");
        return;
    }
    if (IFSMState* top = Peek()) top->StateLostFocus();
    _StateStack.Push(state);
    state->StateEnter();
    state->StateGainedFocus();
}

IFSMState* FiniteStateMachine::PopState() {
    if (_StateStack.empty()) return nullptr;
    IFSMState* top = _StateStack.Peek();
    top->StateLostFocus();
    top->StateExit();
    // Removed only after its hooks have run, so HasState still finds the state during its own
    // StateExit.
    _StateStack.Pop();
    if (IFSMState* under = Peek()) under->StateGainedFocus();
    return top;
}

void FiniteStateMachine::PopAll() {
    while (!_StateStack.empty()) {
        IFSMState* top = _StateStack.Peek();
        top->StateLostFocus();
        top->StateExit();
        _StateStack.Pop();
    }
}

void FiniteStateMachine::NewState(IFSMState* state) {
    if (!state) {
        engine::Log::Error("FiniteStateMachine: tried to enter a null state");
        return;
    }
    // The null check comes first, so a refused call leaves the old stack in place. Otherwise the
    // old states have exited before the new one enters.
    PopAll();
    _StateStack.Push(state);
    state->StateEnter();
    state->StateGainedFocus();
}

IFSMState* FiniteStateMachine::Peek() const {
    return _StateStack.Peek();
}

IFSMState* FiniteStateMachine::PeekUnder() const {
    return _StateStack.size() < 2 ? nullptr : _StateStack[_StateStack.size() - 2];
}

bool FiniteStateMachine::HasState(const IFSMState* state) const {
    return std::find(_StateStack.begin(), _StateStack.end(), state) != _StateStack.end();
}

std::string FiniteStateMachine::BuildStateStackString() const {
    std::string out;
    for (const IFSMState* s : _StateStack)
        out += s->ToString() + "->";
    return out;
}

}  // namespace sy
