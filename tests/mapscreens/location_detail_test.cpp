// The location detail state on a small state tree (Root -> Map -> LocationDetail) with two connected
// cities and one that is not: focusing, the launch configuration, the back key, and every reason that
// keeps a round from starting, each shown by the detail's window in place of playing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/purchase/auto_purchase_xp_bar.h"
#include "economy/shop/queued_container_display.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/render/view/camera.h"
#include "engine/ui/text/text.h"
#include "mapscreens/location/location_summary_window.h"
#include "mapscreens/location/location_tap_target.h"
#include "mapscreens/states/map_progress_events.h"
#include "mapscreens/states/map_screen_input_gate.h"
#include "mapscreens/states/map_state_event_controller.h"
#include "mapscreens/states/state_location_detail.h"
#include "mapscreens/states/state_select_reward_box.h"
#include "mapscreens/states/toggle_behaviours_in_state.h"
#include "playerdata/player_progression.h"
#include "round/assembly/round_tutorials.h"
#include "round/level/level_controller.h"
#include "support/engine_fixture.h"
#include "tiles/drawer/tile_drawer_screen.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/map_context.h"
#include "ui/controls/two_tone_button.h"
#include "ui/windows/state_manager.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"

namespace {

using sy::State_LocationDetail;
using Block = State_LocationDetail::BlockPlayReason;
using Refusal = State_LocationDetail::PlayRefusal;

// Runs the location detail state on a hand-built state tree and three tiny city files, with no
// scene loaded and nothing drawn. A tap on a city goes through its tap target to the detail, which
// focuses the city, stores the launch configuration and shows the LocationDetail state; the window
// then shows the city or the reason why play is refused. The launch configuration, player
// progression and events are static, so the fixture resets or refills what it relies on. Tutorials
// are replaced by a fake that reports one as queued when its flag is set.
class FakeTutorials : public sy::RoundTutorials {
  public:
    // Tests set this directly to make play refused, and clear it to lift the refusal.
    bool queued = false;
    bool IsTutorialQueued() const override { return queued; }
    bool IsCompleted(const std::string&) const override { return false; }
    void QueueTutorial(const std::string&) override { queued = true; }
    void MarkFinished(const std::string&) override {}
};

// Holds the state tree, the detail, its window and the three cities. Mons can be focused as the
// starting city, Namur through its progress entry, and Ghent not at all, having neither.
class LocationDetailTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The city files below name these levels, so they are written first, with nothing in them
        // but their type.
        for (const char* level : {"m1", "m2", "n1"})
            data().Write(std::string("round/level_data/") + level + ".json", R"({"type": "LevelData"})");
        data().Write("cities/Mons.json", R"({"type": "CityLocation", "isStartingCity": true,
            "levelDataPerScoreMilestone": ["round/level_data/m1", "round/level_data/m2"]})");
        data().Write("cities/Namur.json", R"({"type": "CityLocation",
            "levelDataPerScoreMilestone": ["round/level_data/n1"]})");
        data().Write("cities/Ghent.json", R"({"type": "CityLocation",
            "levelDataPerScoreMilestone": ["round/level_data/n1"]})");
        engine::GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
        eng().Frame(1.0 / 60.0);
        // Old progress is dropped, so Namur's entry is the only connection recorded. Mons needs
        // none, because its file marks it as the starting city.
        sy::PlayerProgression::instance()->activePlayerData()->levelProgress.clear();
        sy::PlayerProgression::instance()->activePlayerData()->levelProgress["Namur"].isConnected = true;
        // Boxes queued by an earlier test stay in the stored save: start with none.
        sy::PlayerProgression::instance()->activePlayerData()->QueuedRewards().queuedContainerNames.clear();

        engine::GameObject& rootObject = engine::GameObject::Create("Root");
        // The tree is built while inactive and switched on only after the child states exist and
        // the default state is named, so the manager starts with everything in place.
        rootObject.SetActive(false);
        rootObject.AddComponent<sy::SimpleState>();
        engine::GameObject& mapObject = engine::GameObject::Create("Map", &rootObject.transform());
        map = &mapObject.AddComponent<sy::SimpleState>();
        engine::GameObject::Create("LocationDetail", &mapObject.transform()).AddComponent<sy::SimpleState>();
        manager = &rootObject.AddComponent<sy::StateManager>();
        manager->defaultState.name = "Map";
        rootObject.SetActive(true);

        engine::GameObject& screens = engine::GameObject::Create("MapScreens");
        detail = &screens.AddComponent<State_LocationDetail>();
        // The detail gets the address of a fixture member, which lives until the whole test is
        // over.
        detail->SetTutorials(&tutorials);
        // States are referred to by name, so these must match the names of the objects created
        // above.
        detail->locationDetailState.name = "LocationDetail";
        detail->mapBrowsingState.name = "Map";
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        window = &sy::LocationSummaryWindow::Create(canvas.transform(), "LocationDetail", {});
        mons = &City("Mons");
        namur = &City("Namur");
        ghent = &City("Ghent");
        Frame();
        // Subscribed last, so the log starts empty and holds only what the test itself causes, in
        // order, as entries such as \"focused Mons\".
        events.push_back(State_LocationDetail::OnLocationFocused.Subscribe(
            [this](sy::MapTileLocation& l) { log.push_back("focused " + l.gameObject().name); }));
        events.push_back(State_LocationDetail::OnLocationUnfocused.Subscribe(
            [this](sy::MapTileLocation& l) { log.push_back("unfocused " + l.gameObject().name); }));
    }
    void TearDown() override {
        // The configuration is static and would otherwise still name this test's city when the
        // next test starts.
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        EngineTest::TearDown();
    }
    // Creates the city, it does not look one up: a second call with the same name makes a second
    // object. The city's file must already be written when this runs.
    sy::MapTileLocation& City(const char* name) {
        engine::GameObject& go = engine::GameObject::Create(name);
        auto& location = go.AddComponent<sy::MapTileLocation>();
        location.locationData = sy::CityLocation::LoadCity(name);
        sy::LocationTapTarget::AddTo(location);
        return location;
    }
    // Steps of a sixtieth of a second, so Frame(3) covers 0.05 seconds.
    void Frame(int n = 1) { eng().RunFrames(n, 1.0 / 60.0); }
    // Calls the tap target directly, with no screen point or input event, so the position of the
    // cities and the camera play no part.
    void TapOn(sy::MapTileLocation& l) { l.GetComponent<sy::LocationTapTarget>()->Tap(); }
    // Gives \"none\" both when no configuration is set and when the one that is set has no city.
    std::string ConfiguredCity() const {
        if (!sy::LevelController::HasStaticLaunchConfiguration()) return "none";
        const auto city = sy::LevelController::StaticLaunchConfiguration().CityLocation();
        return city ? city->name() : "none";
    }
    bool DetailFocused() const { return detail->locationDetailState.state()->focused(); }

    FakeTutorials tutorials;
    sy::SimpleState* map = nullptr;
    sy::StateManager* manager = nullptr;
    State_LocationDetail* detail = nullptr;
    sy::LocationSummaryWindow* window = nullptr;
    sy::MapTileLocation *mons = nullptr, *namur = nullptr, *ghent = nullptr;
    std::vector<std::string> log;
    // Declared after the log, so it is destroyed first: the subscriptions are gone before the
    // vector their callbacks write to.
    std::vector<engine::Subscription> events;
};

TEST_F(LocationDetailTest, TappingACityFocusesItAndConfiguresItsRound) {
    TapOn(*mons);
    EXPECT_TRUE(DetailFocused());
    EXPECT_EQ(detail->focusedLocation(), mons);
    EXPECT_EQ(ConfiguredCity(), "Mons");
    // Focusing alone already records the city as the last one played; no round has to start.
    EXPECT_EQ(sy::PlayerProgression::instance()->activePlayerData()->lastPlayedLocation, mons->coordinate());
    EXPECT_EQ(window->title->text(), "Mons");

    TapOn(*namur);
    // The old city is let go before the new one is announced, so a listener never sees two cities
    // focused at once.
    EXPECT_EQ(log, (std::vector<std::string>{"focused Mons", "unfocused Mons", "focused Namur"}));
    EXPECT_EQ(ConfiguredCity(), "Namur");
    EXPECT_TRUE(DetailFocused()) << "showing the detail again does not clear the new focus";
}

TEST_F(LocationDetailTest, ACityOffTheNetworkCannotBeFocused) {
    // Ghent is neither the starting city nor marked as connected, so the tap must leave both the
    // focus and the state tree alone.
    TapOn(*ghent);
    EXPECT_FALSE(detail->IsFocused());
    EXPECT_FALSE(DetailFocused());
}

TEST_F(LocationDetailTest, TheBackKeyClearsTheFocusAndTheDetailClosesTheNextFrame) {
    TapOn(*mons);
    // The key takes two frames to do its work: the first clears the focus, the second takes the
    // detail off the tree and leaves the map on top.
    engine::Input::QueueKey(engine::Key::Escape, true);
    Frame();
    // Queues the release as well, so the key does not count as held in the next frame.
    engine::Input::QueueKey(engine::Key::Escape, false);
    EXPECT_FALSE(detail->IsFocused());
    Frame();
    EXPECT_EQ(manager->GetTopState(), map);
    EXPECT_EQ(log.back(), "unfocused Mons");
}

TEST_F(LocationDetailTest, LeavingTheDetailForTheMapClearsTheFocus) {
    TapOn(*mons);
    // The reverse of the back key: here the state changes first and the focus must follow, within
    // the same call and with no frame in between.
    manager->ShowState(*map);
    EXPECT_FALSE(detail->IsFocused());
}

TEST_F(LocationDetailTest, EveryBlockReasonKeepsTheRoundFromStartingAndSaysWhy) {
    struct Case {
        Block reason;
        const char* key;
    };
    for (const Case& c : {Case{Block::FinalizingObjectives, "UI_PlayBlocked_Objectives"},
                          Case{Block::PlayingOtherLocation, "UI_PlayBlocked_Starting"},
                          Case{Block::GettingReward, "UI_PlayBlocked_Reward"},
                          Case{Block::StarReward, "UI_PlayBlocked_Stars"}}) {
        SCOPED_TRACE(c.key);
        TapOn(*mons);
        // Blocks by hand, so each reason is tested alone without the objectives, rewards or rounds
        // that would raise it in play.
        detail->BlockPlaying(c.reason);
        EXPECT_FALSE(detail->CanPlay());
        EXPECT_EQ(detail->WhyPlayIsRefused(), Refusal::Blocked);
        EXPECT_EQ(sy::LocationSummaryWindow::RefusalKey(), c.key);
        // The refusal key is right at once, but the window's label and button are checked only
        // after it has had a frame to update.
        Frame();
        EXPECT_EQ(window->reason->text(), sy::LocationSummaryWindow::RefusalText());
        EXPECT_FALSE(window->playButton->interactable());
        EXPECT_FALSE(detail->PlayFocusedLocation());
        TapOn(*mons);  // the second tap on the focused city is refused too
        // A started round would add the PlayingOtherLocation block, so its absence shows that the
        // second tap started nothing. With StarReward, for example, the second half is true and
        // the block must not be there. In the PlayingOtherLocation case the test set that block
        // itself, so the second half is false and the check passes.
        EXPECT_FALSE(detail->IsPlayBlockedBy(Block::PlayingOtherLocation) &&
                     c.reason != Block::PlayingOtherLocation);
        detail->UnblockPlaying(c.reason);
        EXPECT_TRUE(detail->CanPlay());
        EXPECT_EQ(sy::LocationSummaryWindow::RefusalKey(), "");
        // Without this the next pass would begin with a tap on a city that is already focused,
        // which asks to play instead of focusing.
        detail->ClearFocus();
        Frame();
    }
}

TEST_F(LocationDetailTest, AQueuedTutorialOrALostConnectionRefusesPlay) {
    // Namur is used because its connection is a flag in the progress data that can be withdrawn;
    // Mons is the starting city.
    TapOn(*namur);
    tutorials.queued = true;
    EXPECT_EQ(detail->WhyPlayIsRefused(), Refusal::TutorialQueued);
    EXPECT_EQ(sy::LocationSummaryWindow::RefusalKey(), "UI_PlayBlocked_Tutorial");
    EXPECT_FALSE(detail->PlayFocusedLocation());
    tutorials.queued = false;
    // The connection is lost while the city stays focused, so the reason has to be worked out anew
    // on each request. No frame runs between the change and the check.
    sy::PlayerProgression::instance()->activePlayerData()->levelProgress["Namur"].isConnected = false;
    EXPECT_EQ(detail->WhyPlayIsRefused(), Refusal::NotConnected);
    EXPECT_EQ(sy::LocationSummaryWindow::RefusalKey(), "UI_PlayBlocked_NotConnected");
    EXPECT_FALSE(detail->PlayFocusedLocation());
}

TEST_F(LocationDetailTest, TheRewardBarBlocksPlayUntilItIsIdleAgain) {
    TapOn(*mons);
    // The event is static and is invoked here without any bar existing, so going idle has no
    // waiting container to consider and lifts the block at once.
    sy::economy::AutoPurchaseXPBar::OnXPBarChangedState.Invoke(
        sy::economy::AutoPurchaseXPBar::State::WAITING_TO_FILL);
    EXPECT_TRUE(detail->IsPlayBlockedBy(Block::GettingReward));
    sy::economy::AutoPurchaseXPBar::OnXPBarChangedState.Invoke(sy::economy::AutoPurchaseXPBar::State::IDLE);
    EXPECT_TRUE(detail->CanPlay());
}

TEST_F(LocationDetailTest, AContainerOnTheRewardBarKeepsPlayBlockedUntilTheRewardBoxEnds) {
    TapOn(*mons);
    auto& row =
        engine::GameObject::Create("ContainerRow").AddComponent<sy::economy::QueuedContainerDisplay>();
    auto& bar = engine::GameObject::Create("XPBar").AddComponent<sy::economy::AutoPurchaseXPBar>();
    // The bar learns of waiting containers through this row. Queuing a box on the row is what
    // makes WillOrDoesHaveContainer true below.
    bar.SetQueuedContainers(&row);
    Frame();
    row.QueueRewardBoxForCollection(engine::GameObject::Create("Container"), sy::RewardBoxID{"box", {}});
    ASSERT_TRUE(bar.WillOrDoesHaveContainer());
    sy::economy::AutoPurchaseXPBar::OnXPBarChangedState.Invoke(
        sy::economy::AutoPurchaseXPBar::State::GETTING_CONTAINER);
    // Going idle lifts the block in the test above, but here the row still holds a box, so the
    // block must outlast the bar's animation.
    sy::economy::AutoPurchaseXPBar::OnXPBarChangedState.Invoke(sy::economy::AutoPurchaseXPBar::State::IDLE);
    EXPECT_TRUE(detail->IsPlayBlockedBy(Block::GettingReward)) << "a container still waits to be opened";
    EXPECT_FALSE(detail->PlayFocusedLocation());
    // Stands in for the end of the reward box state; this event, not the bar, releases play.
    sy::MapProgressEvents::OnRewardFinished.Invoke();  // the reward box has been opened
    EXPECT_FALSE(detail->IsPlayBlockedBy(Block::GettingReward));
    EXPECT_TRUE(detail->CanPlay());
}

TEST_F(LocationDetailTest, WaitingRewardBoxesAreOpenedAndTheCityIsFocusedAgainAfterwards) {
    engine::GameObject& boxObject = engine::GameObject::Create("RewardBox", &map->transform());
    // Stays inactive when built, and the test never switches it on: showing the state is left to
    // the controller.
    boxObject.SetActive(false);
    boxObject.AddComponent<sy::SimpleState>();
    auto& runner = boxObject.AddComponent<sy::State_SelectRewardBox>();
    auto& row =
        engine::GameObject::Create("ContainerRow").AddComponent<sy::economy::QueuedContainerDisplay>();
    auto& bar = engine::GameObject::Create("XPBar").AddComponent<sy::economy::AutoPurchaseXPBar>();
    bar.SetQueuedContainers(&row);
    sy::MapContext& context = sy::MapContext::On(engine::GameObject::Create("MapContext"));
    // The reward box state finds waiting boxes through the context's row, so without this link the
    // box queued later would go unseen.
    context.SetContainerRow(&row);
    auto& controller = map->gameObject().AddComponent<sy::MapStateEventController>();
    controller.stateOrdering = {&runner};
    // Lets the controller run with an empty row first, to show that it does not open the state for
    // nothing.
    Frame(2);
    EXPECT_FALSE(sy::State_SelectRewardBox::stateIsActive) << "no box waits";
    int finished = 0;
    engine::Subscription onFinished = sy::MapProgressEvents::OnRewardFinished.Subscribe([&] { ++finished; });

    TapOn(*mons);
    row.QueueRewardBoxForCollection(engine::GameObject::Create("Container"), sy::RewardBoxID{"box", {}});
    // This is the moment the focused city is remembered. It has to come before the reward box
    // state takes over, or there would be nothing to return to.
    runner.SignalReadiness();  // as the row does once the box has landed
    EXPECT_EQ(runner.locationFocusedBeforeState(), mons);
    Frame(2);
    EXPECT_TRUE(sy::State_SelectRewardBox::stateIsActive);
    EXPECT_EQ(manager->GetTopState()->name(), "RewardBox");
    // Opening the state does not empty the queue, so the one box added above must still be listed.
    EXPECT_EQ(sy::State_SelectRewardBox::GetQueuedBoxes(&context).size(), 1u)
        << "the opening window takes them";
    EXPECT_FALSE(sy::State_SelectRewardBox::HasSpecificBoxWaiting(&context));

    // Popping the state is what ends the reward. It must announce the finish exactly once and
    // leave nothing queued or showing.
    manager->PopState();  // the boxes are opened
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(sy::State_SelectRewardBox::IsQueuedOrShowing(&context));
    // The focus comes back over the following frames, not within the pop itself.
    Frame(3);
    EXPECT_EQ(detail->focusedLocation(), mons) << "the city focused before is focused again";
    EXPECT_TRUE(DetailFocused());
}

TEST_F(LocationDetailTest, RewardBoxesWaitForABoxAndForTheBlockingDetailToClose) {
    engine::GameObject& boxObject = engine::GameObject::Create("RewardBox", &map->transform());
    boxObject.SetActive(false);
    boxObject.AddComponent<sy::SimpleState>();
    auto& runner = boxObject.AddComponent<sy::State_SelectRewardBox>();
    // While a state in this list is active the boxes must wait. The test above leaves the list
    // empty, which is why its box could open with Mons focused.
    runner.statesToBlockOpening = {sy::SimpleStateRef{"LocationDetail"}};
    auto& row =
        engine::GameObject::Create("ContainerRow").AddComponent<sy::economy::QueuedContainerDisplay>();
    auto& bar = engine::GameObject::Create("XPBar").AddComponent<sy::economy::AutoPurchaseXPBar>();
    bar.SetQueuedContainers(&row);
    sy::MapContext::On(engine::GameObject::Create("MapContext")).SetContainerRow(&row);
    Frame();
    EXPECT_FALSE(runner.ShouldShow()) << "no box";
    row.QueueRewardBoxForCollection(engine::GameObject::Create("Container"), sy::RewardBoxID{"box", {}});
    // No frame is needed after queuing: the answer is worked out from the row when asked.
    EXPECT_TRUE(runner.ShouldShow());
    EXPECT_TRUE(runner.IsValidGameState()) << "no round runs";
    TapOn(*mons);
    // The box is still queued, so only the active detail can have changed the answer from the line
    // before the tap.
    EXPECT_FALSE(runner.ShouldShow()) << "the location detail is active";
}

TEST_F(LocationDetailTest, PlayStartsTheRoundOfTheCityFocusedNowEvenIfItWasFocusedWhileBlocked) {
    TapOn(*mons);
    detail->BlockPlaying(Block::StarReward);
    // The focus moves to Namur while the block holds, so for now the focused city and the
    // configured city differ.
    TapOn(*namur);
    EXPECT_EQ(ConfiguredCity(), "Mons") << "a city focused while blocked leaves the configuration alone";
    detail->UnblockPlaying(Block::StarReward);
    EXPECT_TRUE(detail->PlayFocusedLocation());
    // Play must configure the focused city again before it starts. Relying on the configuration
    // stored at the tap would send the player to Mons.
    EXPECT_EQ(ConfiguredCity(), "Namur");
    EXPECT_TRUE(detail->IsPlayBlockedBy(Block::PlayingOtherLocation)) << "no second round starts";
    // The first start blocks play by itself, so a repeated press is refused without anyone calling
    // BlockPlaying.
    EXPECT_FALSE(detail->PlayFocusedLocation());
}

TEST_F(LocationDetailTest, BehavioursToggledByAStateFollowItWithoutDrift) {
    engine::GameObject& go = engine::GameObject::Create("Toggled");
    // Any behaviour that can be enabled would do. This one belongs to no city, so switching it off
    // does not affect the taps used below.
    auto& target = go.AddComponent<sy::LocationTapTarget>();
    auto& toggle = go.AddComponent<sy::ToggleBehavioursInState>();
    toggle.state.name = "LocationDetail";
    toggle.behaviours.emplace_back(&target);
    Frame();
    EXPECT_TRUE(target.enabled());
    TapOn(*mons);
    EXPECT_FALSE(target.enabled());
    // The detail is now shown a second time without having been left. If each showing counted, the
    // single exit below would not be enough to enable the target again.
    TapOn(*namur);  // shown again while already shown
    EXPECT_FALSE(target.enabled());
    manager->ShowState(*map);  // left by showing another state
    EXPECT_TRUE(target.enabled());
    manager->PopState();  // nothing to pop but the map: still off the detail
    EXPECT_TRUE(target.enabled());
}

TEST_F(LocationDetailTest, TheDrawerIsOnScreenOnlyWhileTheMapIsBrowsed) {
    engine::GameObject& canvas = engine::GameObject::Create("DrawerCanvas");
    sy::TrackTileDrawer& drawer = sy::TileDrawerScreen::MakeStrip(canvas, nullptr);
    auto& gate = engine::GameObject::Create("Gate").AddComponent<sy::MapScreenInputGate>();
    gate.browsingState.name = "Map";
    gate.detailState.name = "LocationDetail";
    // Placed under Map beside the detail, it stands for any other window and is known to the gate
    // under neither of its two names.
    engine::GameObject& other = engine::GameObject::Create("Window", &map->transform());
    auto& window = other.AddComponent<sy::SimpleState>();
    Frame();
    EXPECT_EQ(gate.current(), sy::MapScreenInputGate::Gate::Browsing);
    EXPECT_TRUE(drawer.gameObject().activeSelf());

    TapOn(*mons);
    // No frame runs between the tap and these checks, so the gate must follow the state change
    // directly and not poll for it.
    EXPECT_EQ(gate.current(), sy::MapScreenInputGate::Gate::Detail);
    EXPECT_FALSE(drawer.gameObject().activeSelf());
    EXPECT_EQ(drawer.currentDockingState(), sy::TrackTileDrawer::DockType::Hidden);
    EXPECT_FALSE(namur->IsInteractionBlocked()) << "another city can still be tapped";

    manager->ShowState(window);
    EXPECT_EQ(gate.current(), sy::MapScreenInputGate::Gate::Other);
    // Only the Other gate blocks the cities, and under its own reason. In the detail they stay
    // open, so the player can go straight from one city to the next.
    EXPECT_TRUE(namur->IsInteractionBlocked(sy::InteractionBlockReason::MAP_STATE));
    TapOn(*namur);
    EXPECT_NE(detail->focusedLocation(), namur);

    // Returning to the map has to undo all of it: the drawer is active and docked again, and the
    // cities carry no block.
    manager->ShowState(*map);
    EXPECT_TRUE(drawer.gameObject().activeSelf());
    EXPECT_EQ(drawer.currentDockingState(), sy::TrackTileDrawer::DockType::Normal);
    EXPECT_FALSE(namur->IsInteractionBlocked());
}

}  // namespace
