#include "shipments/shipment_locations.h"

#include <fmt/format.h>

#include "round/cargo/cargo.h"
#include "shipments/factory_location.h"
#include "shipments/map_location_factory.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

WorldMapLocations* ShipmentLocations::Registry() {
    return WorldMapLocations::instance();
}

MapTileLocation* ShipmentLocations::LocationAt(MapCoord cell) {
    const WorldMapLocations* registry = Registry();
    return registry ? registry->GetLocationAtCoord(cell) : nullptr;
}

CityLocation* ShipmentLocations::CityAt(MapCoord cell) {
    const MapTileLocation* location = LocationAt(cell);
    if (!location || dynamic_cast<const MapLocationFactory*>(location)) return nullptr;
    return location->locationData.get();
}

FactoryLocation* ShipmentLocations::FactoryAt(MapCoord cell) {
    const auto* factory = dynamic_cast<const MapLocationFactory*>(LocationAt(cell));
    return factory ? factory->factoryData.get() : nullptr;
}

std::vector<FactoryLocation*> ShipmentLocations::AllFactories() {
    std::vector<FactoryLocation*> out;
    if (const WorldMapLocations* registry = Registry())
        for (const auto& ref : registry->locations)
            if (const auto* f = dynamic_cast<const MapLocationFactory*>(ref.Get());
                f && f->factoryData && f->IsLocationEnabled())
                out.push_back(f->factoryData.get());
    return out;
}

std::vector<CityLocation*> ShipmentLocations::AllCities() {
    std::vector<CityLocation*> out;
    if (const WorldMapLocations* registry = Registry())
        for (const auto& ref : registry->locations)
            if (const MapTileLocation* l = ref.Get();
                l && !dynamic_cast<const MapLocationFactory*>(l) && l->locationData)
                out.push_back(l->locationData.get());
    return out;
}

std::string ShipmentLocations::NameOf(MapCoord cell) {
    if (const MapTileLocation* l = LocationAt(cell)) return l->GetLocationName();
    return fmt::format("[{},{}]", cell.c, cell.r);
}

PlayerDataStore* ShipmentLocations::ActiveSave() {
    PlayerProgression* progression =
        PlayerProgression::IsInitialised() ? PlayerProgression::instance() : nullptr;
    return progression ? progression->activePlayerData() : nullptr;
}

void ShipmentLocations::RequestSave(SavePriority priority) {
    if (PlayerProgression::IsInitialised())
        if (PlayerProgression* progression = PlayerProgression::instance()) progression->DoSave(priority);
}

std::vector<WaitingPlayableCargo>* CityCargo::WaitingCargo(const CityLocation& city) {
    PlayerDataStore* save = ShipmentLocations::ActiveSave();
    return save ? &save->GetLocationProgressFromCityName(city.name()).playableCargo : nullptr;
}

bool CityCargo::IsAtCargoCapacity(const CityLocation& city) {
    const auto* waiting = WaitingCargo(city);
    return waiting && static_cast<int>(waiting->size()) >= city.maxWaitingCargo;
}

void CityCargo::AddWaitingCargo(const CityLocation& city, const Cargo& kind) {
    auto* waiting = WaitingCargo(city);
    if (!waiting) return;
    if (cargo::priority(kind) == CargoPriority::Important) {
        for (const WaitingPlayableCargo& w : *waiting)
            if (w.cargo && *w.cargo == kind) return;
        waiting->insert(waiting->begin(), WaitingPlayableCargo{kind});
    } else {
        waiting->push_back(WaitingPlayableCargo{kind});
    }
}

int CityCargo::DeliverCargo(const CityLocation& city, const Cargo& kind, int amount) {
    PlayerDataStore* save = ShipmentLocations::ActiveSave();
    if (!save) return 0;
    MultiCargoList& held = save->GetLocationProgressFromCityName(city.name()).collectableCargo;
    int count = 0;
    for (const CargoUnits& u : held.cargoList)
        count += u.num;
    const int room = city.maxWaitingCargo - count;
    if (room <= 0 || amount <= 0) return 0;
    const int added = std::min(amount, room);
    bool found = false;
    for (CargoUnits& u : held.cargoList)
        if (u.c == kind) {
            u.num += added;
            found = true;
            break;
        }
    if (!found) held.cargoList.push_back({kind, added});
    ShipmentLocations::RequestSave(SavePriority::PRIORITY_LOW);
    return added;
}

}  // namespace sy
