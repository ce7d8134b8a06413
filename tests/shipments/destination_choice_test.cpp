// The cargo value per hour that routes bring to cities, and the weighted table of destination cities and
// their cargo imported from a sheet.
#include "core/data/csv_data_table.h"
#include "round/cargo_test_rows.h"
#include "shipment_fixture.h"
#include "shipments/city_cargo_per_hour.h"
#include "shipments/shipment_location_selector.h"
#include "shipments/shipment_transit_helper.h"
#include "worldmap/map_city_data.h"

namespace shipment_test {
namespace {

// Checks two calculations: the cargo value per hour that routes bring to a city, and the import of
// a sheet that weights destination cities and lists their cargo. The first test builds routes from
// a factory to Bruges and compares hourly figures with hand-computed loop arithmetic. The second
// feeds a small sheet to a selector, reads back weights and cargo, then passes the stored rows
// through a second selector. Both replace the cargo rows before they make any cargo, so the
// expected values rest on the rows set here.
class CargoPerHourTest : public ShipmentTest {
  protected:
    /// A factory (0,1) whose routes run to Bruges (3,1) over two wood tiles: a loop of 2 × (28 + 20) s.
    void SetUp() override {
        ShipmentTest::SetUp();
        cargo_test::UseRows({cargo_test::Row("CARGO_PIANO", 5)});
        MakeMap(5, 3);
        factory = &Factory("Works", {0, 1});
        bruges = &CargoCity("Bruges", {3, 1}, "CARGO_PIANO", true);
        Row({1, 1}, 2);
        // Connections are made last, once the factory, the city and the two tiles between them are
        // on the map.
        registry->InitialiseConnections();
    }
    std::shared_ptr<AutoShipmentRoute> ToBruges(int units) const {
        auto r = std::make_shared<AutoShipmentRoute>(
            factory->coordinate(),
            std::vector<ShipmentStop>{{bruges->coordinate(), cargo::Make("CARGO_PIANO"), units}});
        r->InitialisePosition(T0);
        return r;
    }
    MapLocationFactory* factory = nullptr;
    MapTileLocation* bruges = nullptr;
};

TEST_F(CargoPerHourTest, AnHourOfLoopsTimesUnitsTimesValue) {
    ShipmentTransitHelper a(ToBruges(2), T0);
    ShipmentTransitHelper b(ToBruges(1), T0);
    ASSERT_FLOAT_EQ(a.GetTotalLoopTimeUnmultiplied(), 96.0f);
    const float piano = 5.0f;
    const CityLocation* city = bruges->locationData.get();
    // A 96 s loop runs 3600 / 96 = 37.5 times an hour, so 2 units worth 5 each give 375.
    EXPECT_FLOAT_EQ(CityCargoPerHour::GetCargoPerHour(a).perCity.at(city), 3600.0f / 96.0f * 2 * piano);
    const CityCargoPerHour total = CityCargoPerHour::GetTotalCargoPerHour({&a, &b});
    // Two routes to the same city add up under one key: 37.5 × (2 + 1) × 5 = 562.5.
    EXPECT_FLOAT_EQ(total.perCity.at(city), 3600.0f / 96.0f * 3 * piano);
    EXPECT_TRUE(CityCargoPerHour::CalculateShipmentCityCargoPerHour(nullptr).empty());
    const std::vector<const ShipmentTransitHelper*> drivers{&a};
    EXPECT_EQ(CityCargoPerHour::CalculateShipmentCityCargoPerHour(&drivers).size(), 1u);
}

TEST_F(ShipmentTest, LocationSelectorImportsWeightsAndSkipsUnknownColumns) {
    cargo_test::UseRows({cargo_test::Row("CARGO_COAL", 1), cargo_test::Row("CARGO_WOOD", 2)});
    MapCityData cities;
    auto mons = std::make_shared<CityLocation>();
    mons->engine::Object::name = "Mons";
    auto bruges = std::make_shared<CityLocation>();
    bruges->engine::Object::name = "Bruges";
    cities.cities = {{"Mons", mons}, {"Bruges", bruges}};
    const char* sheet =
        "**CargoTable,Locations,City Weight,CARGO_COAL,CARGO_WOOD,Bananas\n"
        "r0,Mons,2,1,0,4\n"
        "r1,Bruges,1,,,\n"
        "r2,Atlantis,5,1,1,1\n";
    ShipmentLocationSelector selector;
    ASSERT_TRUE(selector.ProcessCSV(CSVDataTable(sheet), cities));
    const auto both = selector.GetCitySelector({mons.get(), bruges.get()});
    // Mons brings 2 and Bruges 1. Atlantis is not among the cities, so its row is passed over and
    // its weight of 5 is not in the sum.
    EXPECT_FLOAT_EQ(both.totalWeight(), 3.0f);
    EXPECT_FLOAT_EQ(selector.GetCitySelector({bruges.get()}).totalWeight(), 1.0f);
    ASSERT_TRUE(selector.CargoFor(mons.get()));
    ASSERT_EQ(selector.CargoFor(mons.get())->list().size(), 1u);  // coal only: wood is 0, bananas unknown
    EXPECT_FALSE(selector.CargoFor(bruges.get())->Any());         // an empty cargo choice; still drawn
    const auto stored = selector.Serialise();
    ASSERT_EQ(stored.size(), 2u);
    // Stored order does not follow the sheet, which lists Mons first.
    EXPECT_EQ(stored[0].location, bruges.get());  // by name
    ShipmentLocationSelector back;
    back.Deserialise(stored);
    EXPECT_FLOAT_EQ(back.GetCitySelector({mons.get(), bruges.get()}).totalWeight(), 3.0f);

    ShipmentLocationSelector bad;
    // A weight of 0 fails the whole import.
    EXPECT_FALSE(bad.ProcessCSV(CSVDataTable("**CargoTable,Locations,City Weight\nr0,Mons,0\n"), cities));
    // An unknown name would merely be skipped, as Atlantis was, but mons in lower case counts as a
    // second row for Mons and fails the import.
    EXPECT_FALSE(
        bad.ProcessCSV(CSVDataTable("**CargoTable,Locations,City Weight\nr0,Mons,1\nr1,mons,1\n"), cities));
}

}  // namespace
}  // namespace shipment_test
