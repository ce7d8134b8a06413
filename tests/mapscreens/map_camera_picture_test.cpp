// The cameras as a player sees them, drawn by the OpenGL device on the SDL "offscreen" driver from the
// shipped scenes at 1280x720: the world map at its opening view, where every city name in view is at
// least 12 pixels high; the camera closing in on a city as its window opens and flying into it as its
// round starts; and a round's camera shaken and swung toward a crash. Kept as
// artefacts/cameras/map_opening_view.png, map_city_window.png, map_zoomed_into_city.png and
// round_crash_shake.png. Skipped, with the reason, without an OpenGL 3.3
// context.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app/screen.h"
#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/text/text_mesh.h"
#include "engine/time/time.h"
#include "linked_world_scene_fixture.h"
#include "presentation/camera/motion/camera_focus.h"
#include "presentation/camera/motion/juicy_camera.h"
#include "presentation/camera/motion/location_zoom.h"
#include "round/level/headless_round.h"
#include "support/offscreen_gl.h"
#include "support/played_round.h"
#include "trains/components/route/train_gate_watcher.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_data.h"
#include "trains/train.h"
#include "trains/trains_round.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/locations/map_location_city.h"

namespace mapscreens_test {
namespace {

constexpr int PICTURE_WIDTH = 1280;
constexpr int PICTURE_HEIGHT = 720;

// The map locations' services linked, as the game links them before its first scene.
class CameraPicturesBase : public LinkedWorldSceneTest {
  protected:
    void SetUp() override {
        LinkedWorldSceneTest::SetUp();
        engine::Screen::SetSize(PICTURE_WIDTH, PICTURE_HEIGHT);
    }
};

using CameraPictureTest =
    testing_support::OffscreenSceneTest<CameraPicturesBase, PICTURE_WIDTH, PICTURE_HEIGHT>;

/// A city name as it shows: where it stands on the screen and how high its letters are, in pixels.
struct ShownName {
    std::string text;
    engine::Vector3 viewport;
    float pixelHeight = 0.0f;
};

std::vector<ShownName> NamesInView() {
    std::vector<ShownName> names;
    const engine::Camera* camera = engine::Camera::main();
    for (sy::MapLocationBase* base : engine::FindObjectsOfType<sy::MapLocationBase>()) {
        engine::Transform* name = base->transform().Find("Label/Name");
        if (!name || !name->gameObject().activeInHierarchy()) continue;
        auto* text = name->gameObject().GetComponent<engine::TextMesh>();
        if (!text) continue;
        const engine::Bounds box = text->mesh().bounds();
        const engine::Vector3 mid = name->TransformPoint(box.center);
        const engine::Vector3 v = camera->WorldToViewportPoint(mid);
        if (v.z <= 0.0f || v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f) continue;
        // The letters' height: the text's box from its foot to its top, through the camera.
        const engine::Vector3 foot =
            camera->WorldToScreenPoint(name->TransformPoint({box.center.x, box.min().y, box.center.z}));
        const engine::Vector3 top =
            camera->WorldToScreenPoint(name->TransformPoint({box.center.x, box.max().y, box.center.z}));
        names.push_back({base->labelText(), v, std::abs(top.y - foot.y)});
    }
    return names;
}

TEST_F(CameraPictureTest, TheMapOpensOnThePlayersCitiesWithEveryNameInViewReadable) {
    OpenWorld();
    Step(24);  // three seconds: the labels have grown to the opening zoom
    sy::WorldPanning* panning = sy::WorldPanning::instance();
    ASSERT_NE(panning, nullptr);
    EXPECT_NEAR(panning->GetCurrentZoom(), 0.3f, 1e-3f);
    sy::MapTileLocation* home =
        sy::WorldMapLocationUtils::GetStartingCity(*sy::WorldMapLocations::instance());
    ASSERT_NE(home, nullptr);
    const engine::Vector3 seen = engine::Camera::main()->WorldToViewportPoint(home->transform().position());
    EXPECT_NEAR(seen.x, 0.5f, 0.05f) << "the map opens on the player's own city";
    EXPECT_NEAR(seen.y, 0.5f, 0.05f);

    const std::vector<ShownName> names = NamesInView();
    EXPECT_GE(names.size(), 2u) << "the player's part of the map, not one town";
    for (const ShownName& n : names) {
        std::printf("name %-12s at (%.2f, %.2f): %.1f px high\n", n.text.c_str(), n.viewport.x, n.viewport.y,
                    n.pixelHeight);
        EXPECT_GE(n.pixelHeight, 12.0f) << n.text << " at the opening view, 1280x720";
    }
    const engine::Image picture = DrawScene(testing_support::ArtefactPath("cameras", "map_opening_view"));
    ASSERT_GT(picture.width, 0);
}

TEST_F(CameraPictureTest, TheCameraClosesInOnACityAsItsWindowOpensAndFliesIntoItAsItsRoundStarts) {
    OpenWorld();
    Step(4);
    sy::MapTileLocation* home =
        sy::WorldMapLocationUtils::GetStartingCity(*sy::WorldMapLocations::instance());
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->lookAtMe.Get(), nullptr) << "every location has its marker";
    sy::WorldPanning* panning = sy::WorldPanning::instance();
    engine::Camera* camera = engine::Camera::main();
    const float opening = panning->GetCurrentZoom();
    Tap(OnScreen(*home));
    ASSERT_TRUE(StepUntil([] { return DetailFocused(); }, 3.0f));
    Step(16);
    // The map camera itself keeps the view, with the city where the window leaves it room.
    EXPECT_TRUE(panning->enabled());
    EXPECT_LE(panning->GetCurrentZoom(), opening + 1e-3f) << "never farther out";
    EXPECT_NEAR(panning->GetCurrentZoom(), panning->zoomSettings.zoomFocusPosition, 5e-3f)
        << "closed in to the window's zoom";
    const engine::Vector3 v = camera->WorldToViewportPoint(home->transform().position());
    EXPECT_NEAR(v.x, home->viewportPosToFocus.landscape.x, 0.02f);
    EXPECT_NEAR(v.y, home->viewportPosToFocus.landscape.y, 0.02f);
    const engine::Image window = DrawScene(testing_support::ArtefactPath("cameras", "map_city_window"));
    ASSERT_GT(window.width, 0);

    // Starting its round flies the camera into the city's own view while the map fades.
    // (The city's fade calls its zoom hook, then loads the round's scene: the hook alone here.)
    const float height = camera->transform().position().y;
    auto* city = dynamic_cast<sy::MapLocationCity*>(home);
    ASSERT_NE(city, nullptr);
    ASSERT_TRUE(sy::MapLocationCity::cityServices.zoomIntoLocation) << "the map links the city's zoom";
    sy::MapLocationCity::cityServices.zoomIntoLocation(*city);
    eng().RunFrames(20, 1.0 / 30.0);
    EXPECT_FALSE(panning->enabled()) << "the flight holds the map camera";
    EXPECT_LT(glm::length(camera->transform().position() - home->lookAtMe->transform().position()), 0.01f);
    EXPECT_LT(camera->transform().position().y, height - 1.0f) << "on its way down to the city";
    const engine::Image picture = DrawScene(testing_support::ArtefactPath("cameras", "map_zoomed_into_city"));
    ASSERT_GT(picture.width, 0);
}

TEST_F(CameraPictureTest, ACrashShakesTheRoundCameraAndSwingsItTowardTheCrash) {
    // A round as the command line's runner plays it: the Game scene, then the level's round.
    engine::SceneManager& scenes = eng().scenes();
    const int game = scenes.BuildIndexOf("Game");
    ASSERT_GE(game, 0);
    scenes.LoadSceneNow(game);
    // The trains go without their gate watchers, which would keep them apart: this test wants a crash.
    engine::Subscription unwatched =
        testing_support::PlayedRound().trains.OnTrainSpawned.Subscribe([](sy::Train& t) {
            if (auto* watcher = t.GetTrainComponent<sy::TrainGateWatcher>()) t.RemoveTrainComponent(*watcher);
        });
    sy::HeadlessRound::Build("round/level_data/bruges_3", [](const std::string&) {});
    bool crashed = false;
    engine::Vector3 where{0.0f};
    engine::Subscription crash = testing_support::PlayedRound().crashes.OnTrainCollision.Subscribe(
        [&](const sy::TrainCollisionData& c) {
            if (!crashed) where = c.collisionPoint;
            crashed = true;
        });
    for (int i = 0; i < 60 * 30 && !crashed; ++i)
        eng().RunFrames(1, 1.0 / 30.0);
    ASSERT_TRUE(crashed) << "the level crashes trains left alone within its first minute";
    eng().RunFrames(4, 1.0 / 30.0);
    sy::JuicyCamera* rig = engine::FindObjectOfType<sy::JuicyCamera>();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->camera.Get(), nullptr) << "the rig holds the round's camera";
    EXPECT_GT(glm::length(rig->camera->transform().localPosition), 0.05f) << "the camera shakes";
    const sy::CameraFocusOnTrainCrash* focus = engine::FindObjectOfType<sy::CameraFocusOnTrainCrash>();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus->isRunning());
    const engine::Vector3 rest = rig->lookAtTargetPosition();
    const engine::Vector3 look = rig->lookAtPosition->position();
    EXPECT_LT(glm::length(look - where), glm::length(rest - where)) << "the view swings toward the crash";
    EXPECT_LT(engine::Time::timeScale(), 1.0f) << "time slows for the crash";
    const engine::Image picture = DrawScene(testing_support::ArtefactPath("cameras", "round_crash_shake"));
    ASSERT_GT(picture.width, 0);
    eng().RunFrames(60, 1.0 / 30.0);
    EXPECT_EQ(rig->camera->transform().localPosition, engine::Vector3(0.0f)) << "the shake ends at rest";
    EXPECT_FALSE(focus->isRunning());
}

// A square window: the round keeps its 4:3 picture between bars in the ground's colour.
constexpr int SQUARE_SIDE = 720;

class SquareScreenPicturesBase : public CameraPicturesBase {
  protected:
    void SetUp() override {
        CameraPicturesBase::SetUp();
        engine::Screen::SetSize(SQUARE_SIDE, SQUARE_SIDE);
    }
};

using SquareScreenPictureTest =
    testing_support::OffscreenSceneTest<SquareScreenPicturesBase, SQUARE_SIDE, SQUARE_SIDE>;

TEST_F(SquareScreenPictureTest, ASquareWindowShowsTheRoundLetterboxedInTheGroundsColour) {
    engine::SceneManager& scenes = eng().scenes();
    scenes.LoadSceneNow(scenes.BuildIndexOf("Game"));
    sy::HeadlessRound::Build("round/level_data/bruges_3", [](const std::string&) {});
    eng().RunFrames(30, 1.0 / 30.0);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->rect.y, 0.125f, 1e-4f);
    EXPECT_NEAR(camera->rect.height, 0.75f, 1e-4f);
    EXPECT_NEAR(camera->aspect(), 4.0f / 3.0f, 1e-3f);
    const engine::Image picture = DrawScene(testing_support::ArtefactPath("cameras", "round_letterboxed"));
    ASSERT_EQ(picture.height, SQUARE_SIDE);
    // The bars, an eighth of the height above and below, carry the camera's own clear colour.
    const engine::Color32 ground = engine::Color32::FromColor(camera->backgroundColor);
    for (const int y : {4, SQUARE_SIDE / 16, SQUARE_SIDE - SQUARE_SIDE / 16, SQUARE_SIDE - 4}) {
        const engine::Color32 bar = picture.GetPixel(SQUARE_SIDE / 2, y);
        SCOPED_TRACE(y);
        EXPECT_NEAR(bar.r, ground.r, 2);
        EXPECT_NEAR(bar.g, ground.g, 2);
        EXPECT_NEAR(bar.b, ground.b, 2);
    }
}

}  // namespace
}  // namespace mapscreens_test
