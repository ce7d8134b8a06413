/*
 * Builds the city catalogue from its data file and answers lookups by name, cell and level. Read
 * fills two lists in the same order, one with keys and one with the cities alone, and picks the
 * starting city last because that lookup searches the filled list. Connection counts are not
 * stored but taken from the cities on each call. The lookups scan in file order and return the
 * first match, or null.
 */
#include "worldmap/map_city_data.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "round/level/level_data.h"
#include "worldmap/map_coord_utils.h"

namespace sy {

SY_REGISTER_DATA_ASSET(MapCityData);

namespace {

std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative char values
    // other than EOF.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

void MapCityData::Read(const engine::FieldReader& r) {
    // Both lists are emptied first, so reading again replaces the cities instead of adding to
    // them.
    cities.clear();
    allCities_.clear();
    const auto names = r.Get<std::vector<std::string>>("cities");
    if (names.empty()) r.Fail("cities", "the map needs at least one city");
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string field = "cities[" + std::to_string(i) + "]";
        std::shared_ptr<CityLocation> city = CityLocation::LoadCity(names[i]);
        // The code below dereferences city without another test, so it relies on Fail not
        // returning.
        if (!city) r.Fail(field, "no city '" + names[i] + "' in " + CityLocation::FOLDER);
        // Compares with the cities read so far, so the later of two on one cell is reported: if
        // the third shares the first's cell, the field named is cities[2].
        for (const LocationPair& other : cities) {
            if (other.city->coordinate == city->coordinate)
                r.Fail(field, names[i] + " stands on " + MapCoordUtils::ToString(city->coordinate) +
                                  " with " + other.locationKey);
        }
        // The map's pieces colour the city by its name.
        LocationLook::Keep(names[i], city->look);
        // Push to both lists together; LookupCityFromName reads one and the counts read the other.
        cities.push_back({names[i], city});
        allCities_.push_back(city);
    }
    const std::string starting = r.Get<std::string>("startingCity");
    startingCity_ = LookupCityFromName(starting);
    if (!startingCity_) r.Fail("startingCity", "'" + starting + "' is not one of the cities");
}

int MapCityData::CountConnectedCities() const {
    return static_cast<int>(std::count_if(allCities_.begin(), allCities_.end(),
                                          [](const auto& c) { return c->IsConnectedToNetwork(); }));
}

int MapCityData::CountDisconnectedCities() const {
    // With five cities of which two are connected, this gives 3.
    return static_cast<int>(allCities_.size()) - CountConnectedCities();
}

int MapCityData::CountAllConnectedLocations() const {
    return static_cast<int>(std::count_if(allCities_.begin(), allCities_.end(),
                                          [](const auto& c) { return c->IsRecordedAsConnected(); }));
}

std::shared_ptr<const CityLocation> MapCityData::CityOfLevel(const LevelData& level) {
    // A level without a resource path cannot be matched, and testing Exists first means a missing
    // catalogue gives null without a load being tried.
    if (level.resourcePath.empty() || !engine::Resources::Exists(RESOURCE)) return nullptr;
    const auto catalogue = engine::Resources::Load<MapCityData>(RESOURCE);
    if (!catalogue) return nullptr;
    for (const std::shared_ptr<CityLocation>& c : catalogue->AllCities())
        if (c && c->LevelIndexOf(level) >= 0) return c;
    return nullptr;
}

std::shared_ptr<CityLocation> MapCityData::LookupCityFromName(const std::string& name) const {
    if (name.empty()) return nullptr;
    // Both sides are lowered, so "mons" finds the key "Mons".
    const std::string wanted = Lower(name);
    for (const LocationPair& pair : cities)
        if (Lower(pair.locationKey) == wanted) return pair.city;
    return nullptr;
}

std::shared_ptr<CityLocation> MapCityData::GetLocationAtCoord(MapCoord coord) const {
    for (const LocationPair& pair : cities)
        if (pair.city->coordinate == coord) return pair.city;
    return nullptr;
}

}  // namespace sy
