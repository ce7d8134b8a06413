// The location detail over the map as a player sees it, drawn by the OpenGL device on the SDL "offscreen"
// driver: the World scene of the shipped content with Mons tapped, the camera brought close to Mons. The
// picture is kept as artefacts/mapscreens/location_detail.png. Skipped, with the reason, where no OpenGL
// 3.3 context exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/object/world.h"
#include "engine/render/image.h"
#include "engine/render/scene_renderer.h"
#include "mapscreens/location/location_summary_window.h"
#include "support/offscreen_gl.h"
#include "world_scene_fixture.h"
#include "worldmap/world_map.h"

namespace mapscreens_test {
namespace {

class LocationDetailPictureTest
    : public testing_support::OffscreenSceneTest<WorldSceneTest, WorldSceneTest::WIDTH,
                                                 WorldSceneTest::HEIGHT> {
  protected:
    engine::Image Draw(const std::string& name) {
        return DrawScene(testing_support::ArtefactPath("mapscreens", name));
    }
};

TEST_F(LocationDetailPictureTest, MonssDetailOverTheMap) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    Tap(OnScreen(*mons));
    ASSERT_TRUE(DetailFocused());
    // Close to Mons, a little left of the middle so the window at the right does not cover it.
    engine::Camera* camera = engine::Camera::main();
    const engine::Quaternion q = engine::Euler(55.0f, 0.0f, 0.0f);
    camera->transform().SetRotation(q);
    camera->transform().SetPosition(mons->transform().position() + engine::Vector3(6.0f, 0.0f, 0.0f) +
                                    q * engine::Vector3(0.0f, 0.0f, -55.0f));
    Step(6);  // the window's fade
    auto* window = engine::FindObjectOfType<sy::LocationSummaryWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShowing());
    const engine::Image picture = Draw("location_detail");
    ASSERT_GT(picture.width, 0);
    // The panel's dark blue at the right edge, behind its title; the map's land at the left.
    const engine::Color32 panel = picture.GetPixel(WIDTH - 40, HEIGHT / 2 + 40);
    EXPECT_LT(panel.r, 70);
    EXPECT_GT(panel.b, panel.r);
    const engine::Vector3 at = camera->WorldToScreenPoint(mons->transform().position());
    EXPECT_LT(at.x, WIDTH - 380) << "Mons stays clear of the window";
}

}  // namespace
}  // namespace mapscreens_test
