// The first queued map event: the map's connections are initialised on the state's first update, the
// state is popped, and it is never shown again in that scene; the runners after it are asked next.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "mapscreens/states/map_state_event_controller.h"
#include "mapscreens/states/state_initialise_map.h"
#include "support/engine_fixture.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace {

/// A runner that wants to show once, to see the queue move on after the map is initialised.
class OnceRunner : public sy::IStateRunner {
  public:
    // Set by Show and never cleared, not even by Cleanup, so ShouldShow says yes until the first
    // showing and no from then on. That lets the queue run dry and leave Map on top at the end of
    // the test.
    bool shown = false;
    bool ShouldShow() override { return !shown; }
    void Init() override {}
    void Show() override { shown = true; }
    void Cleanup() override {}
};

// Puts two runners in one queue, InitialiseMap first and Next second, both as children of Map, and
// counts how often the locations report that they were initialised.
class StateInitialiseMapTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("Locations").AddComponent<sy::WorldMapLocations>();
        engine::GameObject& rootObject = engine::GameObject::Create("Root");
        // The tree is built switched off so that the manager does not wake before its default
        // state has been named. Switching Root on below then starts the stack with Map.
        rootObject.SetActive(false);
        rootObject.AddComponent<sy::SimpleState>();
        engine::GameObject& mapObject = engine::GameObject::Create("Map", &rootObject.transform());
        mapObject.AddComponent<sy::SimpleState>();
        engine::GameObject& initObject = engine::GameObject::Create("InitialiseMap", &mapObject.transform());
        initObject.AddComponent<sy::SimpleState>();
        runner = &initObject.AddComponent<sy::State_InitialiseMap>();
        engine::GameObject& nextObject = engine::GameObject::Create("Next", &mapObject.transform());
        nextObject.AddComponent<sy::SimpleState>();
        next = &nextObject.AddComponent<OnceRunner>();
        manager = &rootObject.AddComponent<sy::StateManager>();
        manager->defaultState.name = "Map";
        rootObject.SetActive(true);
        // Subscribed before any frame runs, so the count misses nothing. The handler writes to the
        // fixture, which is why the subscription is a member and not a local.
        initialised = sy::WorldMapLocations::OnInitialised().Subscribe([this] { ++initialisations; });
        auto& controller = mapObject.AddComponent<sy::MapStateEventController>();
        // The order of this list is the order of asking. The controller joins an object that is
        // already active, but no frame passes before the list is filled.
        controller.stateOrdering = {runner, next};
    }
    void Frame(int n = 1) { eng().RunFrames(n, 1.0 / 60.0); }
    std::string Top() const { return manager->GetTopState()->name(); }

    sy::State_InitialiseMap* runner = nullptr;
    OnceRunner* next = nullptr;
    sy::StateManager* manager = nullptr;
    engine::Subscription initialised;
    int initialisations = 0;
};

TEST_F(StateInitialiseMapTest, TheMapIsInitialisedOnceThenTheNextRunnerIsAsked) {
    Frame();
    // This flag is already true while the count below is still 0: it tells that the runner has had
    // its turn, not that the map's connections are ready. Code that needs the connections should
    // wait for OnInitialised.
    EXPECT_TRUE(runner->initialised);
    EXPECT_EQ(Top(), "InitialiseMap");
    EXPECT_EQ(initialisations, 0) << "on the state's first update, not when it is shown";
    EXPECT_FALSE(next->shown) << "one runner at a time";
    Frame();
    EXPECT_EQ(initialisations, 1);
    // Three frames leave room for the first state to be popped and the next runner to be asked and
    // shown, without fixing the exact frame of each.
    Frame(3);
    EXPECT_TRUE(next->shown) << "asked once the first has been popped";
    EXPECT_EQ(Top(), "Next");
    // OnceRunner has no code that closes its state, so the test pops it. The queue then runs again
    // with both runners declining, which leaves Map on top and the count at 1.
    manager->PopState();
    Frame(3);
    EXPECT_EQ(Top(), "Map");
    EXPECT_EQ(initialisations, 1) << "never again in this scene";
}

}  // namespace
