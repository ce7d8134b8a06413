#pragma once
// A small map with a channel of water for the bridge and edit-mode tests: the drag fixture's scene (map,
// camera, drawer, link to the registry) plus the bridge controller with one style made in code, the tile
// bank's loader over a small catalogue, and the edit mode's window. The save is kept in a real settings
// file in a temporary folder, so tests can compare what was written.
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "drag_fixture.h"
#include "engine/settings/settings.h"
#include "tiles/bridges/tile_bridge.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "tiles/bridges/track_tile_bridge_style_mesh_data.h"
#include "tiles/bridges/visual_tile_bridge.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/load_tile_bank_on_awake.h"
#include "tiles/map_context.h"
#include "worldmap/map_city_data.h"

namespace network_test {

class BridgeTest : public DragTest {
  protected:
    void SetUp() override {
        // The save lives in a real file.
        ASSERT_TRUE(engine::Settings::Main().Load(engine::Settings::FileIn(saveDir_.path())));
        DragTest::SetUp();
    }
    void TearDown() override {
        DragTest::TearDown();
        engine::Settings::Main() = engine::Settings{};
    }

    static std::shared_ptr<TrackTileBridgeStyleMeshData> Style(const std::string& name = "Timber") {
        auto style = std::make_shared<TrackTileBridgeStyleMeshData>();
        style->bridgeStyleName = name;
        for (const char* c : {"NS", "EW", "NE", "ES", "SW", "WN"})
            style->connectionMeshes.push_back(
                {*SquareGridConnection::LoadFromCompressedString(c[0], c[1]), nullptr});
        return style;
    }

    /// The catalogue of the shapes the tests use.
    static std::shared_ptr<TrackTileBank> Catalogue() {
        const nlohmann::json j = nlohmann::json::parse(R"({
            "tiles": [{"name": "straight_ew", "connections": "EW"}, {"name": "straight_ns", "connections": "NS"},
                      {"name": "curve_ne", "connections": "NE"}, {"name": "curve_sw", "connections": "SW"}],
            "tileValueMultiplier": [1, 5, 25, 125], "tileRarityMultiplier": [1, 2, 3, 4]})");
        auto bank = std::make_shared<TrackTileBank>();
        bank->Read(engine::FieldReader(j, "test/TrackTileBank.json"));
        return bank;
    }

    /// A `cols` × `rows` plain map with water on the given columns, every row.
    void MakeChannelScene(int cols, int rows, std::vector<int> waterColumns) {
        MakeScene(cols, rows);
        for (int c : waterColumns)
            for (int r = 0; r < rows; ++r)
                SetTerrain({c, r}, T::WATER);
        catalogue = Catalogue();
        engine::GameObject& go = engine::GameObject::Create("TileBridgeController");
        controller = &go.AddComponent<TileBridgeController>();
        controller->styles = {Style()};
        controller->catalogue = catalogue;
        engine::GameObject& editObject = engine::GameObject::Create("MapTileEditMode");
        editMode = &editObject.AddComponent<MapTileEditMode>();
        eng().Frame(1.0 / 60.0);
    }
    void SetTerrain(MapCoord c, T terrain) {
        mapData->terrainGrid.Set(c.c, c.r, terrain);
        map->GetCell(c)->terrainType = terrain;
    }

    /// The tile loader with these starting tiles ({shape, value, on map, where}); it gives them to the
    /// new player and writes the save. `cities` tells it how many locations the save has connected.
    void LoadStartingTiles(const std::string& startingTilesJson,
                           std::shared_ptr<const MapCityData> cities = nullptr) {
        const nlohmann::json j = nlohmann::json::parse("{\"startingTiles\": " + startingTilesJson + "}");
        engine::GameObject& go = engine::GameObject::Create("TileBank");
        bank = &go.AddComponent<LoadTileBankOnAwake>();
        bank->Read(engine::FieldReader(j, "test/World.json"));
        bank->LoadPlayersTiles(*map, catalogue, std::move(cities));
    }

    /// A tile on the map that finished a drag there (the controller and the registry react).
    TrackTilePiece& Drop(MapCoord at, const std::string& connections, TileValue value = TileValue::Alloy) {
        TrackTilePiece& tile = NewTile(connections, value);
        tile.PlaceOnMapAtCellCoord(at);
        TrackTilePiece::OnPieceFinishedDragStatic.Invoke(tile);
        return tile;
    }

    std::vector<MapCoord> Cells(const TileBridge& bridge) const { return bridge.GetUniqueCoordinates(); }

    std::string SaveFileText() const {
        std::ifstream in(engine::Settings::FileIn(saveDir_.path()), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    /// The player's save as the file on disk holds it.
    nlohmann::json WrittenSave() const {
        engine::Settings reread;
        if (!reread.Load(engine::Settings::FileIn(saveDir_.path()))) return {};
        return nlohmann::json::parse(reread.GetString(PlayerProgression::PlayerPrefsKeys::PLAYER_DATA, "{}"));
    }

    /// The hooks of the edit mode's map context.
    MapEditModeHooks& EditModeHooks() {
        MapContext& context = Context();
        context.SetEditMode(editMode);
        return context.editModeHooks;
    }

    testing_support::TempDir saveDir_;
    std::shared_ptr<TrackTileBank> catalogue;
    TileBridgeController* controller = nullptr;
    MapTileEditMode* editMode = nullptr;
    LoadTileBankOnAwake* bank = nullptr;
};

}  // namespace network_test
