#pragma once
// MapCityData: the catalogue of the world map's locations (data/worldmap/MapCityData.json, "type":
// "MapCityData"): the cities by lookup key and the starting city. Lookups by name ignore case. A round
// counts the map's connected cities through it (RoundWorldMap) for a level whose day follows them.
//
// A malformed file (no cities, a city that does not load, two cities on one cell, no starting city)
// fails to load with the file and field named.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "round/assembly/round_services.h"
#include "worldmap/city_location.h"

namespace sy {

class MapCityData : public engine::DataAsset, public RoundWorldMap {
  public:
    static constexpr const char* RESOURCE = "worldmap/MapCityData";

    struct LocationPair {
        std::string locationKey;
        std::shared_ptr<CityLocation> city;
    };

    void Read(const engine::FieldReader& r) override;

    const std::vector<std::shared_ptr<CityLocation>>& AllCities() const { return allCities_; }
    std::shared_ptr<CityLocation> startingCity() const { return startingCity_; }
    int CountConnectedCities() const override;
    int CountDisconnectedCities() const;
    /// The connected cities (the starting city counts through its own flag).
    int CountAllConnectedLocations() const;
    std::shared_ptr<CityLocation> LookupCityFromName(const std::string& name) const;
    std::shared_ptr<CityLocation> GetLocationAtCoord(MapCoord coord) const;

    /// The shipped city (of the catalogue at RESOURCE) one of whose levels `level` is, matched by resource
    /// path; null for a level of no city or without a catalogue.
    static std::shared_ptr<const CityLocation> CityOfLevel(const LevelData& level);

    std::vector<LocationPair> cities;

  private:
    std::vector<std::shared_ptr<CityLocation>> allCities_;
    std::shared_ptr<CityLocation> startingCity_;
};

}  // namespace sy
