// The map's tutorial runner over a fake tutorial queue: when it shows, the alloy-bridges tutorial's
// start (factories, flags, the one-second wait with camera and city input held), its second part after
// the received-tiles state, and a player who already built a bridge.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "mapscreens/states/map_progress_events.h"
#include "mapscreens/states/map_state_event_controller.h"
#include "mapscreens/states/map_tutorial_queue.h"
#include "mapscreens/states/state_map_tutorial.h"
#include "playerdata/player_progression.h"
#include "support/engine_fixture.h"
#include "tiles/player_tile_bank.h"
#include "ui/windows/state_manager.h"

namespace {

using sy::State_MapTutorial;

class FakeQueue : public sy::MapTutorialQueue {
  public:
    std::vector<std::string> queue;  // the one-slot queue, as a list of what was queued
    // QueueTutorial sets this and nothing in the fake clears it. A test sets it to false to play
    // the tutorial leaving the slot, while the list above keeps the whole history.
    bool slotFull = false;
    bool canShow = true;
    bool flags = true;
    int factories = 0;
    std::set<std::string> completed;
    // Holds the reasons that block the camera at present. As a set, it forgets a reason after one
    // unblock, however often that reason was added.
    std::set<int> camera;
    engine::Event<> added;

    bool HasTutorialQueued() const override { return slotFull; }
    bool CanShowQueuedTutorial() const override { return canShow; }
    // The slot is filled before the event is raised, so a handler that calls HasTutorialQueued
    // already gets true. A full slot is not refused: a second call adds another entry, which the
    // tests' exact comparisons of the list would show.
    void QueueTutorial(const std::string& t) override {
        queue.push_back(t);
        slotFull = true;
        added.Invoke();
    }
    bool IsCompleted(const std::string& t) const override { return completed.count(t) > 0; }
    void MarkFinished(const std::string& t) override { completed.insert(t); }
    // One answer for whatever flag conditions are passed in; the JSON is not read.
    bool FlagsHold(const nlohmann::json&) const override { return flags; }
    int CountConnectedFactories() const override { return factories; }
    void BlockCamera(int r) override { camera.insert(r); }
    void UnblockCamera(int r) override { camera.erase(r); }
    bool IsCameraBlocked(int r) const override { return camera.count(r) > 0; }
    engine::Subscription SubscribeTutorialAdded(std::function<void()> h) override {
        return added.Subscribe(h);
    }
};

class MapTutorialTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
        // A frame runs before the progression is fetched through instance(), whose result is used
        // below without a check.
        Frame();
        // A save written by an earlier test may be read back: start from no bridges.
        sy::PlayerProgression::instance()->activePlayerData()->builtTileBridges = {};
        engine::GameObject& rootObject = engine::GameObject::Create("Root");
        // The tree is built under an inactive root and switched on in the last line of SetUp. By
        // then the runner has its queue, tutorial names and state references, and the manager its
        // default state.
        rootObject.SetActive(false);
        rootObject.AddComponent<sy::SimpleState>();
        mapObject = &engine::GameObject::Create("Map", &rootObject.transform());
        mapObject->AddComponent<sy::SimpleState>();
        engine::GameObject::Create("Detail", &mapObject->transform()).AddComponent<sy::SimpleState>();
        engine::GameObject::Create("ReceivedTiles", &mapObject->transform()).AddComponent<sy::SimpleState>();
        engine::GameObject& tutorialObject =
            engine::GameObject::Create("MapTutorial", &mapObject->transform());
        tutorialObject.AddComponent<sy::SimpleState>();
        runner = &tutorialObject.AddComponent<State_MapTutorial>();
        // The runner gets a pointer to a member of the fixture, so the fixture keeps ownership and
        // a test can go on changing the fake while the runner uses it.
        runner->SetTutorialQueue(&queue);
        runner->statesToBlockTutorial = {sy::SimpleStateRef{"Detail"}};
        runner->alloyBridgesTutorial = "tutorials/alloy";
        runner->alloyBridgesTutorial_part2 = "tutorials/alloy2";
        runner->ironBridgesTutorial = "tutorials/iron";
        // LoadTiles hands out the bank's own list, reached through a static call. Clearing it here
        // removes tiles an earlier test pushed, and a later push_back changes what the runner
        // finds.
        sy::PlayerTileBank::LoadTiles().clear();
        runner->receiveTilesState.name = "ReceivedTiles";
        manager = &rootObject.AddComponent<sy::StateManager>();
        manager->defaultState.name = "Map";
        rootObject.SetActive(true);
    }
    /// Puts the controller on the map, which sets the runner up.
    void StartQueue() {
        // Added here and not in SetUp, so that a test can first fill the fake and the player's
        // data. The ordering is set before the frame runs, so the controller has the runner by
        // then.
        controller = &mapObject->AddComponent<sy::MapStateEventController>();
        controller->stateOrdering = {runner};
        Frame();
    }
    // Tests of the one-second wait pass 0.5 for dt, which takes them through it in a few frames
    // instead of sixty.
    void Frame(int n = 1, double dt = 1.0 / 60.0) { eng().RunFrames(n, dt); }
    std::string Top() const { return manager->GetTopState()->name(); }

    FakeQueue queue;
    engine::GameObject* mapObject = nullptr;
    State_MapTutorial* runner = nullptr;
    sy::StateManager* manager = nullptr;
    sy::MapStateEventController* controller = nullptr;
};

// The fake's canShow stays true throughout, so it is the Detail state alone, listed in
// statesToBlockTutorial, that holds the tutorial back.
TEST_F(MapTutorialTest, AQueuedTutorialIsShownUnlessABlockingStateHasTheFocus) {
    StartQueue();
    manager->ShowState(*manager->FindStateByName("Detail"));
    queue.QueueTutorial("tutorials/other");
    EXPECT_TRUE(runner->IsMapTutorialQueuedOrRunning()) << "queued, not yet shown";
    Frame(2);
    EXPECT_EQ(Top(), "Detail");
    manager->PopState();  // the blocking state loses the focus: the runner asks again
    Frame(2);
    EXPECT_EQ(Top(), "MapTutorial");
    EXPECT_TRUE(runner->IsTutorialRunning());
}

TEST_F(MapTutorialTest, TheAlloyTutorialWaitsForEnoughFactoriesThenHoldsTheMapForASecond) {
    queue.factories = 2;
    StartQueue();
    EXPECT_FALSE(runner->hasTriggeredBridgeTutorial());
    queue.factories = 3;
    // Changing the count in the fake raises no event, so the runner has to be asked to look again.
    // Two factories left it idle; the third starts the sequence.
    runner->CheckForAlloyTutorial();
    EXPECT_TRUE(runner->isRunningBridgeTutorial());
    EXPECT_TRUE(queue.IsCameraBlocked(sy::MapTutorialQueue::WAITING_FOR_TUTORIAL));
    EXPECT_TRUE(queue.queue.empty());
    // Half of the wait has passed, so nothing may be queued yet.
    Frame(1, 0.5);
    EXPECT_TRUE(queue.queue.empty());
    // Two more frames bring the total to 1.5 seconds, past the end of the wait: the tutorial is
    // queued and the camera block lifted.
    Frame(2, 0.5);
    EXPECT_EQ(queue.queue, (std::vector<std::string>{"tutorials/alloy"}));
    EXPECT_FALSE(queue.IsCameraBlocked(sy::MapTutorialQueue::WAITING_FOR_TUTORIAL));

    // The second part follows when the received-tiles state next exits.
    queue.slotFull = false;
    // No frame runs between the pop and the checks, so the second part must be queued by the time
    // PopState returns.
    manager->ShowState(*manager->FindStateByName("ReceivedTiles"));
    manager->PopState();
    EXPECT_EQ(queue.queue, (std::vector<std::string>{"tutorials/alloy", "tutorials/alloy2"}));
    EXPECT_FALSE(runner->isRunningBridgeTutorial());
}

TEST_F(MapTutorialTest, UnmetFlagsKeepTheAlloyTutorialBack) {
    // Three factories are enough by themselves, which leaves the flags as the reason for the
    // refusal.
    queue.factories = 3;
    queue.flags = false;
    StartQueue();
    runner->CheckForAlloyTutorial();  // as the map registry does once it is up
    EXPECT_FALSE(runner->hasTriggeredBridgeTutorial());
}

TEST_F(MapTutorialTest, APlayerWithABridgeHasBothAlloyPartsMarkedFinished) {
    queue.factories = 3;
    // A bridge with default contents is enough to count as built. SetUp empties this list again
    // before the next test.
    sy::PlayerProgression::instance()->activePlayerData()->builtTileBridges.bridges().emplace_back();
    StartQueue();
    runner->CheckForAlloyTutorial();  // as the map registry does once it is up
    EXPECT_EQ(queue.completed, (std::set<std::string>{"tutorials/alloy", "tutorials/alloy2"}));
    EXPECT_TRUE(queue.queue.empty());
}

TEST_F(MapTutorialTest, AnotherTutorialAfterTheWaitClearsTheTriggerAndTheRunningFlag) {
    queue.factories = 3;
    StartQueue();
    runner->CheckForAlloyTutorial();  // as the map registry does once it is up
    ASSERT_TRUE(runner->isRunningBridgeTutorial());
    // Written directly and not through QueueTutorial, so the added event is not raised and the
    // history list stays empty.
    queue.slotFull = true;  // something else was queued during the wait
    // These 1.5 seconds outlast the wait, at whose end the runner finds the slot taken and drops
    // its sequence.
    Frame(3, 0.5);
    EXPECT_FALSE(runner->hasTriggeredBridgeTutorial());
    EXPECT_FALSE(runner->isRunningBridgeTutorial())
        << "the map is not held for a sequence that is not running";
    queue.slotFull = false;
    EXPECT_FALSE(runner->IsMapTutorialQueuedOrRunning());
}

TEST_F(MapTutorialTest, ALevelUpWithEnoughFactoriesStartsTheAlloyTutorial) {
    queue.factories = 2;
    StartQueue();
    // This test leaves CheckForAlloyTutorial alone: the level-up event has to lead to the check.
    // Raising it with too few factories must not use up the chance for the next one.
    sy::MapProgressEvents::OnEndLevelUpAnimation.Invoke();
    EXPECT_FALSE(runner->hasTriggeredBridgeTutorial()) << "two factories are not enough";
    queue.factories = 3;
    sy::MapProgressEvents::OnEndLevelUpAnimation.Invoke();
    EXPECT_TRUE(runner->isRunningBridgeTutorial());
    EXPECT_TRUE(queue.IsCameraBlocked(sy::MapTutorialQueue::WAITING_FOR_TUTORIAL));
    Frame(3, 0.5);
    EXPECT_EQ(queue.queue, (std::vector<std::string>{"tutorials/alloy"}));
}

// The onMap argument picks the case: an iron tile still off the map leads to the tutorial, one
// already placed marks it finished.
sy::TileDefinition IronTile(bool onMap) {
    sy::TileDefinition tile;
    tile.tileValue = sy::TileValue::Iron;
    tile.isOnMap = onMap;
    return tile;
}

TEST_F(MapTutorialTest, AnIronTileFromARewardBoxQueuesTheIronTutorialOnce) {
    StartQueue();
    sy::MapProgressEvents::OnRewardFinished.Invoke();
    EXPECT_TRUE(queue.queue.empty()) << "no iron tile yet";
    sy::PlayerTileBank::LoadTiles().push_back(IronTile(false));
    sy::MapProgressEvents::OnRewardFinished.Invoke();
    EXPECT_EQ(queue.queue, (std::vector<std::string>{"tutorials/iron"}));
    // The slot is freed so that a full slot cannot be what keeps the third event from queueing
    // again.
    queue.slotFull = false;
    sy::MapProgressEvents::OnRewardFinished.Invoke();
    EXPECT_EQ(queue.queue.size(), 1u) << "the check ends once the tutorial is queued";
}

TEST_F(MapTutorialTest, AnIronTileAlreadyOnTheMapMarksTheIronTutorialFinished) {
    StartQueue();
    sy::PlayerTileBank::LoadTiles().push_back(IronTile(true));
    sy::MapProgressEvents::OnRewardFinished.Invoke();
    EXPECT_TRUE(queue.queue.empty());
    EXPECT_TRUE(queue.completed.count("tutorials/iron"));
}

TEST_F(MapTutorialTest, AQueuedTutorialHoldsTheIronTutorialBackUntilTheNextRewardBox) {
    StartQueue();
    sy::PlayerTileBank::LoadTiles().push_back(IronTile(false));
    // The tile is there and the tutorial is not completed, so the full slot is what stops the
    // first event. That event must leave the check in place for the second.
    queue.slotFull = true;
    sy::MapProgressEvents::OnRewardFinished.Invoke();
    EXPECT_TRUE(queue.queue.empty());
    queue.slotFull = false;
    sy::MapProgressEvents::OnRewardFinished.Invoke();
    EXPECT_EQ(queue.queue, (std::vector<std::string>{"tutorials/iron"}));
}

TEST_F(MapTutorialTest, ACompletedIronTutorialIsNotWatchedFor) {
    // Entered before StartQueue, because the runner is set up there and must already find the
    // tutorial completed.
    queue.completed.insert("tutorials/iron");
    StartQueue();
    sy::PlayerTileBank::LoadTiles().push_back(IronTile(false));
    sy::MapProgressEvents::OnRewardFinished.Invoke();
    EXPECT_TRUE(queue.queue.empty());
}

TEST_F(MapTutorialTest, TheQueueStartClearsTheWaitingNotifications) {
    int started = 0;
    // The subscription is made before StartQueue, since the event is raised during that call and
    // would otherwise be missed.
    engine::Subscription s = sy::MapStateEventController::OnQueueStarted.Subscribe([&] { ++started; });
    StartQueue();
    EXPECT_EQ(started, 1);
    Frame(3);
    EXPECT_EQ(started, 1) << "once, when the queue starts";
}

}  // namespace
