// The shipped shipment settings and factories: they load, each factory stands on a buildable cell of the map
// that tiles can reach from Mons, near an early city, and the four are fed by four different cargo kinds.
#include <gtest/gtest.h>

#include <queue>
#include <set>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "shipments/factory_catalogue.h"
#include "shipments/global_shipment_data.h"
#include "worldmap/map_city_data.h"
#include "worldmap/world_map.h"
#include "worldmap/world_map_data.h"

namespace {

using namespace sy;

TEST(ShippedFactoriesTest, SettingsLoad) {
    engine::Engine eng;
    auto settings = engine::Resources::Load<GlobalShipmentData>(GlobalShipmentData::kResourceName);
    // Each load is asserted non-null before use, since the lines below go straight through the
    // pointer.
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->returnJourneySpeed, 3.0f);
    EXPECT_FLOAT_EQ(settings->hurryTripSpeed, 5.0f);
    ASSERT_NE(settings->GetTrainWithID("Hauler"), nullptr);
    // Hauler is found by both lookups, Wanderer must not come back from the purchasable one.
    EXPECT_NE(settings->GetPurchasableTrainWithID("Hauler"), nullptr);
    EXPECT_EQ(settings->GetPurchasableTrainWithID("Wanderer"), nullptr);
}

TEST(ShippedFactoriesTest, FactoriesStandNearEarlyCitiesOfDifferentCargo) {
    engine::Engine eng;
    auto catalogue = engine::Resources::Load<FactoryCatalogue>(FactoryCatalogue::RESOURCE);
    auto cities = engine::Resources::Load<MapCityData>(MapCityData::RESOURCE);
    auto data = engine::Resources::Load<WorldMapData>("worldmap/WorldMapData");
    ASSERT_NE(catalogue, nullptr);
    ASSERT_NE(cities, nullptr);
    ASSERT_NE(data, nullptr);
    WorldMap& map = engine::GameObject::Create("WorldMap").AddComponent<WorldMap>();
    // The map is a bare component made here, so the test fills the buildability table itself, one
    // entry per terrain indexed by the enum's value.
    for (MapCell::TerrainType t : MapCell::AllTerrain)
        map.terrainBuildability[static_cast<std::size_t>(t)] = true;
    ASSERT_TRUE(map.Build(data));

    // Cells tiles can reach from Mons (mountains take none).
    std::set<std::pair<int, int>> reach;
    // Flood fill outward from the starting city. A cell is queued only when the set insert reports
    // it as new, so the search ends once the safe area is used up; a cell turned down by the
    // margin or terrain test never enters the set.
    std::queue<MapCoord> open;
    // The starting cell is queued without being put in the set; it gets there only if a neighbour
    // steps back onto it and it passes the same tests.
    open.push(cities->startingCity()->coordinate);
    while (!open.empty()) {
        const MapCoord at = open.front();
        open.pop();
        for (MapCoord next : MapCoordUtils::Neighbours(at))
            if (!map.IsOutsideSafeArea(next, 2) && map.IsAllowedToBuildOnTerrainType(next) &&
                reach.insert({next.c, next.r}).second)
                open.push(next);
    }

    // Without a minimum count, an empty catalogue would pass the loop below with nothing checked.
    ASSERT_GE(catalogue->AllFactories().size(), 4u);
    std::set<std::string> cargoKinds;
    for (const auto& f : catalogue->AllFactories()) {
        SCOPED_TRACE(f->name());
        EXPECT_EQ(map.GetCellTerrain(f->coordinate), MapCell::TerrainType::PLAIN);
        EXPECT_TRUE(reach.contains({f->coordinate.c, f->coordinate.r}));
        EXPECT_EQ(cities->GetLocationAtCoord(f->coordinate), nullptr);
        EXPECT_EQ(f->TotalSlotsAvailable(), FactoryLocation::MAX_PORT_SLOTS);
        // Linear scan for the closest city. The comparison is strict, so on a tie the city listed
        // first stays.
        const CityLocation* nearest = nullptr;
        for (const auto& c : cities->AllCities())
            if (!nearest || MapCoordUtils::Distance(c->coordinate, f->coordinate) <
                                MapCoordUtils::Distance(nearest->coordinate, f->coordinate))
                nearest = c.get();
        // Null only when there are no cities at all; the assert ends the test before the pointer
        // is used.
        ASSERT_NE(nearest, nullptr);
        EXPECT_FALSE(nearest->isHiddenAtStart);
        EXPECT_LE(MapCoordUtils::Distance(nearest->coordinate, f->coordinate), 6);
        EXPECT_TRUE(nearest->locationSendsCargo.IsValid());
        cargoKinds.insert(nearest->locationSendsCargo.name());
    }
    // The set drops duplicates: four factories whose nearest cities send coal, coal, wood and fish
    // would give 3 kinds against 4 factories and fail.
    EXPECT_EQ(cargoKinds.size(), catalogue->AllFactories().size());
    for (const auto& c : cities->AllCities())
        EXPECT_TRUE(c->locationSendsCargo.IsValid()) << c->name() << " sends nothing";
}

}  // namespace

namespace {

// The factory the World scene names to call the player back while full is found by name, in any case.
TEST(ShippedFactoriesTest, AFactoryIsFoundByItsNameIgnoringCase) {
    engine::Engine eng;
    auto catalogue = engine::Resources::Load<sy::FactoryCatalogue>(sy::FactoryCatalogue::RESOURCE);
    ASSERT_NE(catalogue, nullptr);
    const struct {
        const char* name;
        // The last two rows pin down that the whole name must match: neither an empty name nor the
        // leading part of one finds a factory.
        bool found;
    } cases[] = {{"CoalWorks", true}, {"coalworks", true}, {"COALWORKS", true}, {"", false}, {"Coal", false}};
    for (const auto& c : cases) {
        const auto factory = catalogue->LookupFactoryFromName(c.name);
        EXPECT_EQ(factory != nullptr, c.found) << c.name;
        // Skipped for the rows that expect nothing. A found factory reports the catalogue's
        // spelling, not the one asked for.
        if (factory) {
            EXPECT_EQ(factory->name(), "CoalWorks");
        }
    }
}

}  // namespace
