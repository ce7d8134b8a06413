#include "mapscreens/states/map_screen_input_gate.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(MapScreenInputGate);

void MapScreenInputGate::Read(const engine::FieldReader& r) {
    browsingState.name = r.Get<std::string>("browsingState", "");
    detailState.name = r.Get<std::string>("detailState", "");
}

void MapScreenInputGate::Start() {
    changed_ = StateManager::OnStateChanged().Subscribe([this](SimpleState&) { Apply(); });
    Apply();
}

void MapScreenInputGate::OnDestroy() {
    changed_ = {};
}

void MapScreenInputGate::Apply() {
    const StateManager* manager = StateManager::instance();
    const SimpleState* top = manager ? manager->GetTopState() : nullptr;
    if (!top) return;
    gate_ = top == browsingState.state() ? Gate::Browsing
            : top == detailState.state() ? Gate::Detail
                                         : Gate::Other;

    if (TrackTileDrawer* drawer = engine::FindObjectOfType<TrackTileDrawer>()) {
        const bool open = gate_ == Gate::Browsing;
        if (open) {
            drawer->UnblockTileInput(InteractionBlockReason::MAP_STATE);
        } else {
            drawer->BlockTileInput(InteractionBlockReason::MAP_STATE);
        }
        drawer->DockTileDrawer(open ? TrackTileDrawer::DockType::Normal : TrackTileDrawer::DockType::Hidden);
    }
    const bool blockLocations = gate_ == Gate::Other;
    if (blockLocations == locationsBlocked_) return;
    locationsBlocked_ = blockLocations;
    if (const WorldMapLocations* registry = WorldMapLocations::instance())
        for (const engine::Ref<MapTileLocation>& ref : registry->locations)
            if (MapTileLocation* location = ref.Get()) {
                if (blockLocations) {
                    location->BlockInteraction(InteractionBlockReason::MAP_STATE);
                } else {
                    location->UnblockInteraction(InteractionBlockReason::MAP_STATE);
                }
            }
}

}  // namespace sy
