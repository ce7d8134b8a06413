#pragma once
// IStateRunner: a queued map event. It sits on the object of its own state and knows when that state
// should be shown; the map's event controller asks the runners in a fixed order and shows one at a time.
// A runner ends when its state exits (or by FinishWithoutPoppingState when its state must stay).
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class SimpleState;

class IStateRunner : public engine::Behaviour {
  public:
    engine::Event<IStateRunner&> DidBecomeReady;
    engine::Event<IStateRunner&> OnFinished;

    virtual bool ShouldShow() = 0;
    virtual void Init() = 0;
    virtual void Show() = 0;
    virtual void WillShow() {}
    virtual void Cleanup() = 0;

    /// Takes the state on its own object, ends with that state's exit, then sets itself up (Init).
    void Initialise();
    /// WillShow, then the state manager shows the runner's state, then Show.
    void ShowState();
    /// Raises DidBecomeReady when the runner should show and someone listens.
    void SignalReadiness();
    /// Ends the runner while its state stays on the stack.
    void FinishWithoutPoppingState() { OnFinished.Invoke(*this); }
    SimpleState* state() const { return state_.Get(); }

  private:
    engine::Ref<SimpleState> state_;
    engine::Subscription stateExited_;
};

}  // namespace sy
