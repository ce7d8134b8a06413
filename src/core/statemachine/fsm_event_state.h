#pragma once
// EventState: a state that raises one event per state operation, for states whose behaviour is spread
// over many components.
#include <string>

#include "core/statemachine/fsm_state.h"
#include "engine/event/event.h"

namespace sy {

class EventState : public FSMState {
  public:
    explicit EventState(std::string name) : _StateName(std::move(name)) {}

    void StateEnter() override;
    void StateUpdate() override;
    void StateLateUpdate() override;
    void StateUnfocusedUpdate() override;
    void StateExit() override;
    void StateLostFocus() override;
    void StateGainedFocus() override;
    std::string ToString() const override { return _StateName; }

    /// Drops every subscriber of the seven events; the owner calls it when it goes away.
    void CleanUpEvents();

    engine::Event<> EventEnter;
    engine::Event<> EventUpdate;
    engine::Event<> EventLateUpdate;
    engine::Event<> EventExit;
    engine::Event<> EventGainedFocus;
    engine::Event<> EventLostFocus;
    engine::Event<> EventUnfocusedUpdate;

  private:
    std::string _StateName = "NullName";
};

}  // namespace sy
