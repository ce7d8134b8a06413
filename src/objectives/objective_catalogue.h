#pragma once
// ObjectiveCatalogue (data/objectives/ObjectiveCatalogue.json): the game's objectives: the city catalogue
// the tables name cities from, the asset lookups, the global list, each city's levelling list, the main
// distributor and the custom series. Loading it imports every list's table with one shared set of ids, so an
// id used twice in any two lists is refused where it comes second (global list first, then the cities in
// catalogue order).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"

namespace sy {
class CityLocation;
class MapCityData;
}  // namespace sy

namespace sy::objectives {

class CityObjectiveDescriptions;
class CustomObjectiveDistributor;
class ObjectiveDistributorData;
class ObjectivesList;

class ObjectiveCatalogue : public engine::DataAsset {
  public:
    static constexpr const char* RESOURCE = "objectives/ObjectiveCatalogue";

    std::shared_ptr<const MapCityData> cities;
    std::shared_ptr<const CityObjectiveDescriptions> descriptions;
    std::shared_ptr<ObjectivesList> gameObjectives;
    std::shared_ptr<ObjectiveDistributorData> objectiveDistribution;
    /// The custom objective series, asked in this order.
    std::vector<std::shared_ptr<CustomObjectiveDistributor>> customObjectiveDistributors;
    /// Stand-in for the tutorial that opens a city's first objective: a connected city with a levelling
    /// list that never had an objective gets a slot when the objectives start or it joins the network.
    bool openFirstObjectiveInConnectedCities = false;

    void Read(const engine::FieldReader& r) override;

    /// Makes `list` the levelling list of its city (for catalogues made in code; Read does the same).
    void SetCityLevellingObjectives(std::shared_ptr<ObjectivesList> list);
    /// The levelling list of the city; null when it has none.
    std::shared_ptr<const ObjectivesList> CityLevellingObjectives(const CityLocation& city) const;
    /// The cities with levelling lists, in the city catalogue's order.
    std::vector<std::shared_ptr<const CityLocation>> CitiesWithLists() const;

  private:
    std::map<std::string, std::shared_ptr<ObjectivesList>> cityLists_;  // by city name
};

}  // namespace sy::objectives
