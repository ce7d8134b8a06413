// The route drivers' catch-up after a week away: 40 factories with 8 automatic routes each, every route a
// loop from its own city to the factory and back. Each factory stands at the middle of a cross of track:
// four arms of three cells with a city at each end and one beside each arm's first tile. Neighbouring
// crosses share a line, so the whole map is one network. One iteration runs the first update of all 320
// drivers a week after their trains last moved: every stack fills and every train ends up waiting at home.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/zintu_time.h"
#include "core/time/zintu_time_manual_clock.h"
#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/settings/settings.h"
#include "playerdata/player_progression.h"
#include "round/cargo/cargo.h"
#include "shipments/auto_shipment_route.h"
#include "shipments/factory_location.h"
#include "shipments/map_location_factory.h"
#include "shipments/shipment_transit_helper.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/city_location.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"
#include "worldmap/world_map_data.h"

namespace {

using namespace sy;
using D = CompassDirection;

// Every route position and driver starts from this fixed UTC instant rather than the current time,
// so each run covers the same simulated week.
const DateTime T0 = DateTime::FromCivil(2026, 3, 2, 9, 0, 0, DateTimeKind::Utc);

// Builds the map and keeps what a run needs to replay it. The raw pointers refer to components of
// game objects and are not owned here, so they may be used only while those objects live. routes,
// startState and drivers run in parallel: index i means the same route in all three.
struct FactoryMap {
    WorldMap* map = nullptr;
    WorldMapLocations* registry = nullptr;
    std::vector<MapLocationFactory*> factories;
    std::vector<std::shared_ptr<AutoShipmentRoute>> routes;
    std::vector<AutoShipmentRouteRecord> startState;
    std::vector<std::unique_ptr<ShipmentTransitHelper>> drivers;
    int cityCount = 0;

    // Coordinates off the board are dropped, which lets the constructor lay joins without checking
    // for the edge: the last factory column is 60, so its eastern join at column 64 is skipped.
    void Tile(MapCoord at, std::vector<SquareGridConnection> connections) {
        if (map->IsOutsideBoard(at)) return;
        auto def = std::make_shared<TrackTileDefinition>();
        def->connections = std::move(connections);
        auto& tile = engine::GameObject::Create("Tile").AddComponent<TrackTilePiece>();
        tile.tileDef = def;
        tile.SetTileValue(TileValue::Iron);
        tile.SetNewCoordinate(at);
    }
    MapTileLocation* City(MapCoord at, bool starting) {
        if (map->IsOutsideBoard(at)) return nullptr;
        // A cell holds one location, so a repeated coordinate gives back the one already there and
        // cityCount does not move.
        if (MapTileLocation* there = registry->GetLocationAtCoord(at)) return there;
        static const char* kinds[] = {"CARGO_COAL", "CARGO_WOOD", "CARGO_PIANO", "CARGO_CHICKEN"};
        auto city = std::make_shared<CityLocation>();
        city->engine::Object::name = "City" + std::to_string(cityCount);
        city->isStartingCity = starting;
        city->coordinate = at;
        // The increment happens here, after the name was taken from the same count: City5 gets
        // kinds[5 % 4], CARGO_WOOD. Eight cities per factory give each cargo twice.
        city->locationSendsCargo = cargo::Make(kinds[cityCount++ % 4]);
        auto& loc = engine::GameObject::Create(city->engine::Object::name).AddComponent<MapTileLocation>();
        loc.locationData = city;
        loc.SetNewCoordinate(at);
        registry->locations.emplace_back(loc);
        return &loc;
    }

    FactoryMap() {
        auto data = std::make_shared<WorldMapData>();
        // 64 cells hold the whole layout: factory columns run from 4 to 60 and rows from 5 to 53,
        // and the end cities reach three cells further, to column 63 at most.
        data->numCols = data->numRows = 64;
        data->terrainGrid = GridStorage<MapCell::TerrainType>(64, 64);
        for (int c = 0; c < 64; ++c)
            for (int r = 0; r < 64; ++r)
                data->terrainGrid.Set(c, r, MapCell::TerrainType::PLAIN);
        engine::GameObject& go = engine::GameObject::Create("WorldMap");
        map = &go.AddComponent<WorldMap>();
        // The board has to exist before the first Tile or City call, since both ask map whether a
        // cell lies outside it.
        map->Build(data);
        registry = &go.AddComponent<WorldMapLocations>();

        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 8; ++i) {
                // For example i = 1, j = 2 gives the cell (12, 29) and the name Factory17.
                const MapCoord f{4 + 8 * i, 5 + 12 * j};
                auto asset = std::make_shared<FactoryLocation>();
                asset->engine::Object::name = "Factory" + std::to_string(j * 8 + i);
                asset->coordinate = f;
                auto& loc = engine::GameObject::Create(asset->name()).AddComponent<MapLocationFactory>();
                loc.factoryData = asset;
                loc.SetNewCoordinate(f);
                registry->locations.emplace_back(loc);
                factories.push_back(&loc);
                // The four arms: a junction tile with a city beside it, a straight, a city at the end.
                Tile({f.c + 1, f.r}, {{D::WEST, D::EAST}, {D::WEST, D::SOUTH}});
                Tile({f.c + 2, f.r}, {{D::WEST, D::EAST}});
                // North is the higher row, so this tile's second connection leads to the city at
                // (c - 1, r + 1). Each arm's first tile branches the same way to its own side
                // city.
                Tile({f.c - 1, f.r}, {{D::EAST, D::WEST}, {D::EAST, D::NORTH}});
                Tile({f.c - 2, f.r}, {{D::WEST, D::EAST}});
                Tile({f.c, f.r + 1}, {{D::SOUTH, D::NORTH}, {D::SOUTH, D::EAST}});
                Tile({f.c, f.r + 2}, {{D::SOUTH, D::NORTH}});
                Tile({f.c, f.r - 1}, {{D::NORTH, D::SOUTH}, {D::NORTH, D::WEST}});
                Tile({f.c, f.r - 2}, {{D::SOUTH, D::NORTH}});
                // Joins to the next cross east and north: between the end cities.
                Tile({f.c + 4, f.r}, {{D::WEST, D::EAST}});
                // Five straights fill the gap between this cross's north city at r + 3 and the
                // next one's south city at r + 9. Above the top crosses they lie on rows 57 to 61
                // and meet no further city.
                for (int r = f.r + 4; r <= f.r + 8; ++r)
                    Tile({f.c, r}, {{D::SOUTH, D::NORTH}});
            }
        for (MapLocationFactory* f : factories) {
            const MapCoord c = f->coordinate();
            const MapCoord homes[8] = {{c.c + 3, c.r},     {c.c + 1, c.r - 1}, {c.c - 3, c.r},
                                       {c.c - 1, c.r + 1}, {c.c, c.r + 3},     {c.c + 1, c.r + 1},
                                       {c.c, c.r - 3},     {c.c - 1, c.r - 1}};
            // The argument is evaluated before City raises the count, so only the very first city
            // is a starting city.
            for (const MapCoord& h : homes)
                City(h, cityCount == 0);
        }
        // Runs once all tiles, factories and cities are in place, and before any route or driver
        // is made over them.
        registry->InitialiseConnections();
        for (MapLocationFactory* f : factories) {
            const MapCoord c = f->coordinate();
            // These must stay the same eight cells as in the loop that placed the cities. A cell
            // without a location is passed over silently, and the benchmark would then time fewer
            // than 40 × 8 = 320 routes.
            const MapCoord homes[8] = {{c.c + 3, c.r},     {c.c + 1, c.r - 1}, {c.c - 3, c.r},
                                       {c.c - 1, c.r + 1}, {c.c, c.r + 3},     {c.c + 1, c.r + 1},
                                       {c.c, c.r - 3},     {c.c - 1, c.r - 1}};
            for (const MapCoord& h : homes) {
                MapTileLocation* city = registry->GetLocationAtCoord(h);
                if (!city) continue;
                auto route = std::make_shared<AutoShipmentRoute>(
                    h, std::vector<ShipmentStop>{{c, city->locationData->locationSendsCargo, 1}});
                route->InitialisePosition(T0);
                // The factory and routes share one route object, so a state restored through
                // routes is also what the factory sees.
                f->factoryData->AddNewShipmentRoute(route);
                routes.push_back(route);
            }
        }
        for (const auto& r : routes) {
            // The driver is built before the record is copied, so whatever its construction writes
            // into the route belongs to the saved start.
            drivers.push_back(std::make_unique<ShipmentTransitHelper>(r, T0));
            startState.push_back(*r);
        }
    }

    /// Every train back where it was a week ago, every stack empty.
    void Reset() {
        // Only the record part of each route is assigned. The objects stay the same, which keeps
        // the factories' pointers to them valid.
        for (std::size_t i = 0; i < routes.size(); ++i)
            static_cast<AutoShipmentRouteRecord&>(*routes[i]) = startState[i];
        for (MapLocationFactory* f : factories)
            f->factoryData->ShipmentCargo()->cargoList.clear();
        // Drivers are made anew from the restored routes, so nothing a driver remembers from the
        // previous pass carries over.
        drivers.clear();
        for (const auto& r : routes)
            drivers.push_back(std::make_unique<ShipmentTransitHelper>(r, T0));
    }
};

// The library may call this function several times while it settles on an iteration count, and
// each call builds its own engine and map outside the timed loop. world is declared after eng and
// is therefore destroyed first.
void BM_RouteCatchUpAfterAWeek(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Settings::Main().DeleteAll();  // a new player's save for every run
    engine::Engine eng;
    engine::GameObject::Create("PlayerProgression").AddComponent<PlayerProgression>();
    eng.Frame(1.0 / 60.0);
    FactoryMap world;
    const DateTime later = T0 + std::chrono::duration_cast<TimeSpan>(std::chrono::hours(24 * 7));
    int delivered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.Reset();
        state.ResumeTiming();
        // The only timed work: one update per driver that jumps the full 168 hours at once.
        for (const auto& d : world.drivers)
            d->UpdateShipment(later);
        state.PauseTiming();
        // Cleared on each pass, so the reported figure is one week's deliveries and does not grow
        // with the iteration count.
        delivered = 0;
        for (MapLocationFactory* f : world.factories)
            for (const CargoUnits& u : f->factoryData->ShipmentCargo()->cargoList)
                delivered += u.num;
        // The timer must be running when the body ends, because the next pass begins by pausing it
        // and the loop's end stops it.
        state.ResumeTiming();
    }
    state.counters["routes"] = static_cast<double>(world.routes.size());
    int valid = 0;
    for (const auto& d : world.drivers)
        valid += d->IsPathValid() ? 1 : 0;
    // Compare this with routes: a lower number means some drivers had no valid path, and the time
    // then covers less work than intended.
    state.counters["validLoops"] = valid;
    state.counters["unitsDelivered"] = delivered;
}
// The time shown is for all drivers together; with 320 routes, 3,200 µs would mean 10 µs per
// route.
BENCHMARK(BM_RouteCatchUpAfterAWeek)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
