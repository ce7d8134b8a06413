/*
 * Builds a two-level weighted choice: first a city, then a cargo for it. ProcessCSV and
 * Deserialise are the two ways to fill it, and Serialise reads it back out; the selector holds the
 * city weights, while the map, under the same city pointers, holds the cargo weights. Those
 * pointers are raw, so the cities have to outlive the table.
 */
#include "shipments/shipment_location_selector.h"

#include <algorithm>

#include "core/data/csv_data_table.h"
#include "engine/log/log.h"
#include "round/cargo/cargo.h"
#include "round/cargo/cargo_manager.h"
#include "worldmap/map_city_data.h"

namespace sy {

bool ShipmentLocationSelector::ProcessCSV(const CSVDataTable& csv, const MapCityData& cities) {
    const CSVDataTable::DataTable* table = csv.GetTable("**CargoTable");
    if (!table) return false;
    std::vector<std::string> cargoColumns;
    const CargoManager* manager = CargoManager::instance();
    // A column counts as cargo when the manager knows its name; with no manager none does, and the
    // cities get empty cargo choices.
    for (const std::string& column : table->Columns()) {
        if (manager && manager->Get(cargo::Make(column))) {
            engine::Log::Info("CARGO column: {0}", column);
            cargoColumns.push_back(column);
        } else {
            engine::Log::Info("Skipping column: {0}", column);
        }
    }
    // Both structures are filled as locals and moved in at the end, so a return on a bad row keeps
    // the old table whole.
    WeightedSelector<const CityLocation*> selector;
    std::map<const CityLocation*, WeightedSelector<Cargo>> map;
    for (int row = 0; row < table->NumRows(); ++row) {
        const std::string name = table->Get("Locations", row, std::string()).value_or(std::string());
        const std::shared_ptr<CityLocation> city = cities.LookupCityFromName(name);
        if (!city) {
            engine::Log::Warning("Unable to find location '{0}'", name);
            continue;
        }
        const float weight = table->GetFloat("City Weight", row, 0.0f);
        // The fallback weight is 0 and NaN fails the test too, so either one ends the import,
        // whereas an unknown city name only skips its row.
        if (!(weight > 0.0f)) {
            engine::Log::Error("Cant have a negative weight in weighted list! (CargoTable row {0}, {1})", row,
                               name);
            return false;
        }
        if (map.contains(city.get())) {
            engine::Log::Error("CargoTable row {0}: '{1}' is named twice", row, name);
            return false;
        }
        WeightedSelector<Cargo> cargoChoice;
        for (const std::string& column : cargoColumns) {
            const float w = table->GetFloat(column, row, 0.0f);
            // A weight of 0 or less keeps this cargo out of the city's choice.
            if (w > 0.0f) cargoChoice.Add(cargo::Make(column), w);
        }
        selector.Add(city.get(), weight);
        map[city.get()] = std::move(cargoChoice);
    }
    locationSelector_ = std::move(selector);
    locationMap_ = std::move(map);
    return true;
}

WeightedSelector<const CityLocation*> ShipmentLocationSelector::GetCitySelector(
    const std::vector<const CityLocation*>& cities) const {
    return WeightedSelectorUtils::GetSubset(locationSelector_, cities);
}

// A city can be in the table with no cargo at all, so a non-null result may still be an empty
// selector.
const WeightedSelector<Cargo>* ShipmentLocationSelector::CargoFor(const CityLocation* city) const {
    auto it = locationMap_.find(city);
    return it == locationMap_.end() ? nullptr : &it->second;
}

std::vector<ShipmentLocationSelector::LocationCargoTable> ShipmentLocationSelector::Serialise() const {
    std::vector<LocationCargoTable> stored;
    for (const auto& entry : locationSelector_.list()) {
        LocationCargoTable t{entry.Value, entry.Weight, {}};
        if (const WeightedSelector<Cargo>* c = CargoFor(entry.Value))
            for (const auto& p : c->list())
                t.cargoWeight.push_back({p.Value, p.Weight});
        std::stable_sort(
            t.cargoWeight.begin(), t.cargoWeight.end(),
            [](const CargoWeight& a, const CargoWeight& b) { return a.cargo.name() < b.cargo.name(); });
        stored.push_back(std::move(t));
    }
    // Sorting by name keeps the order of the sheet's rows out of the stored form.
    std::stable_sort(stored.begin(), stored.end(),
                     [](const LocationCargoTable& a, const LocationCargoTable& b) {
                         if (!a.location || !b.location) return false;
                         return a.location->name() < b.location->name();
                     });
    return stored;
}

void ShipmentLocationSelector::Deserialise(const std::vector<LocationCargoTable>& stored) {
    locationSelector_ = {};
    locationMap_.clear();
    for (const LocationCargoTable& t : stored) {
        // Drops a row with a bad weight quietly, where ProcessCSV would refuse the whole sheet.
        if (!t.location || !(t.locationWeight > 0.0f)) continue;
        locationSelector_.Add(t.location, t.locationWeight);
        WeightedSelector<Cargo> c;
        for (const CargoWeight& w : t.cargoWeight)
            if (w.weighting > 0.0f) c.Add(w.cargo, w.weighting);
        locationMap_[t.location] = std::move(c);
    }
}

}  // namespace sy
