// The world map opens on the player's city: the shipped World scene centres the map camera on the last
// played location, and on the starting city for a save that has none.
#include "engine/math/types.h"
#include "playerdata/player_progression.h"
#include "world_scene_fixture.h"
#include "worldmap/square_grid_data.h"

namespace mapscreens_test {
namespace {

class CenterCameraTest : public WorldSceneTest {
  protected:
    /// The cell under the middle of the view.
    static sy::MapCoord CellInTheMiddle() {
        const engine::Ray ray = engine::Camera::main()->ViewportPointToRay(engine::Vector3(0.5f, 0.5f, 0.0f));
        const engine::Plane ground(engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(0.0f));
        float along = 0.0f;
        if (!ground.Raycast(ray, along)) return sy::MapCoord::Invalid();
        return sy::SquareGridData::GetCoordAtPos(ray.GetPoint(along));
    }
};

TEST_F(CenterCameraTest, ANewPlayersMapOpensOnTheStartingCityAndLaterOnTheLastPlayedOne) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    sy::MapTileLocation* bruges = City("Bruges");
    ASSERT_NE(mons, nullptr);
    ASSERT_NE(bruges, nullptr);
    // The camera glides there.
    EXPECT_TRUE(StepUntil([&] { return CellInTheMiddle() == mons->coordinate(); }, 3.0f));

    // Back from a round of Bruges.
    sy::PlayerProgression::instance()->activePlayerData()->lastPlayedLocation = bruges->coordinate();
    sy::WorldMapLocations::instance()->CenterCameraOnLastPlayed();
    EXPECT_TRUE(StepUntil([&] { return CellInTheMiddle() == bruges->coordinate(); }, 3.0f));
}

}  // namespace
}  // namespace mapscreens_test
