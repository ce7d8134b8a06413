#pragma once
// The shipped world map in a running engine, with simple track tiles the tests lay, and (when the machine
// has an OpenGL context) the real GL device offscreen to draw pictures kept under artefacts/worldmap/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/assets/image.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/gl/gl_render_device.h"
#include "engine/render/view/camera.h"
#include "engine/settings/settings.h"
#include "playerdata/player_progression.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"
#include "worldmap/cell_object.h"
#include "worldmap/map_cell.h"
#include "worldmap/world_map.h"
#include "worldmap/world_map_data.h"

namespace drawing_test {

/// A track tile joining pairs of sides, of one value.
class TestTile : public sy::CellObject {
  public:
    std::vector<std::pair<sy::CompassDirection, sy::CompassDirection>> joins;
    sy::TileValue value = sy::TileValue::Wood;

    int GetVisionRadius() const override { return 0; }
    std::string GetLocationName() const override { return "tile"; }
    bool ConnectsNeighbours(sy::CompassDirection from, sy::CompassDirection to) const override {
        for (const auto& [a, b] : joins)
            if ((a == from && b == to) || (a == to && b == from)) return true;
        return false;
    }
    bool ConnectsFrom(sy::CompassDirection from) const override {
        for (const auto& [a, b] : joins)
            if (a == from || b == from) return true;
        return false;
    }
    float GetTravelTime() const override { return 14.0f; }
    sy::TileCounter GetCellTileValue() const override { return sy::TileCounter(value, 1); }
    std::vector<sy::MapCell*> GetConnectedCellsFromDirection(sy::CompassDirection) const override {
        return {};
    }
};

inline constexpr int MAP_PICTURE_WIDTH = 960;
inline constexpr int MAP_PICTURE_HEIGHT = 540;

class MapDrawingTest
    : public testing_support::OffscreenSceneTest<testing_support::EngineTest, MAP_PICTURE_WIDTH,
                                                 MAP_PICTURE_HEIGHT, testing_support::WithoutGl::Run> {
  public:
    static constexpr int WIDTH = MAP_PICTURE_WIDTH;
    static constexpr int HEIGHT = MAP_PICTURE_HEIGHT;

  protected:
    void SetUp() override {
        OffscreenSceneTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        engine::Screen::SetSize(WIDTH, HEIGHT);
        engine::GameObject& go = engine::GameObject::Create("WorldMap");
        map = &go.AddComponent<sy::WorldMap>();
        ASSERT_TRUE(map->Build(engine::Resources::Load<sy::WorldMapData>("worldmap/WorldMapData")));
    }
    TestTile& Tile(sy::MapCoord at, sy::CompassDirection a, sy::CompassDirection b,
                   sy::TileValue value = sy::TileValue::Wood) {
        engine::GameObject& go = engine::GameObject::Create("Tile");
        auto& tile = go.AddComponent<TestTile>();
        tile.joins.push_back({a, b});
        tile.value = value;
        tile.SetNewCoordinate(at);
        return tile;
    }

    /// Steps a frame (the map's drawing queues its instanced draws) and draws it; kept as
    /// artefacts/FOLDER/NAME.png.
    engine::Image Draw(const std::string& name, const std::string& folder = "worldmap") {
        if (!renderer_) return {};
        eng().RunFrames(1);
        return DrawScene(testing_support::ArtefactPath(folder, name));
    }
    const engine::RenderStats& Stats() const { return renderer_->stats(); }

    /// A save owner with a new player's save, for pictures of a map that reads and writes progress.
    sy::PlayerProgression& StartNewSave() {
        engine::Settings::Main().DeleteAll();
        auto& progression =
            engine::GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
        eng().Frame(1.0 / 60.0);
        progression.SetActivePlayerData(sy::PlayerDataStore{});
        return progression;
    }

    /// The pixel under a world point, as the main camera shows it (image rows run bottom up, as screen y).
    static engine::Color32 PixelAt(const engine::Image& image, const engine::Vector3& world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        return image.GetPixel(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
    }

    sy::WorldMap* map = nullptr;
};

}  // namespace drawing_test
