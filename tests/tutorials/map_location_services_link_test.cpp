// A map location's own calls in the shipped World scene, once its services are linked: going to Mons
// focuses it in the location view and slides the map camera until Mons sits where the location asks,
// and a click waits while a tutorial is queued.
#include <gtest/gtest.h>

#include <cmath>

#include "../mapscreens/world_scene_fixture.h"
#include "tutorial_test_support.h"
#include "tutorials/map_location_services_link.h"
#include "tutorials/tutorial_queue.h"

namespace mapscreens_test {
namespace {

class MapLocationServicesLinkTest : public WorldSceneTest {
  protected:
    void SetUp() override {
        WorldSceneTest::SetUp();
        sy::MapLocationServicesLink::Install();
    }
    void TearDown() override {
        sy::MapLocationServicesLink::Uninstall();
        sy::TutorialQueue::Reset();
        WorldSceneTest::TearDown();
    }
};

TEST_F(MapLocationServicesLinkTest, GoingToMonsFocusesItAndBringsItToItsViewportPoint) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    camera->transform().SetPosition(camera->transform().position() + engine::Vector3(300.0f, 0.0f, 200.0f));
    const float height = camera->transform().position().y;
    ASSERT_FALSE(DetailFocused());

    mons->GoToLocation();
    Step();
    EXPECT_TRUE(DetailFocused());
    EXPECT_EQ(DetailState()->focusedLocation(), mons);
    const engine::Vector3 seen = camera->WorldToViewportPoint(mons->transform().position());
    EXPECT_NEAR(seen.x, mons->viewportPosToFocus.landscape.x, 0.01f);
    EXPECT_NEAR(seen.y, mons->viewportPosToFocus.landscape.y, 0.01f);
    EXPECT_FLOAT_EQ(camera->transform().position().y, height) << "the camera keeps its height";
}

TEST_F(MapLocationServicesLinkTest, AClickWaitsWhileATutorialIsQueued) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    sy::TutorialQueue::SilentQueueTutorial(tutorial_test::MakeTutorial("Tute_Waiting"));
    ASSERT_TRUE(sy::TutorialQueue::HasTutorialQueued());
    mons->OnClicked();
    Step();
    EXPECT_FALSE(DetailFocused());

    sy::TutorialQueue::Reset();
    mons->OnClicked();
    Step();
    EXPECT_TRUE(DetailFocused());
}

}  // namespace
}  // namespace mapscreens_test
