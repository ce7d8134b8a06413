// A map location's own calls in the shipped World scene, once its services are linked: going to Mons
// focuses it in the location view and brings the map camera to the location's zoom with Mons where the
// location asks, and a click waits while a tutorial is queued.
#include <gtest/gtest.h>

#include "../mapscreens/linked_world_scene_fixture.h"
#include "tutorial_test_support.h"
#include "worldmap/camera/world_panning.h"

namespace mapscreens_test {
namespace {

using MapLocationServicesLinkTest = LinkedWorldSceneTest;

TEST_F(MapLocationServicesLinkTest, GoingToMonsFocusesItAndBringsItToItsViewportPoint) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    sy::WorldPanning* panning = sy::WorldPanning::instance();
    ASSERT_NE(panning, nullptr);
    engine::Transform& pivot = *panning->lookAtTarget.Get();
    pivot.SetPosition(pivot.position() + engine::Vector3(60.0f, 0.0f, 40.0f));
    ASSERT_FALSE(DetailFocused());

    mons->GoToLocation();
    Step(40);
    EXPECT_TRUE(DetailFocused());
    EXPECT_EQ(DetailState()->focusedLocation(), mons);
    const engine::Vector3 seen = engine::Camera::main()->WorldToViewportPoint(mons->transform().position());
    EXPECT_NEAR(seen.x, mons->viewportPosToFocus.landscape.x, 0.01f);
    EXPECT_NEAR(seen.y, mons->viewportPosToFocus.landscape.y, 0.01f);
    EXPECT_NEAR(panning->GetCurrentZoom(),
                panning->zoomSettings.GetZoom(sy::WorldPanning::ZoomState::FOCUSED), 1e-3f)
        << "the location's zoom";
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
