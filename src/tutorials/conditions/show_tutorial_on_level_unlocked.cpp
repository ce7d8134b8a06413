/*
 * Looks for a connected city whose open level lies above the chosen one and hands over to
 * AttemptShowTutorial. The check runs when the map state gains the focus, for as long as the
 * subscription made in Init lives.
 */
#include "tutorials/conditions/show_tutorial_on_level_unlocked.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "mapscreens/states/map_state_events.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(ShowTutorialOnLevelUnlocked);

bool ShowTutorialOnLevelUnlocked::HasUnchosenOpenLevel(const CityLocation& city) {
    // Capped at the city's top level: with level 4 unlocked and a maximum of 3, open is 3, and a
    // city already set to 3 does not trigger.
    const int open = std::min(city.UnlockedCityLevel(), city.MaxLevel());
    return open > 0 && city.CityLevelForCurrentObjective() < open && city.GetMinimumAllowedLevel() <= open;
}

void ShowTutorialOnLevelUnlocked::Init() {
    focused_ = MapStateEvents::OnMapStateGainedFocus.Subscribe([this] { CheckForUnchosenLevels(); });
}

bool ShowTutorialOnLevelUnlocked::CheckForUnchosenLevels() {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry) return false;
    for (const MapTileLocation* location : registry->GetConnectedLocations()) {
        const CityLocation* city = location->isCity ? location->locationData.get() : nullptr;
        // The first matching city ends the search, even when the attempt is refused.
        if (city && HasUnchosenOpenLevel(*city)) return AttemptShowTutorial();
    }
    return false;
}

}  // namespace sy
