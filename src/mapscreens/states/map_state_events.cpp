/*
 * Forwards the focus events of the SimpleState on its object to the static ones until it is
 * destroyed. Start subscribes first and then raises the event that matches the present focus, so
 * listeners need not wait for a change; without a state it raises nothing.
 */
#include "mapscreens/states/map_state_events.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "ui/windows/simple_state.h"

namespace sy {

SY_REGISTER_COMPONENT(MapStateEvents);

void MapStateEvents::Start() {
    SimpleState* state = GetComponent<SimpleState>();
    if (!state) return;
    gained_ = state->OnGainedFocus.Subscribe([](SimpleState&) { OnMapStateGainedFocus.Invoke(); });
    lost_ = state->OnLostFocus.Subscribe([](SimpleState&) { OnMapStateLostFocus.Invoke(); });
    (state->focused() ? OnMapStateGainedFocus : OnMapStateLostFocus).Invoke();
}

void MapStateEvents::OnDestroy() {
    gained_ = {};
    lost_ = {};
}

}  // namespace sy
