#pragma once
// CityCargoPerHour: how much cargo value per hour the automatic routes bring to each city, for tools and
// debug displays: one loop's deliveries at each city stop, scaled to an hour of the route's loop time.
#include <map>
#include <vector>

namespace sy {

class CityLocation;
class ShipmentTransitHelper;

class CityCargoPerHour {
  public:
    std::map<const CityLocation*, float> perCity;

    static CityCargoPerHour GetCargoPerHour(const ShipmentTransitHelper& driver);
    void AddCargoPerHour(const CityCargoPerHour& other);
    static CityCargoPerHour GetTotalCargoPerHour(const std::vector<const ShipmentTransitHelper*>& drivers);
    /// Each driver with a valid loop and its figures.
    static std::map<const ShipmentTransitHelper*, CityCargoPerHour> CalculateShipmentCityCargoPerHour(
        const std::vector<const ShipmentTransitHelper*>* drivers);
};

}  // namespace sy
