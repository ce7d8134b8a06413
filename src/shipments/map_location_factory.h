#pragma once
// MapLocationFactory: a factory standing on its world-map cell. To the path searches it is a location like
// a city (a hub that ends every path); its data is the factory's asset rather than a city's.
#include <memory>

#include "shipments/factory_location.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

class MapLocationFactory : public MapTileLocation {
  public:
    MapLocationFactory() { isCity = false; }
    std::shared_ptr<FactoryLocation> factoryData;

    std::string GetLocationName() const override {
        return factoryData ? factoryData->name() : MapTileLocation::GetLocationName();
    }
    int GetVisionRadius() const override { return factoryData ? factoryData->visionRadius : 0; }
};

}  // namespace sy
