#pragma once
// A small all-plain world map with locations and track tiles placed by hand, the registry and a save, for
// the network tests. Tiles are written by their connections: "WE" joins west and east, "WE,SE" is a T.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "playerdata/player_progression.h"
#include "support/engine_fixture.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"
#include "worldmap/world_map_data.h"

namespace network_test {

using namespace sy;

class NetworkTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& progression = engine::GameObject::Create("PlayerProgression").AddComponent<PlayerProgression>();
        eng().Frame(1.0 / 60.0);
        // A fresh save: the stored settings outlive one test's engine, and with them what an earlier test
        // recorded as connected.
        progression.SetActivePlayerData(PlayerDataStore{});
    }

    /// A cols × rows map of one terrain, with the registry on it.
    void MakeMap(int cols, int rows, MapCell::TerrainType terrain = MapCell::TerrainType::PLAIN) {
        auto data = std::make_shared<WorldMapData>();
        data->numCols = cols;
        data->numRows = rows;
        data->terrainGrid = GridStorage<MapCell::TerrainType>(cols, rows);
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < rows; ++r)
                data->terrainGrid.Set(c, r, terrain);
        engine::GameObject& go = engine::GameObject::Create("WorldMap");
        map = &go.AddComponent<WorldMap>();
        ASSERT_TRUE(map->Build(data));
        mapData = data;
        registry = &go.AddComponent<WorldMapLocations>();
    }

    /// A city on `at`; `connected` records it as connected in the save.
    MapTileLocation& City(const std::string& name, MapCoord at, bool starting = false,
                          bool connected = false) {
        auto data = std::make_shared<CityLocation>();
        data->engine::Object::name = name;
        data->isStartingCity = starting;
        engine::GameObject& go = engine::GameObject::Create(name);
        auto& loc = go.AddComponent<MapTileLocation>();
        loc.locationData = data;
        loc.SetNewCoordinate(at);
        if (connected) data->SetConnectedToNetwork(true);
        registry->locations.emplace_back(loc);
        return loc;
    }

    static std::vector<SquareGridConnection> Connections(const std::string& text) {
        std::vector<SquareGridConnection> out;
        for (std::size_t i = 0; i + 1 < text.size(); i += 3)
            out.push_back({CompassDirectionUtils::FromShortChar(text[i]),
                           CompassDirectionUtils::FromShortChar(text[i + 1])});
        return out;
    }

    /// A tile off the map.
    TrackTilePiece& MakeTile(const std::string& connections, TileValue value = TileValue::Wood) {
        auto def = std::make_shared<TrackTileDefinition>();
        def->connections = Connections(connections);
        auto& tile = engine::GameObject::Create("Tile").AddComponent<TrackTilePiece>();
        tile.tileDef = def;
        tile.SetTileValue(value);
        return tile;
    }
    TrackTilePiece& Tile(MapCoord at, const std::string& connections, TileValue value = TileValue::Wood) {
        TrackTilePiece& tile = MakeTile(connections, value);
        tile.SetNewCoordinate(at);
        return tile;
    }
    /// Straight tiles from `from` eastwards, `count` of them.
    void Row(MapCoord from, int count, TileValue value = TileValue::Wood) {
        for (int i = 0; i < count; ++i)
            Tile({from.c + i, from.r}, "WE", value);
    }

    WorldMap* map = nullptr;
    /// The map's context, on the map's object (made there when first asked for).
    MapContext& Context() const { return MapContext::On(map->gameObject()); }
    /// Whether the map is being edited, and its edit-mode events.
    MapEditSession& Edit() const { return Context().editSession; }
    std::shared_ptr<WorldMapData> mapData;  // the map's terrain, for tests that change a cell
    WorldMapLocations* registry = nullptr;
};

}  // namespace network_test
