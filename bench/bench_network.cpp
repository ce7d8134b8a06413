// The network rebuild that runs inside every tile drop on the world map: the path searches from every
// location, the tile and location highlights, and the network score with its pair routes. The map is
// 64 × 64 with 40 cities on a grid of 8 × 5, every pair of neighbours joined by a straight line (Iron
// across, Alloy up and down), and short Wood branches off the lines, about 1,500 tiles in all. Each
// iteration drops one branch tile (alternating between two cells) and runs one full rebuild. The score
// uses the shipped weights.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/network_scoring_system.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"
#include "worldmap/world_map_data.h"

namespace {

using namespace sy;
using D = CompassDirection;

struct NetworkMap {
    WorldMap* map = nullptr;
    WorldMapLocations* registry = nullptr;
    NetworkScoringSystem* scoring = nullptr;
    int tiles = 0;

    void Tile(MapCoord at, std::vector<SquareGridConnection> connections, TileValue value) {
        auto def = std::make_shared<TrackTileDefinition>();
        def->connections = std::move(connections);
        auto& tile = engine::GameObject::Create("Tile").AddComponent<TrackTilePiece>();
        tile.tileDef = def;
        tile.SetTileValue(value);
        tile.SetNewCoordinate(at);
        ++tiles;
    }

    explicit NetworkMap(engine::Engine& eng) {
        auto data = std::make_shared<WorldMapData>();
        data->numCols = data->numRows = 64;
        data->terrainGrid = GridStorage<MapCell::TerrainType>(64, 64);
        for (int c = 0; c < 64; ++c)
            for (int r = 0; r < 64; ++r)
                data->terrainGrid.Set(c, r, MapCell::TerrainType::PLAIN);
        engine::GameObject& go = engine::GameObject::Create("WorldMap");
        map = &go.AddComponent<WorldMap>();
        map->Build(data);
        registry = &go.AddComponent<WorldMapLocations>();

        for (int j = 0; j < 5; ++j) {
            for (int i = 0; i < 8; ++i) {
                auto city = std::make_shared<CityLocation>();
                city->engine::Object::name = "City" + std::to_string(j * 8 + i);
                city->isStartingCity = i == 0 && j == 0;
                auto& loc =
                    engine::GameObject::Create(city->engine::Object::name).AddComponent<MapTileLocation>();
                loc.locationData = city;
                loc.SetNewCoordinate({4 + 8 * i, 4 + 12 * j});
                registry->locations.emplace_back(loc);
            }
        }
        for (int j = 0; j < 5; ++j) {
            const int y = 4 + 12 * j;
            for (int i = 0; i < 7; ++i) {
                const int x0 = 4 + 8 * i;
                for (int x = x0 + 1; x < x0 + 8; ++x) {
                    const bool branch = (x - x0) % 2 == 0;
                    if (!branch) {
                        Tile({x, y}, {{D::WEST, D::EAST}}, TileValue::Iron);
                        continue;
                    }
                    // A junction with a branch of four Wood tiles to each side of the line.
                    Tile({x, y},
                         {{D::WEST, D::EAST},
                          {D::WEST, D::NORTH},
                          {D::EAST, D::NORTH},
                          {D::WEST, D::SOUTH},
                          {D::EAST, D::SOUTH}},
                         TileValue::Iron);
                    for (int k = 1; k <= 4; ++k) {
                        Tile({x, y + k}, {{D::NORTH, D::SOUTH}}, TileValue::Wood);
                        Tile({x, y - k}, {{D::NORTH, D::SOUTH}}, TileValue::Wood);
                    }
                }
            }
        }
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 4; ++j)
                for (int y = 4 + 12 * j + 1; y < 4 + 12 * (j + 1); ++y)
                    Tile({4 + 8 * i, y}, {{D::NORTH, D::SOUTH}}, TileValue::Alloy);

        auto weights = engine::Resources::Load<NetworkScoringData>("worldmap/NetworkScoringData");
        scoring = &engine::GameObject::Create("Scoring").AddComponent<NetworkScoringSystem>();
        scoring->scoringData = weights;
        eng.Frame(1.0 / 60.0);  // starts the scoring system: it listens to the rebuilds
        registry->InitialiseConnections();
    }
};

void BM_NetworkRebuildPerDrop(benchmark::State& state) {
    engine::Engine eng;
    engine::Log::SetLevel(engine::LogLevel::Error);
    NetworkMap m(eng);
    // The dropped tile: a fifth Wood tile at the end of one branch, or beside it.
    auto def = std::make_shared<TrackTileDefinition>();
    def->connections = {{D::NORTH, D::SOUTH}};
    auto& dropped = engine::GameObject::Create("Dropped").AddComponent<TrackTilePiece>();
    dropped.tileDef = def;
    const MapCoord cells[2] = {{6, 9}, {7, 9}};
    int i = 0;
    for (auto _ : state) {
        dropped.SetNewCoordinate(cells[i++ & 1]);
        m.registry->HandleTrackPieceMovedOnMap(dropped);
        benchmark::DoNotOptimize(m.scoring->GetNetworkScore());
    }
    state.counters["tiles"] = m.tiles + 1;
    state.counters["locations"] = static_cast<double>(m.registry->locations.size());
    state.counters["network"] = m.registry->CountConnectedLocation();
    state.counters["scoredPairs"] = static_cast<double>(m.scoring->cityScores().size());
}
BENCHMARK(BM_NetworkRebuildPerDrop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
