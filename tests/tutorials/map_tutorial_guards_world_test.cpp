// The shipped World scene keeps a player who has played the first round of Mons on Mons until the
// first-tile tutorial has played: leaving Mons then brings the camera and the focus back to it, with the
// map's camera held meanwhile; once that tutorial is finished, leaving Mons is allowed.
#include <gtest/gtest.h>

#include "../mapscreens/linked_world_scene_fixture.h"
#include "engine/assets/resources.h"
#include "engine/object/world.h"
#include "playerdata/records/tutorial_progress_data.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map/factory_reselection_guards.h"
#include "tutorial_test_support.h"
#include "tutorials/conditions/show_tutorial_on_state_view.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/data/tutorials_database.h"
#include "tutorials/queue/tutorial_queue.h"
#include "tutorials/triggers/tutorial_location_reselection_guard.h"
#include "worldmap/camera/world_panning.h"

namespace mapscreens_test {
namespace {

class MapTutorialGuardsWorldTest : public LinkedWorldSceneTest {
  protected:
    /// Whether a map tutorial waits or runs, as the World scene's factories are told through their map.
    static bool MapTutorialQueuedOrRunning() {
        return sy::FactoryMapServices(Map()).IsMapTutorialQueuedOrRunning();
    }
};

TEST_F(MapTutorialGuardsWorldTest, MonsCallsThePlayerBackUntilTheFirstTileTutorialHasPlayed) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    // The tutorial's own trigger is held off (and what switches it on): the guard is what is looked at.
    Step(4);
    for (sy::EnableComponentUntilLocationConnected* e :
         engine::FindObjectsOfType<sy::EnableComponentUntilLocationConnected>())
        e->SetEnabled(false);
    for (sy::ShowTutorialOnStateView* t : engine::FindObjectsOfType<sy::ShowTutorialOnStateView>())
        t->SetEnabled(false);
    // The other map tutorials have played; nothing runs over the map.
    if (const auto tutorials =
            engine::Resources::Load<sy::TutorialsDatabase>(sy::TutorialsDatabase::kResourceName))
        for (const std::shared_ptr<sy::TutorialData>& t : tutorials->tutorialDatas)
            if (t && t->name() != "Tute_MapIntro_PlaceFirstTile" && !t->HasTutorialBeenCompleted())
                t->MarkTutorialAsFinished();
    sy::TutorialQueue::Reset();
    ASSERT_TRUE(StepUntil([] { return !MapTutorialQueuedOrRunning(); }, 10.0f));
    ASSERT_NE(sy::TutorialData::tutorialProgress(), nullptr);
    sy::TutorialData::tutorialProgress()->AddFlag(sy::TutorialCompleteFlags::GoConnectFirstTrain);

    mons->GoToLocation();
    ASSERT_TRUE(StepUntil([&] { return DetailFocused() && DetailState()->focusedLocation() == mons; }, 5.0f));
    auto* guard = engine::FindObjectOfType<sy::TutorialLocationReselectionGuard>();
    ASSERT_NE(guard, nullptr) << "the World scene guards Mons";
    EXPECT_TRUE(guard->enabled());
    EXPECT_TRUE(guard->ConditionIsUnMet());
    EXPECT_FALSE(MapTutorialQueuedOrRunning())
        << (sy::TutorialQueue::HasTutorialQueued() ? sy::TutorialQueue::queuedTutorial()->tutorialData->name()
                                                   : std::string("(running)"));
    DetailState()->ClearFocus();
    Step();
    EXPECT_TRUE(sy::WorldPanning::instance()->IsBlocked(sy::WorldPanning::FACTORY_FORCE_SELECT_WHEN_FULL))
        << "the camera is held while the map goes back to Mons";
    ASSERT_TRUE(StepUntil([&] { return DetailFocused() && DetailState()->focusedLocation() == mons; }, 3.0f))
        << "Mons is focused again";
    EXPECT_FALSE(sy::WorldPanning::instance()->IsBlocked(sy::WorldPanning::FACTORY_FORCE_SELECT_WHEN_FULL));

    // The first-tile tutorial has played: Mons may be left.
    const auto firstTile =
        engine::Resources::Load<sy::TutorialData>("tutorials/Tute_MapIntro_PlaceFirstTile");
    ASSERT_NE(firstTile, nullptr);
    firstTile->MarkTutorialAsFinished();
    ASSERT_TRUE(firstTile->HasTutorialBeenCompleted());
    DetailState()->ClearFocus();
    Step(16);
    EXPECT_FALSE(DetailFocused());
    EXPECT_FALSE(sy::WorldPanning::instance()->IsBlocked(sy::WorldPanning::FACTORY_FORCE_SELECT_WHEN_FULL));
}

TEST_F(MapTutorialGuardsWorldTest, ANewPlayerMayLeaveMons) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    sy::TutorialQueue::Reset();
    mons->GoToLocation();
    ASSERT_TRUE(StepUntil([&] { return DetailFocused() && DetailState()->focusedLocation() == mons; }, 5.0f));
    DetailState()->ClearFocus();
    Step(16);
    EXPECT_FALSE(DetailFocused()) << "before the first round of Mons nothing calls the player back";
}

}  // namespace
}  // namespace mapscreens_test
