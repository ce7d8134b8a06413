// The home-screen shortcut runner in the map's event queue on a fake frame clock: a shortcut pending when
// the queue runs shows the runner's state, which consumes it and (with nothing to play or clear) pops at
// once; one arriving while the map is on screen is taken only from a state listed for its kind, and is
// otherwise dropped for good.
#include <gtest/gtest.h>

#include "core/boot/application_shortcut_manager.h"
#include "engine/object/game_object.h"
#include "mapscreens/states/map_state_event_controller.h"
#include "mapscreens/states/map_state_events.h"
#include "mapscreens/states/state_respond_to_application_shortcut.h"
#include "support/engine_fixture.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"

namespace {

using sy::ApplicationShortcutManager;
using sy::ApplicationShortcutType;
using sy::SimpleState;
using sy::StateManager;

// Builds a small state tree, Root over Map, with Shop and the runner's state under Map, and counts
// in `shown` how often the runner's state is enabled. A shortcut reaches the runner by two paths:
// set before ProcessQueue, it is picked up by the event queue; forced between frames, the runner
// has to notice it by itself. The two paths accept different shortcuts, which is why each has its
// own test and table.
class ApplicationShortcutRunnerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        shortcuts = &engine::GameObject::Create("ApplicationShortcutManager")
                         .AddComponent<ApplicationShortcutManager>();
        engine::GameObject& rootObject = engine::GameObject::Create("Root");
        rootObject.AddComponent<SimpleState>();
        engine::GameObject& mapObject = engine::GameObject::Create("Map", &rootObject.transform());
        map = &mapObject.AddComponent<SimpleState>();
        engine::GameObject& otherObject = engine::GameObject::Create("Shop", &mapObject.transform());
        other = &otherObject.AddComponent<SimpleState>();
        engine::GameObject& runnerObject =
            engine::GameObject::Create("RespondToApplicationShortcut", &mapObject.transform());
        // The StateManager shows SimpleStates, so the runner's object carries one beside the
        // runner; its OnEnabled is also what the fixture counts.
        runnerObject.AddComponent<SimpleState>();
        runner = &runnerObject.AddComponent<sy::State_RespondToApplicationShortcut>();
        // The lists name states by their game object, and only Map is on them, which makes Shop
        // the state that must refuse.
        runner->canPlayObjectiveInState = {sy::SimpleStateRef{"Map"}};
        runner->canClearPortsInState = {sy::SimpleStateRef{"Map"}};
        runner->canShowFreeTileInState = {sy::SimpleStateRef{"Map"}};
        mapObject.AddComponent<sy::MapStateEvents>();
        controller = &mapObject.AddComponent<sy::MapStateEventController>();
        // The runner is the only entry, so a run of the queue shows either it or nothing.
        controller->stateOrdering = {runner};
        manager = &rootObject.AddComponent<StateManager>();
        manager->ShowState(*map);
        Frame();
        // Subscribed after the map has been shown and a frame has run, so nothing from the
        // start-up is counted.
        entered =
            runnerObject.GetComponent<SimpleState>()->OnEnabled.Subscribe([this](SimpleState&) { ++shown; });
    }
    void Frame(int n = 1) { eng().RunFrames(n, 1.0 / 60.0); }
    std::string Top() const { return manager->GetTopState()->name(); }

    ApplicationShortcutManager* shortcuts = nullptr;
    SimpleState* map = nullptr;
    SimpleState* other = nullptr;
    sy::State_RespondToApplicationShortcut* runner = nullptr;
    sy::MapStateEventController* controller = nullptr;
    StateManager* manager = nullptr;
    engine::Subscription entered;
    int shown = 0;
};

TEST_F(ApplicationShortcutRunnerTest, APendingShortcutIsTakenByTheQueueConsumedAndPopped) {
    struct Case {
        const char* what;
        ApplicationShortcutType type;
    } cases[] = {
        {"open edit mode (nothing to do on the map)", ApplicationShortcutType::OpenEditMode},
        {"play the objective, with no objective active", ApplicationShortcutType::PlayObjective},
        {"clear the ports, with no factory waiting", ApplicationShortcutType::ClearPorts},
        {"the free tile", ApplicationShortcutType::ShowFreeTile},
    };
    // `shown` is not reset in this test, so it must go 1, 2, 3, 4 over the four cases: exactly one
    // show for each.
    int expectedShows = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set directly, with no frame before ProcessQueue, so that it is the queue that takes it
        // and not the runner's own watch for arrivals.
        shortcuts->shortcutType = c.type;  // pending when the map opens
        EXPECT_TRUE(runner->ShouldShow());
        controller->ProcessQueue();
        // Three frames leave room for the state to be shown, use up the shortcut and pop, so the
        // map is on top again for the next case.
        Frame(3);
        EXPECT_EQ(shown, ++expectedShows);
        EXPECT_FALSE(shortcuts->HasShortcut());
        EXPECT_EQ(Top(), "Map");
        EXPECT_FALSE(runner->ShouldShow());
    }
}

// Being on the map is not enough: edit mode and the free tile are refused there, though the queue
// shows the runner for both in the test above.
TEST_F(ApplicationShortcutRunnerTest, AShortcutArrivingDuringPlayIsTakenOnlyFromItsStates) {
    struct Case {
        const char* what;
        ApplicationShortcutType type;
        bool fromShop;
        bool taken;
    } cases[] = {
        {"clear the ports on the map", ApplicationShortcutType::ClearPorts, false, true},
        {"clear the ports in the shop", ApplicationShortcutType::ClearPorts, true, false},
        {"play the objective on the map", ApplicationShortcutType::PlayObjective, false, true},
        {"play the objective in the shop", ApplicationShortcutType::PlayObjective, true, false},
        {"open edit mode on the map", ApplicationShortcutType::OpenEditMode, false, false},
        {"the free tile with no offer", ApplicationShortcutType::ShowFreeTile, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from zero, so the expected count is simply 1 for taken and 0 for
        // dropped.
        shown = 0;
        if (c.fromShop) manager->ShowState(*other);
        Frame();
        // Asked before the shortcut exists: the answer depends on the kind passed in and the state
        // on top. Clearing the ports gives true on Map and false on Shop, as only Map is listed.
        EXPECT_EQ(runner->CanTakeShortcutNow(c.type), c.taken);
        shortcuts->ForceShortcut(c.type);
        // ProcessQueue is not called here, so a show can only come from the runner noticing the
        // shortcut during these frames.
        Frame(3);
        EXPECT_EQ(shown, c.taken ? 1 : 0);
        EXPECT_FALSE(shortcuts->HasShortcut()) << "taken or dropped, never kept for later";
        EXPECT_EQ(Top(), c.fromShop ? "Shop" : "Map");
        // Back to the map before the queue runs, where a pending shortcut would be shown. Had the
        // one refused in the shop been kept, it would surface now and raise the count to 1.
        if (c.fromShop) manager->PopState();
        controller->ProcessQueue();
        Frame(2);
        EXPECT_EQ(shown, c.taken ? 1 : 0) << "a dropped shortcut does not come back";
    }
}

}  // namespace
