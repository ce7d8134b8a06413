// The world map opens on the player's city: the shipped World scene puts the map camera on the last
// played location at once (no glide under the player's first taps), and on the starting city for a save
// that has none.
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
    EXPECT_EQ(CellInTheMiddle(), mons->coordinate());
    const engine::Vector3 standing = engine::Camera::main()->transform().position();
    Step(8);
    EXPECT_LT(glm::length(engine::Camera::main()->transform().position() - standing), 0.01f) << "it glides";

    // Back from a round of Bruges.
    sy::PlayerProgression::instance()->activePlayerData()->lastPlayedLocation = bruges->coordinate();
    sy::WorldMapLocations::instance()->CenterCameraOnLastPlayed();
    Step();
    EXPECT_EQ(CellInTheMiddle(), bruges->coordinate());
}

}  // namespace
}  // namespace mapscreens_test
