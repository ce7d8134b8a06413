// The bridge map event on a small state tree (Root -> Map -> EditLayout -> CommitBridgeChanges): a tap on
// a planned bridge's build bubble (or a built bridge's destroy bubble) keeps the bridge and what was
// asked and shows the event's state over the edit mode; the state goes once the bridge window has closed.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "mapscreens/states/map_state_event_controller.h"
#include "mapscreens/states/state_commit_bridge_changes.h"
#include "support/engine_fixture.h"
#include "tiles/bridges/map_commit_bridge_window.h"
#include "tiles/bridges/tile_bridge.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "ui/windows/state_manager.h"

namespace {

using sy::MapCommitBridgeWindow;
using sy::SimpleState;

// Every test starts with EditLayout on top of the stack, no bridge waiting, and a window and a
// bridge on hand. Nothing here creates a TileBridgeController: its ask events are static, so a
// test raises them directly in place of a tap on a bubble.
class StateCommitBridgeChangesTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& rootObject = engine::GameObject::Create("Root");
        rootObject.AddComponent<SimpleState>();
        engine::GameObject& mapObject = engine::GameObject::Create("Map", &rootObject.transform());
        map = &mapObject.AddComponent<SimpleState>();
        engine::GameObject& editObject = engine::GameObject::Create("EditLayout", &mapObject.transform());
        edit = &editObject.AddComponent<SimpleState>();
        engine::GameObject& bridgeState =
            engine::GameObject::Create("CommitBridgeChanges", &editObject.transform());
        bridgeState.AddComponent<SimpleState>();
        runner = &bridgeState.AddComponent<sy::State_CommitBridgeChanges>();
        controller = &mapObject.AddComponent<sy::MapStateEventController>();
        // The runner under test is the sole entry, so activeState() can be just this runner or
        // null.
        controller->stateOrdering = {runner};
        manager = &rootObject.AddComponent<sy::StateManager>();
        manager->ShowState(*map);
        window = &engine::GameObject::Create("BridgeWindow").AddComponent<MapCommitBridgeWindow>();
        bridge = &engine::GameObject::Create("Bridge").AddComponent<sy::TileBridge>();
        Frame();
        manager->ShowState(*edit);
        Frame();
    }
    void Frame(int n = 1) { eng().RunFrames(n, 1.0 / 60.0); }
    // Needs a state on the stack, since the top is dereferenced unchecked; SetUp leaves Root, Map
    // and EditLayout there.
    std::string Top() const { return manager->GetTopState()->name(); }

    SimpleState* map = nullptr;
    SimpleState* edit = nullptr;
    sy::State_CommitBridgeChanges* runner = nullptr;
    sy::MapStateEventController* controller = nullptr;
    sy::StateManager* manager = nullptr;
    MapCommitBridgeWindow* window = nullptr;
    sy::TileBridge* bridge = nullptr;
};

TEST_F(StateCommitBridgeChangesTest, ABuildBubbleShowsTheStateUntilTheWindowCloses) {
    EXPECT_FALSE(runner->ShouldShow()) << "no bridge waits";
    // Invoke calls the listeners before it returns. The bridge, the action and the open window are
    // therefore checked before a frame has run, while the state itself is looked for after the
    // next one.
    sy::TileBridgeController::OnGhostBridgeAskToCommit.Invoke(*bridge);
    EXPECT_EQ(runner->bridgeToCommit(), bridge);
    EXPECT_EQ(runner->buildAction(), MapCommitBridgeWindow::BuildAction::BUILD);
    EXPECT_TRUE(window->isShowing());
    Frame();
    EXPECT_EQ(Top(), "CommitBridgeChanges");
    EXPECT_EQ(controller->activeState(), runner);
    Frame(3);
    EXPECT_EQ(Top(), "CommitBridgeChanges") << "it stays while the window decides";

    window->ProcessCancelButton();
    // The runner has to forget its bridge as well as lose its state; if it still held one,
    // ShouldShow could bring the same request up again.
    Frame(2);
    EXPECT_EQ(Top(), "EditLayout");
    EXPECT_FALSE(runner->HasBridge());
    EXPECT_EQ(controller->activeState(), nullptr);
}

TEST_F(StateCommitBridgeChangesTest, ADestroyBubbleKeepsTheDestroyAction) {
    // The bridge is set up exactly as in the build test, so the DESTROY action can come only from
    // which event was raised, not from anything the bridge holds.
    sy::TileBridgeController::OnBridgeAskToBeDestroyed.Invoke(*bridge);
    EXPECT_EQ(runner->buildAction(), MapCommitBridgeWindow::BuildAction::DESTROY);
    Frame();
    EXPECT_EQ(Top(), "CommitBridgeChanges");
    // A bridge gone with its window leaves nothing waiting: the state closes.
    window->ProcessCancelButton();
    // Removed at once instead of at the end of a frame, so the runner's next update already meets
    // a bridge that is gone. The fixture's bridge pointer must not be used after this.
    engine::DestroyImmediate(&bridge->gameObject());
    Frame(2);
    EXPECT_EQ(Top(), "EditLayout");
    EXPECT_FALSE(runner->ShouldShow());
}

}  // namespace
