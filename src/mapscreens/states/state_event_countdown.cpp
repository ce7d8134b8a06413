/*
 * Checks every frame instead of waiting for an event, so a tutorial queued before the countdown
 * opened closes it too.
 */
#include "mapscreens/states/state_event_countdown.h"

#include "engine/assets/type_registry.h"
#include "tiles/map_context.h"
#include "ui/windows/state_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(State_EventCountdown);

void State_EventCountdown::Update() {
    if (!MapContext::IsMapTutorialQueuedOrRunningOn(MapContext::Of(*this))) return;
    if (StateManager* manager = StateManager::instance()) manager->PopState();
}

}  // namespace sy
