// The buttons that open the tile shop from the map: held back by tutorials, bridges and drags as they say.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "support/engine_fixture.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/trader/open_tile_shop_button.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"

namespace {

using namespace sy;

// Builds a map and a small tree of states, with the edit mode and the tile shop as siblings under
// one root, then presses shop buttons while bridges, drags or tutorials may hold them back. The
// tests get their button from Button(), which needs the map and states that SetUp made. Results
// are read from the button's interactable flag and from the shop state.
class TileShopButtonsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        map = &MapContext::On(engine::GameObject::Create("Map"));
        engine::GameObject& root = engine::GameObject::Create("States");
        root.AddComponent<SimpleState>();
        edit = &engine::GameObject::Create("EditMode", &root.transform()).AddComponent<SimpleState>();
        shop = &engine::GameObject::Create("TileShop", &root.transform()).AddComponent<SimpleState>();
        states = &root.AddComponent<StateManager>();
        eng().RunFrames(1);
        states->ShowState(*edit);
    }
    void TearDown() override {
        // The table of dragged tiles is static, so a drag registered by one test would otherwise
        // still be there in the next.
        TileDropArea::ClearDraggingTable();
        EngineTest::TearDown();
    }
    template <typename B>
    B& Button() {
        engine::GameObject& go = engine::GameObject::Create("ShopButton");
        engine::ui::RectTransform::Of(go);
        go.AddComponent<engine::ui::Button>();
        B& b = go.AddComponent<B>();
        // Names and map are set before the frame below, so the button has them when that frame
        // runs.
        b.state.name = "TileShop";
        b.editMode.name = "EditMode";
        b.JoinMap(*map);
        eng().RunFrames(1);
        return b;
    }
    MapContext* map = nullptr;
    SimpleState* edit = nullptr;
    SimpleState* shop = nullptr;
    StateManager* states = nullptr;
};

TEST_F(TileShopButtonsTest, TheEditModeButtonIsOffWhileABridgeWaitsAndOnAgainAtTheNextEditModeEvent) {
    auto& b = Button<OpenTileShopButton>();
    bool waiting = true;
    // Reads the local by reference, so the test can change the answer later without replacing the
    // gate.
    map->screenGates.bridgeWaitingToCommit = [&] { return waiting; };
    map->editSession.OnEnterEditLayoutMode.Invoke();
    EXPECT_FALSE(b.button->interactable());
    // Calls the handler directly, past the disabled button, to show that it refuses by itself.
    b.OnClicked();
    EXPECT_FALSE(shop->active());
    waiting = false;
    map->screenGates.OnLayoutCostUpdated.Invoke(true);
    EXPECT_TRUE(b.button->interactable());
    b.button->onClick.Invoke();
    EXPECT_TRUE(shop->focused());
}

TEST_F(TileShopButtonsTest, APressDuringATileDragTurnsTheEditModeButtonOffWithoutOpening) {
    auto& b = Button<OpenTileShopButton>();
    engine::GameObject& tile = engine::GameObject::Create("Tile");
    auto& drag = tile.AddComponent<DragAndDropTile>();
    engine::ui::PointerEventData e;
    TileDropArea::RegisterTileDragging(e, drag);
    b.OnClicked();
    EXPECT_FALSE(b.button->interactable());
    EXPECT_FALSE(shop->active());
}

TEST_F(TileShopButtonsTest, TheMapButtonOpensDuringATutorialUnlessAskedNotTo) {
    map->screenGates.mapTutorialRunning = [] { return true; };
    auto& b = Button<OpenTileShopFromMapButton>();
    b.OnClicked();
    EXPECT_TRUE(shop->focused());
    // Leaves the shop first, or the final check would start from a shop that is already open.
    states->ShowState(*edit);
    b.alsoDisableDuringTutorials = true;
    b.OnClicked();
    EXPECT_FALSE(shop->active());
}

}  // namespace
