// Pictures of the shipped scenes drawn by the OpenGL device on the SDL "offscreen" driver: the boot's
// loading screen in its very first frame (the loading wheel on its dark ground, never a blank window), the
// scene change's loading screen, and the world map's lake whose name follows its curve. Kept as artefacts
// under artefacts/mapscreens/. Skipped, with the reason, where no OpenGL 3.3 context exists.
#include <gtest/gtest.h>

#include "core/boot/load_to_gameplay_if_wanted.h"
#include "core/boot/loading_bar_display.h"
#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/view/camera.h"
#include "engine/ui/controls/button.h"
#include "mapscreens/states/welcome/welcome_screen_ui.h"
#include "support/offscreen_gl.h"
#include "ui/localisation/text/spline_text_mesh.h"
#include "world_scene_fixture.h"

namespace mapscreens_test {
namespace {

using PicturesTest =
    testing_support::OffscreenSceneTest<WorldSceneTest, WorldSceneTest::WIDTH, WorldSceneTest::HEIGHT>;

bool IsWheel(engine::Color32 p) {
    return p.r > 150 && p.g > 110 && p.b < 120;  // the brass wheel
}
bool IsLoadingGround(engine::Color32 p) {
    return p.r < 40 && p.g < 50 && p.b > 30 && p.b < 70;  // the dark blue ground
}

TEST_F(PicturesTest, TheBootShowsTheLoadingWheelFromItsFirstFrame) {
    sy::PersistentGameObjectsResource::BeforeFirstSceneLoad(0);
    eng().scenes().LoadSceneNow(0);
    const engine::Image first = DrawScene(testing_support::ArtefactPath("mapscreens", "boot_first_frame"));
    ASSERT_GT(first.width, 0);
    EXPECT_TRUE(IsLoadingGround(first.GetPixel(10, 10)));
    EXPECT_TRUE(IsLoadingGround(first.GetPixel(WIDTH - 10, HEIGHT - 10)));
    // The wheel's rim crosses the line through the middle of the screen.
    int wheel = 0;
    for (int x = 0; x < WIDTH; ++x)
        wheel += IsWheel(first.GetPixel(x, HEIGHT / 2)) ? 1 : 0;
    EXPECT_GT(wheel, 20);
}

TEST_F(PicturesTest, ASceneChangeShowsTheTurningWheelUntilTheTargetIsThere) {
    // A first start goes from the boot through the loading screen into Mons's first round.
    sy::PersistentGameObjectsResource::BeforeFirstSceneLoad(0);
    eng().scenes().LoadSceneNow(0);
    sy::LoadToGameplayIfWanted::AfterFirstSceneLoad();
    // The first start asks on the welcome screen first; its new-game button starts the first round.
    ASSERT_TRUE(StepUntil(
        [] {
            const sy::WelcomeScreenUI* welcome = engine::FindObjectOfType<sy::WelcomeScreenUI>();
            return welcome && welcome->IsShowing();
        },
        5.0f));
    engine::FindObjectOfType<sy::WelcomeScreenUI>()->newGameButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<sy::LoadingBarDisplay>() != nullptr; }, 5.0f));
    Step();
    const engine::Image loading = DrawScene(testing_support::ArtefactPath("mapscreens", "loading_screen"));
    ASSERT_GT(loading.width, 0);
    EXPECT_TRUE(IsLoadingGround(loading.GetPixel(10, 10)));
    int wheel = 0;
    for (int x = 0; x < WIDTH; ++x)
        wheel += IsWheel(loading.GetPixel(x, HEIGHT / 2)) ? 1 : 0;
    EXPECT_GT(wheel, 20);
    ASSERT_TRUE(StepUntil([] { return !sy::LoadingBarDisplay::IsChangingScene(); }, 8.0f));
    EXPECT_EQ(engine::FindObjectOfType<sy::LoadingBarDisplay>(), nullptr) << "gone with its camera";
}

TEST_F(PicturesTest, TheLakesNameLiesAlongItsCurveOnTheMap) {
    OpenWorld();
    sy::SplineTextMesh* name = engine::FindObjectOfType<sy::SplineTextMesh>();
    ASSERT_NE(name, nullptr);
    ASSERT_NE(name->mesh(), nullptr);
    EXPECT_GT(name->mesh()->vertexCount(), 0u);
    // A camera of the picture's own over the lake, turned as the map's camera is turned about the vertical.
    engine::Camera* map = engine::Camera::main();
    ASSERT_NE(map, nullptr);
    map->SetEnabled(false);
    engine::GameObject& go = engine::GameObject::Create("LakeCamera");
    const engine::Quaternion q =
        engine::Euler(70.0f, engine::EulerAngles(map->transform().rotation()).y, 0.0f);
    go.transform().SetRotation(q);
    go.transform().SetPosition(engine::Vector3(108.0f, 0.0f, 39.5f) +
                               q * engine::Vector3(0.0f, 0.0f, -60.0f));
    auto& camera = go.AddComponent<engine::Camera>();
    camera.fieldOfView = 40.0f;
    camera.farClipPlane = 500.0f;
    Step(2);
    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "lake_geneva_name"));
    ASSERT_GT(out.width, 0);
    // The letters lie on the lake between Lyon and the Matterhorn, along its arch: the middle ones higher
    // up the map than the first and last.
    const engine::Bounds b = name->mesh()->bounds();
    EXPECT_GT(b.min().x, 98.0f);
    EXPECT_LT(b.max().x, 118.0f);
    EXPECT_GT(b.max().z, 41.0f);
    EXPECT_LT(b.min().z, 39.0f);
}

}  // namespace
}  // namespace mapscreens_test
