// The bubbles over bridges and the window that builds or destroys one: a ghost bridge's build bubble opens
// the window with the bridge's tiles locked; Build commits it, Cancel gives it up; a built bridge tapped in
// edit mode offers a destroy bubble. Also the bubbles' timers, their input, and of two off-screen bridges in
// one direction only the nearer's bubble showing.
#include "bridge_fixture.h"
#include "engine/log/log.h"
#include "engine/ui/controls/button.h"
#include "tiles/bridges/bridge_build_bubble_controller.h"
#include "tiles/bridges/clickable_tile_bridge.h"
#include "tiles/bridges/map_commit_bridge_window.h"
#include "tiles/bridges/tile_bridge_controls.h"
#include "tiles/bridges/tile_bridge_hover_button.h"

namespace network_test {
namespace {

// A channel map, the bubble controller and the commit window work together here: MakeScene builds
// them and has to run first, because both pointers are null until then. Ghost drops a tile that
// makes a ghost bridge, for which the bubble controller then holds a build bubble. Pressing the
// bubble hands control to the window, whose handlers settle the bridge's fate, and the tests read
// the result back from the controller, the map cell and the drawer. Frames runs the engine between
// steps wherever a result needs time to appear.
class BridgeWindowTest : public BridgeTest {
  protected:
    // The bubble controller and the window are created before edit mode starts and before any
    // bridge exists, so the first drop of a test already finds both in place.
    void MakeScene(int cols, std::vector<int> water) {
        MakeChannelScene(cols, 7, std::move(water));
        auto& go = engine::GameObject::Create("BridgeBubbles");
        bubbles = &go.AddComponent<BridgeBuildBubbleController>();
        window = &engine::GameObject::Create("MapCommitBridgeWindow").AddComponent<MapCommitBridgeWindow>();
        City("Mons", {1, 3}, true);
        registry->InitialiseConnections();
        Edit().EnterEditLayoutMode();
        Frames(0.05f);
    }
    // Edit mode ends while the scene still stands, before the base class takes it down. One test
    // leaves edit mode by itself, so this call also runs with the mode already off.
    void TearDown() override {
        Edit().ExitEditLayoutMode();
        BridgeTest::TearDown();
    }
    // One "WE" tile closes a bridge only if the water is one column wide. With water {30, 36} a
    // drop in column 36 meets land in columns 35 and 37; in a two-column channel it would have
    // land on one side only and make no bridge.
    TileBridge& Ghost(int column) {
        Drop({column, 3}, "WE");
        TileBridge* bridge = controller->GetBridgeOnCoord({column, 3});
        EXPECT_NE(bridge, nullptr);
        return *bridge;
    }
    BridgeBuildBubbleController* bubbles = nullptr;
    MapCommitBridgeWindow* window = nullptr;
};

TEST_F(BridgeWindowTest, TheBuildBubbleOpensTheWindowAndBuildCommitsTheBridge) {
    MakeScene(9, {4});
    TileBridge& ghost = Ghost(4);
    TileBridgeHoverButton* bubble = bubbles->GetButtonForBridge(ghost);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->bubbleType, TileBridgeHoverButton::BubbleType::CONSTRUCT);
    int built = 0;
    auto b = MapCommitBridgeWindow::OnBuiltBridge.Subscribe([&] { ++built; });
    bubble->Press();
    ASSERT_TRUE(window->isShowing());
    EXPECT_EQ(window->focusedBridge(), &ghost);
    EXPECT_TRUE(window->buildButtonShown());
    EXPECT_FALSE(window->destroyButtonShown());
    EXPECT_STREQ(window->titleKey(), "UI_TileBridge_BuildTitle");
    // Fetched once and kept, so the same piece can be checked before and after the commit. It is
    // blocked while the window is open because lifting a tile of a ghost bridge dissolves the
    // bridge, and the window is focused on that bridge.
    TrackTilePiece* tile = map->GetCell({4, 3})->GetCellObject<TrackTilePiece>();
    EXPECT_TRUE(tile->IsInteractionBlocked(InteractionBlockReason::IS_BUILDING_BRIDGE));
    EXPECT_FALSE(bubbles->HasBubbleForBridge(ghost));
    EXPECT_FALSE(bubbles->IsInputEnabled());  // the window answers the press
    // OK is refused here and builds nothing: the count is still exactly one after
    // HandleBuildButton below.
    EXPECT_FALSE(window->ProcessOKButton());
    window->HandleBuildButton();
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(window->isShowing());
    EXPECT_TRUE(ghost.hasBeenCommitted());
    // The two block reasons are held apart. The temporary one ends with the window, while the one
    // for a finished bridge replaces it, so the tile is at no checked moment free to be dragged.
    EXPECT_FALSE(tile->IsInteractionBlocked(InteractionBlockReason::IS_BUILDING_BRIDGE));
    EXPECT_TRUE(tile->IsInteractionBlocked(InteractionBlockReason::IS_BRIDGE));
    EXPECT_TRUE(bubbles->IsInputEnabled());
    EXPECT_TRUE(editMode->buttons().okShown);
}

TEST_F(BridgeWindowTest, CancellingTheBuildSendsTheTilesBackToTheDrawer) {
    MakeScene(9, {4});
    TileBridge& ghost = Ghost(4);
    // Counted after the drop, when the bridge's tile has already left the drawer, so the expected
    // extra one is exactly that tile coming home.
    const int before = drawer->GetTileCount();
    bubbles->GetButtonForBridge(ghost)->Press();
    EXPECT_TRUE(window->ProcessCancelButton());
    Frames(0.5f);
    EXPECT_TRUE(controller->ghostBridges().empty());
    EXPECT_TRUE(map->GetCell({4, 3})->IsEmpty());
    EXPECT_EQ(drawer->GetTileCount(), before + 1);
    EXPECT_TRUE(Edit().IsCurrentLayoutValid());
}

TEST_F(BridgeWindowTest, ATappedBuiltBridgeOffersToBeDestroyedUnlessAShipmentStandsOnIt) {
    MakeScene(9, {4});
    TileBridge& bridge = Ghost(4);
    ASSERT_TRUE(controller->CommitBridge(bridge));
    ASSERT_TRUE(Edit().ValidateAndSaveLayout());
    Frames(0.05f);
    auto* clickable = bridge.GetComponent<ClickableTileBridge>();
    ASSERT_NE(clickable, nullptr);
    EXPECT_TRUE(bridge.visualBridge()->AreCollidersEnabled());
    // The lock stands for a shipment on the bridge. A locked tile makes TouchBridge return false
    // and no bubble appears; once unlocked, the same touch succeeds.
    bridge.ownedTilePieces()[0]->LockTile();
    EXPECT_FALSE(clickable->TouchBridge());
    EXPECT_FALSE(bubbles->HasBubbleForBridge(bridge));
    bridge.ownedTilePieces()[0]->UnlockTile();
    ASSERT_TRUE(clickable->TouchBridge());
    TileBridgeHoverButton* bubble = bubbles->GetButtonForBridge(bridge);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->bubbleType, TileBridgeHoverButton::BubbleType::DESTROY);
    bubble->Press();
    ASSERT_TRUE(window->destroyButtonShown());
    window->HandleDestroyButton();
    // A destroyed bridge leaves the active list but is not forgotten: it moves to destroyedBridges
    // while the edit session goes on.
    EXPECT_TRUE(controller->activeBridges().empty());
    ASSERT_EQ(controller->destroyedBridges().size(), 1u);
    EXPECT_TRUE(editMode->buttons().okShown);
}

TEST_F(BridgeWindowTest, OutsideTheEditModeABuiltBridgeCannotBeTapped) {
    MakeScene(9, {4});
    TileBridge& bridge = Ghost(4);
    ASSERT_TRUE(controller->CommitBridge(bridge));
    Frames(0.05f);
    Edit().ExitEditLayoutMode();
    EXPECT_FALSE(bridge.visualBridge()->AreCollidersEnabled());
    // TouchBridge is called directly, past the disabled colliders, to show that it refuses by
    // itself outside edit mode and does not rely on the colliders alone.
    EXPECT_FALSE(bridge.GetComponent<ClickableTileBridge>()->TouchBridge());
}

TEST_F(BridgeWindowTest, BubblesTimeOutOnlyWithATimeAndGoWhenTheMapIsDragged) {
    MakeScene(9, {4});
    TileBridge& ghost = Ghost(4);
    TileBridgeHoverButton* build = bubbles->GetButtonForBridge(ghost);
    ASSERT_NE(build, nullptr);
    // A negative time means no limit, so neither the drag nor two seconds of waiting removes the
    // bubble. With 30 seconds set, the bubble is gone one frame after the drag, far too early for
    // the timer to be the cause.
    EXPECT_EQ(build->maxTimeToShow, -1.0f);
    TileBridgeHoverButton::OnStartedDraggingMap.Invoke();
    Frames(2.0f);
    EXPECT_TRUE(bubbles->HasBubbleForBridge(ghost));
    build->maxTimeToShow = 30.0f;
    TileBridgeHoverButton::OnStartedDraggingMap.Invoke();
    Frames(1.0f / 60.0f);
    EXPECT_FALSE(bubbles->HasBubbleForBridge(ghost));
}

TEST_F(BridgeWindowTest, APressWhileNoAllowedStateHasFocusDoesNothing) {
    MakeScene(9, {4});
    TileBridge& ghost = Ghost(4);
    // The focus test is a replaceable function, asked when a bubble is pressed. Answering false
    // stops the press before the controller is asked to commit, so the window stays closed.
    bubbles->isInputStateFocused = [] { return false; };
    int asked = 0;
    auto a = TileBridgeController::OnGhostBridgeAskToCommit.Subscribe([&](TileBridge&) { ++asked; });
    bubbles->GetButtonForBridge(ghost)->Press();
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(window->isShowing());
    // A change of the map's state with input still off: the build bubble waits, unpressable.
    bubbles->HandleStateChanged();
    ASSERT_TRUE(bubbles->HasBubbleForBridge(ghost));
    EXPECT_FALSE(bubbles->GetButtonForBridge(ghost)->pressable());
}

TEST_F(BridgeWindowTest, OfTwoOffScreenBridgesInOneDirectionOnlyTheNearerShowsItsBubble) {
    // The camera shows columns around the middle of a long map; both channels lie far to the east.
    MakeScene(44, {30, 36});
    TileBridge& nearer = Ghost(30);
    TileBridge& farther = Ghost(36);
    // Which bubble shows is settled while frames run, so one short run is needed after the drops
    // and another after the cancel. The farther bubble exists all along and is merely hidden,
    // which is why it can be fetched and asked in both states.
    Frames(0.05f);
    EXPECT_TRUE(bubbles->GetButtonForBridge(nearer)->shown());
    EXPECT_FALSE(bubbles->GetButtonForBridge(farther)->shown());
    EXPECT_TRUE(bubbles->IsBubbleBetterThanTheRest(*bubbles->GetButtonForBridge(nearer)));
    // The nearer one given up: the farther one now points the way.
    controller->CancelBuildingBridge(nearer);
    Frames(0.05f);
    EXPECT_TRUE(bubbles->GetButtonForBridge(farther)->shown());
}

TEST_F(BridgeWindowTest, TheOnScreenControlsBuildAndTakeDownABridgeByTheirButtons) {
    MakeScene(9, {4});
    auto& controls = engine::GameObject::Create("BridgeControls").AddComponent<TileBridgeControls>();
    TileBridge& ghost = Ghost(4);
    // The controls follow the bubbles and the window as frames run, hence the short run after each
    // step before a button is looked up.
    Frames(0.05f);
    TileBridgeHoverButton* bubble = bubbles->GetButtonForBridge(ghost);
    ASSERT_NE(bubble, nullptr);
    engine::ui::Button* over = controls.ButtonOf(*bubble);
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(over->gameObject().activeInHierarchy());
    EXPECT_FALSE(controls.panelShown());

    over->onClick.Invoke();  // the bubble's button opens the window
    Frames(0.05f);
    ASSERT_TRUE(window->isShowing());
    EXPECT_TRUE(controls.panelShown());
    EXPECT_TRUE(controls.buildButton()->gameObject().activeInHierarchy());
    EXPECT_FALSE(controls.destroyButton()->gameObject().activeInHierarchy());
    EXPECT_EQ(controls.ButtonOf(*bubble), nullptr);  // the pressed bubble is gone, its button with it
    controls.buildButton()->onClick.Invoke();
    Frames(0.05f);
    EXPECT_TRUE(ghost.hasBeenCommitted());
    EXPECT_FALSE(controls.panelShown());

    // Committed, then tapped in edit mode: a take-down bubble, then the window's destroy button.
    ASSERT_TRUE(Edit().ValidateAndSaveLayout());
    ASSERT_TRUE(ghost.GetComponent<ClickableTileBridge>()->TouchBridge());
    Frames(0.05f);
    // Fetched anew: the build bubble went away when it was pressed, and this one was made by the
    // tap on the committed bridge.
    TileBridgeHoverButton* destroyBubble = bubbles->GetButtonForBridge(ghost);
    ASSERT_NE(destroyBubble, nullptr);
    ASSERT_NE(controls.ButtonOf(*destroyBubble), nullptr);
    controls.ButtonOf(*destroyBubble)->onClick.Invoke();
    Frames(0.05f);
    ASSERT_TRUE(controls.panelShown());
    EXPECT_TRUE(controls.destroyButton()->gameObject().activeInHierarchy());
    EXPECT_FALSE(controls.buildButton()->gameObject().activeInHierarchy());
    controls.destroyButton()->onClick.Invoke();
    Frames(0.05f);
    EXPECT_FALSE(controls.panelShown());
    EXPECT_TRUE(controller->activeBridges().empty());
}

}  // namespace
}  // namespace network_test
