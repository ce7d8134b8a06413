#pragma once
// ShipmentLocationSelector: a weighted table, imported from a spreadsheet, of the cities shipments may go
// to and, for each, of the cargo it may receive; it draws a city among candidates and a cargo for it.
// The table is stored as a list of rows sorted by city name, each with its cargo sorted by name.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/containers/weighted_selector.h"
#include "playerdata/records/other_save_records.h"
#include "worldmap/city_location.h"

namespace sy {

class CityLocation;
class CSVDataTable;
class MapCityData;

class ShipmentLocationSelector {
  public:
    struct CargoWeight {
        Cargo cargo;
        float weighting = 0.0f;
    };
    struct LocationCargoTable {
        const CityLocation* location = nullptr;
        float locationWeight = 0.0f;
        std::vector<CargoWeight> cargoWeight;
    };

    /// Rebuilds the table from the sheet's "CargoTable"; false (logged) when the sheet breaks a rule (a
    /// city weight of 0 or less, a city named twice), leaving the table as it was.
    bool ProcessCSV(const CSVDataTable& csv, const MapCityData& cities);
    /// A selector of the listed cities only, each with its weight.
    WeightedSelector<const CityLocation*> GetCitySelector(
        const std::vector<const CityLocation*>& cities) const;
    /// The city's cargo choice; null for a city not in the table.
    const WeightedSelector<Cargo>* CargoFor(const CityLocation* city) const;

    /// The stored form, rebuilt from the selectors.
    std::vector<LocationCargoTable> Serialise() const;
    /// Rebuilds the selectors from the stored form.
    void Deserialise(const std::vector<LocationCargoTable>& stored);

  private:
    WeightedSelector<const CityLocation*> locationSelector_;
    std::map<const CityLocation*, WeightedSelector<Cargo>> locationMap_;
};

}  // namespace sy
