#include "presentation/map/world_map_location_displays.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "presentation/map/waiting_cargo_icon_display.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldMapLocationDisplays);

void WorldMapLocationDisplays::Read(const engine::FieldReader& r) {
    r.Read("pedestalsPerCity", pedestalsPerCity);
    if (pedestalsPerCity < 0) r.Fail("pedestalsPerCity", "must be 0 or more");
}

bool WorldMapLocationDisplays::AddDisplays() {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry || registry->locations.empty()) return false;
    for (const engine::Ref<MapTileLocation>& ref : registry->locations) {
        MapTileLocation* location = ref.Get();
        if (!location || !location->isCity || !location->locationData) continue;
        if (location->gameObject().GetComponentInChildren<WaitingCargoIconDisplay>(true)) continue;
        WaitingCargoIconDisplay::Create(location->transform(), pedestalsPerCity)
            .Initialise(location->locationData);
    }
    return true;
}

void WorldMapLocationDisplays::LateUpdate() {
    // The map's view stands the cities on their cells at its start, which may come after this one's.
    if (!added_) added_ = AddDisplays();
}

}  // namespace sy
