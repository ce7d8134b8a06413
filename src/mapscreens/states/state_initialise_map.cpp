/*
 * Does its work in its own state's first update, then leaves the stack; Show has set the flag by
 * which ShouldShow refuses from then on.
 */
#include "mapscreens/states/state_initialise_map.h"

#include "engine/assets/type_registry.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(State_InitialiseMap);

void State_InitialiseMap::Init() {
    if (SimpleState* s = state()) update_ = s->OnUpdate.Subscribe([this](SimpleState&) { HandleUpdate(); });
}

void State_InitialiseMap::HandleUpdate() {
    // Runs before the pop, so runners asked afterwards read the finished network.
    if (WorldMapLocations* registry = WorldMapLocations::instance()) registry->InitialiseConnections();
    if (StateManager* manager = StateManager::instance()) manager->PopState();
}

}  // namespace sy
