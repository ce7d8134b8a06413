// A new player connects Bruges by mouse in the shipped World scene's edit mode: reaching Bruges keeps the
// layout at once, the level-up plays once (its edit-mode steps, then it leaves the edit mode for its camera
// steps) and ends on the map with the layout saved and the map's input back. The event countdown's state
// in the World scene's tree makes way for a queued map tutorial.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "factory_connection_fixture.h"
#include "mapscreens/levelup/location_level_up_manager.h"
#include "mapscreens/states/state_event_countdown.h"
#include "tiles/player_tile_bank.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/queue/tutorial_queue.h"
#include "ui/windows/state_manager.h"

namespace mapscreens_test {
namespace {

class EditModeLevelUpTest : public FactoryConnectionTest {};

TEST_F(EditModeLevelUpTest, ConnectingBrugesKeepsTheLayoutAndItsLevelUpPlaysOnce) {
    OpenWorld();
    auto* manager = engine::FindObjectOfType<sy::LocationLevelUpManager>();
    ASSERT_NE(manager, nullptr);
    int ended = 0;
    engine::Subscription endedSub = manager->OnEndLevelUpAnimation.Subscribe([&] { ++ended; });

    ConnectBrugesByMouse();
    ASSERT_TRUE(City("Bruges")->IsLocationConnected());
    int savedOnMap = 0;
    for (const sy::TileDefinition& e : sy::PlayerTileBank::LoadTiles())
        if (e.isOnMap) ++savedOnMap;
    EXPECT_GE(savedOnMap, 6) << "the line to Bruges is kept at once";
    ASSERT_TRUE(RunUntil([&] { return manager->isLevelingUp(); }, 5.0f)) << "Bruges levels up";
    ASSERT_TRUE(RunUntil([&] { return ended > 0; }, 60.0f))
        << "the level-up ends; the states: " << sy::StateManager::instance()->GetActiveStateString();
    Step(4);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(manager->HasLevelUpsToShow());
    EXPECT_FALSE(sy::SimpleStateRef("LocationLevelUp").IsActive());
    EXPECT_FALSE(City("Bruges")->IsInteractionBlocked()) << "the map's input is back";
}

// The special event's countdown state is in the World scene's state tree: shown over the map it stays until
// a map tutorial is queued, then it closes so the tutorial is not kept waiting.
TEST_F(EditModeLevelUpTest, TheEventCountdownClosesForAQueuedMapTutorial) {
    OpenWorld();
    sy::SimpleStateRef countdown("EventCountdown");
    ASSERT_NE(countdown.state(), nullptr) << "the World scene's state tree holds the countdown";
    ASSERT_NE(countdown.state()->gameObject().GetComponent<sy::State_EventCountdown>(), nullptr);
    // The map's own tutorials were seen: only the one queued below runs.
    sy::TutorialQueue::Reset();
    countdown.ActivateState();
    Step(3);
    EXPECT_TRUE(countdown.IsActive()) << "nothing to make way for";
    const auto tutorial =
        engine::Resources::Load<sy::TutorialData>("tutorials/Tute_BrugesIntro_FirstConnection");
    ASSERT_NE(tutorial, nullptr);
    sy::TutorialQueue::SilentQueueTutorial(tutorial);
    ASSERT_TRUE(StepUntil([&] { return !countdown.IsActive(); }, 2.0f)) << "the countdown made way";
    sy::TutorialQueue::Reset();
}

}  // namespace
}  // namespace mapscreens_test
