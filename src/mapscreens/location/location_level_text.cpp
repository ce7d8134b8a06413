/*
 * Builds a location's two texts from its city data: the name, looked up as a noun key and shown as
 * it stands when no noun string exists, and the level line, empty without an active level.
 */
#include "mapscreens/location/location_level_text.h"

#include "round/level/level_data.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

std::string LocationLevelText::Title(const MapTileLocation& location) {
    // A factory has no city data: its name is a noun key all the same ("CoalWorks").
    const std::string name =
        location.locationData ? location.locationData->name() : location.GetLocationName();
    return Localisation::HasNounString(name) ? Localisation::GetNounString(name) : name;
}

std::string LocationLevelText::Level(const MapTileLocation& location) {
    const std::shared_ptr<CityLocation>& city = location.locationData;
    const std::shared_ptr<const LevelData> data = city ? city->activeLevelData() : nullptr;
    const int index = data ? city->LevelIndexOf(*data) : -1;
    if (index < 0) return {};
    // Indices count from 0, so index 0 with a MaxLevel of 2 gives the numbers 1 and 3.
    return Localisation::Format("UI_Location_Level", {index + 1, city->MaxLevel() + 1});
}

}  // namespace sy
