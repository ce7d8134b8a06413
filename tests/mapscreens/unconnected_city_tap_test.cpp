// A tap on a city the network does not reach yet says why over the city, in the map's build popup: the
// track must be laid to it first. A tap on a connected city opens its detail and says nothing of the kind.
#include "engine/ui/text/text.h"
#include "tiles/popups/show_tile_build_popups.h"
#include "world_scene_fixture.h"

namespace mapscreens_test {
namespace {

class UnconnectedCityTapTest : public WorldSceneTest {
  protected:
    /// The camera straight above a point, looking down at the map.
    static void LookAt(const sy::MapTileLocation& city) {
        engine::Camera* camera = engine::Camera::main();
        const engine::Quaternion q = engine::Euler(60.0f, 0.0f, 0.0f);
        camera->transform().SetRotation(q);
        camera->transform().SetPosition(city.transform().position() +
                                        q * engine::Vector3(0.0f, 0.0f, -55.0f));
    }
};

TEST_F(UnconnectedCityTapTest, TappingACityOffTheNetworkSaysItNeedsTrackAndAConnectedOneOpensItsDetail) {
    OpenWorld();
    auto* popups = engine::FindObjectOfType<sy::ShowTileBuildPopups>();
    ASSERT_NE(popups, nullptr);
    ASSERT_NE(popups->bridgesText.Get(), nullptr);

    sy::MapTileLocation* bruges = City("Bruges");
    ASSERT_NE(bruges, nullptr);
    ASSERT_FALSE(bruges->IsLocationConnected());
    LookAt(*bruges);
    Step(2);
    Tap(OnScreen(*bruges));
    Step(2);
    EXPECT_EQ(popups->warning(), sy::ShowTileBuildPopups::Warning::NotConnected);
    EXPECT_TRUE(popups->showing());
    EXPECT_EQ(popups->bridgesText->text(), "Lay track from your network to Bruges to play there");
    EXPECT_EQ(popups->MarkerCount(), 0) << "no cell refused anything";
    EXPECT_FALSE(DetailFocused());

    popups->Hide();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    LookAt(*mons);
    Step(2);
    Tap(OnScreen(*mons));
    Step(2);
    EXPECT_TRUE(DetailFocused());
    EXPECT_FALSE(popups->showing());
}

}  // namespace
}  // namespace mapscreens_test
