#include "game/platform/social/location_chain_achievement.h"

#include "worldmap/cell_object.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

void LocationChainAchievement::ListenToEvents() {
    subscription_ = WorldMapLocations::OnMapPathsRebuilt().Subscribe([this] { AttemptUnlock(); });
}

bool LocationChainAchievement::CanUnlock() {
    for (std::size_t i = 0; i + 1 < locationsToChain.size(); ++i) {
        const std::shared_ptr<CityLocation>& a = locationsToChain[i];
        const std::shared_ptr<CityLocation>& b = locationsToChain[i + 1];
        if (!a || !b || !a->IsConnectedToNetwork() || !b->IsConnectedToNetwork()) return false;
        WorldMapLocations* map = WorldMapLocations::instance();
        if (!map) return false;
        const MapTileLocation* ta = map->GetTileLocationFromLocationData(a.get());
        const MapTileLocation* tb = map->GetTileLocationFromLocationData(b.get());
        if (!ta || !tb || !map->IsDirectlyConnected(*ta, *tb)) return false;
    }
    return true;
}

}  // namespace sy
