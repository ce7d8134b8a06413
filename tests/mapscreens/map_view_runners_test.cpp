// Runners of states that other screens show: the event countdown closes for a queued map tutorial, and
// the connections view closes when a tile is selected or picked up. Neither ever asks the queue to show.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/game_object.h"
#include "mapscreens/states/map_tutorial_queue.h"
#include "mapscreens/states/state_connections_detail_view.h"
#include "mapscreens/states/state_event_countdown.h"
#include "mapscreens/states/state_map_tutorial.h"
#include "support/engine_fixture.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"

namespace {

// Only slotFull varies. The other answers are fixed so that the runner starts nothing by itself:
// with no connected factories, the alloy tutorial has too few to begin.
class OneSlotQueue : public sy::MapTutorialQueue {
  public:
    bool slotFull = false;
    bool HasTutorialQueued() const override { return slotFull; }
    bool CanShowQueuedTutorial() const override { return true; }
    void QueueTutorial(const std::string&) override { slotFull = true; }
    bool IsCompleted(const std::string&) const override { return false; }
    void MarkFinished(const std::string&) override {}
    bool FlagsHold(const nlohmann::json&) const override { return true; }
    int CountConnectedFactories() const override { return 0; }
    void BlockCamera(int) override {}
    void UnblockCamera(int) override {}
    bool IsCameraBlocked(int) const override { return false; }
    // Hands back an empty subscription and keeps no handler, so nobody is told when slotFull
    // changes. The new value is noticed only by code that asks.
    engine::Subscription SubscribeTutorialAdded(std::function<void()>) override { return {}; }
};

class MapViewRunnersTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& rootObject = engine::GameObject::Create("Root");
        // Kept inactive until the runners, the tutorial queue and the default state are in place.
        rootObject.SetActive(false);
        rootObject.AddComponent<sy::SimpleState>();
        // The map's context, which the map's runners share as on the World scene's map.
        sy::MapContext::On(rootObject);
        engine::GameObject& mapObject = engine::GameObject::Create("Map", &rootObject.transform());
        mapObject.AddComponent<sy::SimpleState>();
        engine::GameObject& countdown = engine::GameObject::Create("Countdown", &mapObject.transform());
        countdown.AddComponent<sy::SimpleState>();
        countdownRunner = &countdown.AddComponent<sy::State_EventCountdown>();
        engine::GameObject& connections = engine::GameObject::Create("Connections", &mapObject.transform());
        connections.AddComponent<sy::SimpleState>();
        connectionsRunner = &connections.AddComponent<sy::State_ConnectionsDetailView>();
        // The map's tutorial runner, on the queue, tells the map whether a tutorial is queued.
        engine::GameObject& tutorials = engine::GameObject::Create("MapTutorial", &mapObject.transform());
        tutorials.AddComponent<sy::SimpleState>();
        tutorialRunner = &tutorials.AddComponent<sy::State_MapTutorial>();
        tutorialRunner->SetTutorialQueue(&queue);
        manager = &rootObject.AddComponent<sy::StateManager>();
        manager->defaultState.name = "Map";
        rootObject.SetActive(true);
        // This fixture has no MapStateEventController to set the tutorial runner up, so it is
        // initialised by hand once the tree is active.
        tutorialRunner->Initialise();
        Frame();
    }
    void Frame(int n = 1) { eng().RunFrames(n, 1.0 / 60.0); }
    // The result of the lookup is used unchecked, so the name must be that of a state created in
    // SetUp.
    void Show(const char* name) { manager->ShowState(*manager->FindStateByName(name)); }
    std::string Top() const { return manager->GetTopState()->name(); }

    OneSlotQueue queue;
    sy::StateManager* manager = nullptr;
    sy::State_EventCountdown* countdownRunner = nullptr;
    sy::State_ConnectionsDetailView* connectionsRunner = nullptr;
    sy::State_MapTutorial* tutorialRunner = nullptr;
};

TEST_F(MapViewRunnersTest, NeitherAsksToBeShown) {
    EXPECT_FALSE(countdownRunner->ShouldShow());
    EXPECT_FALSE(connectionsRunner->ShouldShow());
}

TEST_F(MapViewRunnersTest, TheCountdownClosesOnceAMapTutorialIsQueued) {
    Show("Countdown");
    // With the slot empty the countdown has to stay open over several frames, which shows that the
    // close further down comes from the queued tutorial.
    Frame(3);
    EXPECT_EQ(Top(), "Countdown");
    queue.slotFull = true;
    Frame(2);
    // The map is on top and not MapTutorial: the countdown only makes way, and no controller runs
    // here to show the tutorial.
    EXPECT_EQ(Top(), "Map");
}

TEST_F(MapViewRunnersTest, SelectingATileClosesTheConnectionsViewOnlyWhileItIsOpen) {
    // The tile belongs to no map; it serves as the argument of the static events, which are shared
    // by all tiles.
    auto& tile = engine::GameObject::Create("Tile").AddComponent<sy::TrackTilePiece>();
    Show("Connections");
    Frame();
    // The view closes during the call itself, as the next line checks without running a frame.
    sy::TrackTilePiece::OnSelectedStatic.Invoke(tile);
    EXPECT_EQ(Top(), "Map");
    Show("Countdown");
    Frame();
    // The countdown is on top, so a connections view that still listened and popped the top state
    // would be caught closing the wrong one.
    sy::TrackTilePiece::OnPiecePickedUpStatic.Invoke(tile, sy::MapCoord{});
    EXPECT_EQ(Top(), "Countdown") << "the closed view no longer listens";
    // Shown while the countdown is open. When this view closes, Map is on top and not the
    // countdown, so a sibling state does not come back from under it.
    Show("Connections");
    Frame();
    ASSERT_EQ(Top(), "Connections");
    sy::TrackTilePiece::OnPiecePickedUpStatic.Invoke(tile, sy::MapCoord{});
    EXPECT_EQ(Top(), "Map") << "picking a tile up closes the view";
}

}  // namespace
