// The edit mode stays open through the level-up of a location it connected: a new player drags the
// starting tiles from Mons to Bruges by mouse in the shipped World scene; reaching Bruges keeps the layout
// at once, the level-up shows over the edit mode (the edit window's parts hidden while it plays), and
// when it ends the player is back in the edit mode, its window open and its buttons back.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "factory_connection_fixture.h"
#include "mapscreens/levelup/location_level_up_manager.h"
#include "mapscreens/states/state_event_countdown.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/queue/tutorial_queue.h"
#include "ui/windows/state_manager.h"

namespace mapscreens_test {
namespace {

class EditModeLevelUpTest : public FactoryConnectionTest {};

TEST_F(EditModeLevelUpTest, TheEditWindowStaysOpenThroughBrugessLevelUp) {
    OpenWorld();
    auto* manager = engine::FindObjectOfType<sy::LocationLevelUpManager>();
    ASSERT_NE(manager, nullptr);
    auto* window = engine::FindObjectOfType<sy::MapTileEditMode>();
    ASSERT_NE(window, nullptr);
    int ended = 0;
    engine::Subscription endedSub = manager->OnEndLevelUpAnimation.Subscribe([&] { ++ended; });

    ConnectBrugesByMouse();
    ASSERT_TRUE(City("Bruges")->IsLocationConnected());
    ASSERT_TRUE(RunUntil([&] { return manager->isLevelingUp(); }, 5.0f)) << "Bruges levels up";
    EXPECT_TRUE(Edit().isInEditingMode()) << "the level-up shows over the edit mode";
    EXPECT_TRUE(window->isShowing());
    EXPECT_TRUE(sy::SimpleStateRef("EditLayout").IsActive());
    bool stayedOpen = true;
    ASSERT_TRUE(RunUntil(
        [&] {
            stayedOpen = stayedOpen && Edit().isInEditingMode();
            return ended > 0;
        },
        60.0f))
        << "the level-up ends; the states: " << sy::StateManager::instance()->GetActiveStateString();
    EXPECT_TRUE(stayedOpen) << "the edit mode never closed while the level-up played";
    Step(4);
    EXPECT_TRUE(Edit().isInEditingMode());
    EXPECT_TRUE(window->isShowing());
    EXPECT_FALSE(window->hiddenForLevelUp()) << "its parts show again";
    EXPECT_FALSE(sy::SimpleStateRef("LocationLevelUp").IsActive());
    EXPECT_EQ(sy::StateManager::instance()->GetTopState(), sy::SimpleStateRef("EditLayout").state())
        << sy::StateManager::instance()->GetActiveStateString();
    EXPECT_TRUE(window->buttons().cancelInteractable) << "the player may leave the edit mode";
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
