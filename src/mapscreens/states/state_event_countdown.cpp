#include "mapscreens/states/state_event_countdown.h"

#include "engine/assets/type_registry.h"
#include "mapscreens/states/state_map_tutorial.h"
#include "ui/windows/state_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(State_EventCountdown);

void State_EventCountdown::Update() {
    if (!State_MapTutorial::IsMapTutorialQueuedOrRunning()) return;
    if (StateManager* manager = StateManager::instance()) manager->PopState();
}

}  // namespace sy
