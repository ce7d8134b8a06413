// The map camera over the shipped map, drawn by the real GL device offscreen: after a close-up centring on
// Mons the town fills the middle of the picture, large enough to see its tiles (kept under
// artefacts/worldmap/).
#include <gtest/gtest.h>

#include "../drawing/drawing_fixture.h"
#include "camera_rig.h"
#include "engine/object/world.h"
#include "worldmap/drawing/world_map_view.h"
#include "worldmap/square_grid_data.h"

namespace drawing_test {
namespace {

class CameraPictureTest : public MapDrawingTest {
  protected:
    void SetUp() override {
        MapDrawingTest::SetUp();
        if (!HasGl()) GTEST_SKIP() << NoGlReason();
    }
};

TEST_F(CameraPictureTest, MonsCloseUpAfterCentring) {
    for (int c = 25; c <= 27; ++c)
        Tile({c, 32}, sy::CompassDirection::EAST, sy::CompassDirection::WEST);
    const engine::Vector3 centre = sy::SquareGridData::GetPosition(31, 31);
    sy::WorldPanning& panning = camera_test::MakeRig(centre, sy::SquareGridData::GetPosition(0, 0),
                                                     sy::SquareGridData::GetPosition(63, 63),
                                                     sy::CameraZoomSettings::ZoomState::PLAYER_ZOOM_MAX);
    engine::GameObject& go = engine::GameObject::Create("View");
    go.AddComponent<sy::WorldMapView>();
    eng().RunFrames(2);
    const engine::GameObject* monsObject = engine::World::Current()->Find("Mons");
    ASSERT_NE(monsObject, nullptr);
    const engine::Transform* mons = &monsObject->transform();
    ASSERT_NE(mons, nullptr);

    panning.CenterCameraOnPosition(mons->position(), engine::Vector2(0.5f, 0.5f),
                                   sy::CameraZoomSettings::ZoomState::CLOSEUP);
    eng().RunFrames(240);
    EXPECT_NEAR(panning.GetCurrentZoom(), sy::CameraZoomSettings::CLOSEUP_ZOOM, 1e-3f);
    const engine::Vector3 seen = engine::Camera::main()->WorldToViewportPoint(mons->position());
    EXPECT_NEAR(seen.x, 0.5f, 0.005f);
    EXPECT_NEAR(seen.y, 0.5f, 0.005f);
    // A cell spans a good part of the picture: neighbouring cells lie far apart on screen.
    const engine::Vector3 a = engine::Camera::main()->WorldToScreenPoint(mons->position());
    const engine::Vector3 b =
        engine::Camera::main()->WorldToScreenPoint(mons->position() + engine::Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_GT(b.x - a.x, 60.0f);

    const engine::Image picture = Draw("camera_mons_close_up");
    ASSERT_GT(picture.width, 0);
    int green = 0;
    for (int y = picture.height / 4; y < picture.height * 3 / 4; y += 2)
        for (int x = picture.width / 4; x < picture.width * 3 / 4; x += 2) {
            const engine::Color32 c = picture.GetPixel(x, y);
            if (c.g > c.r + 15 && c.g > c.b + 15) ++green;
        }
    EXPECT_GT(green, 2000) << "open land around Mons, not clouds";
}

}  // namespace
}  // namespace drawing_test
