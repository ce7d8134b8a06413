#pragma once
// The shipped World scene with the map locations' services linked (focus, camera centring, tutorial
// waits), unlinked again after each test so no hook leaks into the next.
#include "tutorials/links/map_location_services_link.h"
#include "tutorials/queue/tutorial_queue.h"
#include "world_scene_fixture.h"

namespace mapscreens_test {

class LinkedWorldSceneTest : public WorldSceneTest {
  protected:
    void SetUp() override {
        WorldSceneTest::SetUp();
        locationServices.Install();
    }
    void TearDown() override {
        locationServices.Uninstall();
        sy::TutorialQueue::Reset();
        WorldSceneTest::TearDown();
    }
    sy::MapLocationServicesLink locationServices;
};

}  // namespace mapscreens_test
