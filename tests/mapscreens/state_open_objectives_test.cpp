// In the booted World scene: objectives whose opening was held back are opened as soon as the map's
// queue runs and nothing blocks it (the location detail does); the state shows for a frame and is popped.
#include <gtest/gtest.h>

#include "mapscreens/states/map_state_event_controller.h"
#include "objectives/objective_system_manager.h"
#include "world_scene_fixture.h"

namespace {

using OpenObjectivesTest = mapscreens_test::WorldSceneTest;
using sy::objectives::ObjectiveSystemManager;

TEST_F(OpenObjectivesTest, AHeldBackOpeningWaitsForTheDetailToCloseThenHappens) {
    OpenWorld();
    ObjectiveSystemManager::Init();  // the preloader's boot makes it; this scene is opened directly
    ObjectiveSystemManager* objectives = ObjectiveSystemManager::instance();
    ASSERT_NE(objectives, nullptr);
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    Tap(OnScreen(*mons));
    ASSERT_TRUE(DetailFocused());
    objectives->PreventOpeningNewObjectives();
    sy::MapStateEventController::instance()->SignalReadiness();
    Step(4);
    EXPECT_TRUE(objectives->IsOpeningNewObjectivesBlocked()) << "not while the location detail shows";
    EXPECT_TRUE(DetailFocused());
    DetailState()->ClearFocus();  // the detail closes; the map regains the focus and the queue runs
    ASSERT_TRUE(StepUntil([&] { return !objectives->IsOpeningNewObjectivesBlocked(); }, 3.0f));
    Step(2);
    EXPECT_EQ(sy::StateManager::instance()->GetTopState()->name(), "Map") << "shown for a frame, then popped";
}

}  // namespace
