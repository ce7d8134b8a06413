/*
 * Loads a chain of cities from an achievement's data and tests it against the tracks on the map.
 * Read turns the authored paths into loaded cities, so CanUnlock has only objects to compare, and
 * ListenToEvents hangs the inherited AttemptUnlock on the map's path rebuilds. The order of the
 * list matters, since only neighbours in it are compared.
 */
#include "game/platform/social/location_chain_achievement.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "worldmap/cell_object.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_DATA_ASSET(LocationChainAchievement);

void LocationChainAchievement::Read(const engine::FieldReader& r) {
    if (r.Has("achievementId")) {
        const engine::FieldReader id = r.Child("achievementId");
        id.Read("iOS_id", achievementId.iOS_id);
        id.Read("gpgs_id", achievementId.gpgs_id);
    }
    if (achievementId.id().empty()) r.Fail("achievementId", "an achievement needs its gpgs_id");
    r.Read("title", title);
    r.Read("incompleteDescription", incompleteDescription);
    r.Read("completedDescription", completedDescription);
    r.Read("icon", icon);
    // Cleared before the early return, so a second Read without the field leaves an empty chain
    // and not the former one.
    locationsToChain.clear();
    if (!r.Has("locationsToChain")) return;
    for (const engine::FieldReader& e : r.Array("locationsToChain")) {
        // An entry that is not a string becomes an empty path, which skips the load and ends in
        // the same failure as a path that yields no city.
        const std::string path = e.json().is_string() ? e.json().get<std::string>() : std::string();
        std::shared_ptr<CityLocation> city =
            path.empty() ? nullptr : engine::Resources::Load<CityLocation>(path);
        if (!city) e.Fail("", "not the resource path of a city");
        locationsToChain.push_back(std::move(city));
    }
}

void LocationChainAchievement::ListenToEvents() {
    subscription_ = WorldMapLocations::OnMapPathsRebuilt().Subscribe([this] { AttemptUnlock(); });
}

bool LocationChainAchievement::CanUnlock() {
    // The bound is written as i + 1 < size because size() - 1 would wrap round on an empty list.
    // Three cities give the pairs (0,1) and (1,2).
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
