/*
 * Loads the assets that the catalogue names and ties them together. Read first fetches the city
 * table and the descriptions, then imports the global list, the cities' lists and the custom
 * series through one context, so their ids are checked against each other. City lists end up in a
 * map keyed by city name, which the lookups below read.
 */
#include "objectives/objective_catalogue.h"

#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "objectives/city_objective_descriptions.h"
#include "objectives/custom/custom_objective_distributor.h"
#include "objectives/objective_distributor_data.h"
#include "objectives/objectives_list.h"
#include "worldmap/map_city_data.h"

namespace sy::objectives {

SY_REGISTER_DATA_ASSET(ObjectiveCatalogue);

namespace {

template <typename T>
std::shared_ptr<T> Required(const engine::FieldReader& r, std::string_view field, const std::string& path) {
    auto asset = engine::Resources::Load<T>(path);
    if (!asset) r.Fail(field, "\"" + path + "\" cannot be loaded");
    return asset;
}

}  // namespace

void ObjectiveCatalogue::Read(const engine::FieldReader& r) {
    cities = Required<MapCityData>(r, "cities", r.Get<std::string>("cities", MapCityData::RESOURCE));
    descriptions = Required<CityObjectiveDescriptions>(r, "descriptions", r.Get<std::string>("descriptions"));
    objectiveDistribution = Required<ObjectiveDistributorData>(r, "objectiveDistribution",
                                                               r.Get<std::string>("objectiveDistribution"));
    openFirstObjectiveInConnectedCities = r.Get<bool>("openFirstObjectiveInConnectedCities", false);
    // Lives for this call only. The context holds plain pointers to it, to the cities and to the
    // descriptions, so both assets have to be loaded before this point.
    std::map<int, std::string> usedIds;
    const ObjectiveImportContext context{cities.get(), descriptions.get(), &usedIds};
    // The lists take their rows here, where every id of every list is seen.
    if (r.Has("gameObjectives")) {
        gameObjectives = Required<GameObjectives>(r, "gameObjectives", r.Get<std::string>("gameObjectives"));
        gameObjectives->Import(context);
    }
    const engine::FieldReader lists = r.Child("cityLevellingObjectives");
    // Walks the catalogue rather than the JSON keys, so the import order, and with it which
    // duplicate id is refused, does not depend on how the file is written.
    for (const auto& city : cities->AllCities()) {
        if (!lists.Has(city->name())) continue;
        const std::string path = lists.Get<std::string>(city->name());
        std::shared_ptr<ObjectivesList> list = Required<CityObjectivesList>(lists, city->name(), path);
        // Set before the list is stored, since SetCityLevellingObjectives ignores a list without a
        // city.
        list->city = city;
        list->Import(context);
        SetCityLevellingObjectives(std::move(list));
    }
    // The loop above looks up known cities only, so a misspelt name would otherwise be passed over
    // silently.
    for (const auto& [name, value] : lists.json().items()) {
        if (!cities->LookupCityFromName(name)) lists.Fail(name, "no city of that name in the city catalogue");
    }
    for (const std::string& path : r.Get<std::vector<std::string>>("customObjectiveDistributors", {})) {
        auto series = Required<CustomObjectiveDistributor>(r, "customObjectiveDistributors", path);
        series->cities = cities;
        if (series->customObjectivesList) series->customObjectivesList->Import(context);
        customObjectiveDistributors.push_back(std::move(series));
    }
}

void ObjectiveCatalogue::SetCityLevellingObjectives(std::shared_ptr<ObjectivesList> list) {
    // A later list for the same city replaces the earlier one. The key is still read from a valid
    // list, because std::move is only a cast and the pointer is taken by the assignment itself.
    if (list && list->city) cityLists_[list->city->name()] = std::move(list);
}

std::shared_ptr<const ObjectivesList> ObjectiveCatalogue::CityLevellingObjectives(
    const CityLocation& city) const {
    const auto it = cityLists_.find(city.name());
    return it == cityLists_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<const CityLocation>> ObjectiveCatalogue::CitiesWithLists() const {
    std::vector<std::shared_ptr<const CityLocation>> out;
    for (const auto& city : cities->AllCities()) {
        if (cityLists_.contains(city->name())) out.push_back(city);
    }
    return out;
}

}  // namespace sy::objectives
