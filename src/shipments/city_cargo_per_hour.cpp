/*
 * Turns each automatic route's loop into cargo value per hour, summed per city. GetCargoPerHour
 * does the work for one driver; the grand total and the per-driver map are both built from its
 * results.
 */
#include "shipments/city_cargo_per_hour.h"

#include "round/cargo/cargo.h"
#include "shipments/shipment_locations.h"
#include "shipments/shipment_transit_helper.h"

namespace sy {

CityCargoPerHour CityCargoPerHour::GetCargoPerHour(const ShipmentTransitHelper& driver) {
    CityCargoPerHour result;
    const double loop = driver.GetTotalLoopTimeUnmultiplied();
    for (const ShipmentStop& stop : driver.shipmentRoute().stops) {
        const CityLocation* city = ShipmentLocations::CityAt(stop.coord);
        if (!city) continue;  // factories count nothing
        // A loop of 1800 s runs 3600 / 1800 = 2 times an hour, so a stop of 10 units worth 3 each
        // adds 2 * 10 * 3 = 60. A city with several stops on the loop gets their sum.
        const double value = 3600.0 / loop * stop.units * cargo::unitValue(stop.cargo).value;
        result.perCity[city] += static_cast<float>(value);
    }
    return result;
}

void CityCargoPerHour::AddCargoPerHour(const CityCargoPerHour& other) {
    for (const auto& [city, value] : other.perCity)
        perCity[city] += value;
}

CityCargoPerHour CityCargoPerHour::GetTotalCargoPerHour(
    const std::vector<const ShipmentTransitHelper*>& drivers) {
    CityCargoPerHour total;
    for (const ShipmentTransitHelper* d : drivers)
        if (d) total.AddCargoPerHour(GetCargoPerHour(*d));
    return total;
}

std::map<const ShipmentTransitHelper*, CityCargoPerHour> CityCargoPerHour::CalculateShipmentCityCargoPerHour(
    const std::vector<const ShipmentTransitHelper*>* drivers) {
    std::map<const ShipmentTransitHelper*, CityCargoPerHour> out;
    if (!drivers) return out;
    for (const ShipmentTransitHelper* d : *drivers)
        if (d && d->IsPathValid()) out[d] = GetCargoPerHour(*d);
    return out;
}

}  // namespace sy
