#pragma once
// The network fixture's hand-made map with factories beside the cities, a fake calendar clock and a
// cargo kind per city, for the shipment and route tests.
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "core/time/zintu_time.h"
#include "core/time/zintu_time_manual_clock.h"
#include "engine/settings/settings.h"
#include "round/cargo/cargo.h"
#include "shipments/auto_shipment_route.h"
#include "shipments/factory_location.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map_location_factory.h"
#include "support/fixed_device_id.h"
#include "tiles/map_context.h"
#include "tiles/network_fixture.h"

namespace shipment_test {

using namespace sy;

inline const DateTime T0 = DateTime::FromCivil(2026, 3, 2, 9, 0, 0, DateTimeKind::Utc);

inline TimeSpan Secs(double s) {
    return TimeSpan(static_cast<std::int64_t>(s * 1.0e7));
}
inline double SecondsBetween(DateTime a, DateTime b) {
    return std::chrono::duration<double>(b - a).count();
}

class ShipmentTest : public network_test::NetworkTest {
  protected:
    void SetUp() override {
        engine::Settings::Main().DeleteAll();  // every test starts from a new player's save
        NetworkTest::SetUp();
        clock = std::make_shared<ManualUnbiasedClock>(T0);
        ZintuTime::SetClock(clock);
        PerDeviceInt::SetInstallIDProvider(&device);
    }
    void TearDown() override {
        PerDeviceInt::SetInstallIDProvider(nullptr);
        ZintuTime::SetClock(nullptr);
        NetworkTest::TearDown();
    }

    /// A city that sends `cargoKey`.
    MapTileLocation& CargoCity(const std::string& name, MapCoord at, const std::string& cargoKey,
                               bool starting = false) {
        MapTileLocation& city = City(name, at, starting);
        city.locationData->locationSendsCargo = cargo::Make(cargoKey);
        city.locationData->coordinate = at;
        return city;
    }

    /// An 8 x 3 map with Mons (sending coal, the starting city) and Bruges (sending fish) at its ends,
    /// joined by a straight line of five tiles; the two cities, Mons first.
    std::pair<MapTileLocation*, MapTileLocation*> MonsToBrugesLine() {
        MakeMap(8, 3);
        MapTileLocation& mons = CargoCity("Mons", {0, 1}, "Cargo_Coal", true);
        MapTileLocation& bruges = CargoCity("Bruges", {6, 1}, "Cargo_Fish");
        Row({1, 1}, 5);
        registry->InitialiseConnections();
        return {&mons, &bruges};
    }

    MapLocationFactory& Factory(const std::string& name, MapCoord at) {
        auto data = std::make_shared<FactoryLocation>();
        data->engine::Object::name = name;
        data->coordinate = at;
        engine::GameObject& go = engine::GameObject::Create(name);
        auto& loc = go.AddComponent<MapLocationFactory>();
        loc.factoryData = data;
        loc.SetNewCoordinate(at);
        registry->locations.emplace_back(loc);
        loc.JoinMap(FactoriesMap());
        return loc;
    }

    /// The answers the screens above give the factories (all unset: a map without those screens).
    FactoryMapHooks& hooks() { return FactoriesMap().factoryHooks; }
    FactoryMapServices services() { return FactoryMapServices(&FactoriesMap()); }

    /// A route from the city to the factory with the city's cargo, one unit a visit.
    static std::shared_ptr<AutoShipmentRoute> RouteTo(const MapTileLocation& city,
                                                      const MapLocationFactory& factory, int units = 1) {
        return std::make_shared<AutoShipmentRoute>(
            city.coordinate(),
            std::vector<ShipmentStop>{{factory.coordinate(), city.locationData->locationSendsCargo, units}});
    }

    /// The context the factories made here join: the map's own (which its objects find through their
    /// scene), or one of their own while no map is made.
    MapContext& FactoriesMap() {
        if (map) return Context();
        if (!ownContext_) ownContext_ = &MapContext::On(engine::GameObject::Create("MapContext"));
        return *ownContext_;
    }
    MapContext* ownContext_ = nullptr;
    std::shared_ptr<ManualUnbiasedClock> clock;
    testing_support::FixedDevice device{"this-device"};
};

/// The fixture with a 21 x 21 map and the factories' services to the screens above left empty.
class FactoryMapTest : public ShipmentTest {
  protected:
    void SetUp() override {
        ShipmentTest::SetUp();
        MakeMap(21, 21);
    }
};

}  // namespace shipment_test
