/*
 * Each state call raises the matching event through ActionUtils::CallSafe, so the state's
 * behaviour is whatever its subscribers do.
 */
#include "core/statemachine/fsm_event_state.h"

#include "core/utils/action_utils.h"

namespace sy {

void EventState::StateEnter() {
    ActionUtils::CallSafe(EventEnter);
}
void EventState::StateUpdate() {
    ActionUtils::CallSafe(EventUpdate);
}
void EventState::StateLateUpdate() {
    ActionUtils::CallSafe(EventLateUpdate);
}
void EventState::StateUnfocusedUpdate() {
    ActionUtils::CallSafe(EventUnfocusedUpdate);
}
void EventState::StateExit() {
    ActionUtils::CallSafe(EventExit);
}
void EventState::StateLostFocus() {
    ActionUtils::CallSafe(EventLostFocus);
}
void EventState::StateGainedFocus() {
    ActionUtils::CallSafe(EventGainedFocus);
}

// Nothing is raised here, so subscribers get no EventExit from this call. An event added to the
// class needs its own line here.
void EventState::CleanUpEvents() {
    EventEnter.Clear();
    EventUpdate.Clear();
    EventLateUpdate.Clear();
    EventExit.Clear();
    EventGainedFocus.Clear();
    EventLostFocus.Clear();
    EventUnfocusedUpdate.Clear();
}

}  // namespace sy
