// The hover of a selected or dragged tile's visual: it rises while selected, snaps back in the drawer,
// and undo returns it to rest at once and switches the hover off until editing starts again.
#include "drag_fixture.h"
#include "tiles/dragdrop/hex_hover_on_selected.h"

namespace network_test {
namespace {

// Runs in edit layout mode throughout, since the hover answers to editing. TearDown leaves the
// mode only if a test has not done so, and before the base takes the scene apart.
class TileHoverTest : public DragTest {
  protected:
    void SetUp() override {
        DragTest::SetUp();
        MakeScene(9, 7);
        Edit().EnterEditLayoutMode();
    }
    void TearDown() override {
        if (Edit().isInEditingMode()) Edit().ExitEditLayoutMode();
        DragTest::TearDown();
    }
    // The mesh is a child of the tile, so its local position is the hover offset alone, wherever
    // the tile stands.
    HexHoverOnSelected& HoverOn(TrackTilePiece& tile) {
        engine::GameObject& mesh = engine::GameObject::Create("Mesh", &tile.transform());
        auto& hover = tile.gameObject().AddComponent<HexHoverOnSelected>();
        hover.meshTransform = &mesh.transform();
        return hover;
    }
};

TEST_F(TileHoverTest, ASelectedTileRisesAndUndoDropsItAtOnce) {
    TrackTilePiece& tile = NewTile("WE");
    tile.PlaceOnMapAtCellCoord({3, 3});
    HexHoverOnSelected& hover = HoverOn(tile);
    Frames(0.05f);
    EXPECT_TRUE(hover.enabled());
    tile.Select();
    // Long enough for the rise to reach its full height.
    Frames(0.3f);
    EXPECT_EQ(hover.hoverState(), HexHoverOnSelected::HoverState::Selected);
    EXPECT_NEAR(hover.meshTransform->localPosition.y, hover.selectDeselectHoverDistance, 1e-3f);
    // No frame runs between the undo and the checks, so a tween back to rest would fail here.
    Edit().OnPressedUndo.Invoke();
    EXPECT_EQ(hover.meshTransform->localPosition, glm::vec3(0.0f));
    EXPECT_EQ(hover.meshTransform->localRotation, engine::IdentityQuaternion());
    EXPECT_FALSE(hover.enabled());
    EXPECT_EQ(hover.hoverState(), HexHoverOnSelected::HoverState::None);
    // Entering edit mode anew is what switches the hover on again.
    Edit().ExitEditLayoutMode();
    Edit().EnterEditLayoutMode();
    EXPECT_TRUE(hover.enabled());
}

TEST_F(TileHoverTest, DeselectingATileInTheDrawerSnapsWithoutATween) {
    TrackTilePiece& tile = InDrawer("WE");
    HexHoverOnSelected& hover = HoverOn(tile);
    Frames(0.05f);
    tile.Select();
    Frames(0.1f);
    EXPECT_GT(hover.meshTransform->localPosition.y, 0.0f);
    tile.Deselect();
    // Checked without a frame in between: the mesh must already be at rest.
    EXPECT_FALSE(hover.IsTweening());
    EXPECT_EQ(hover.meshTransform->localPosition, glm::vec3(0.0f));
}

TEST_F(TileHoverTest, OnTheMapDeselectingGlidesBack) {
    TrackTilePiece& tile = NewTile("WE");
    tile.PlaceOnMapAtCellCoord({3, 3});
    HexHoverOnSelected& hover = HoverOn(tile);
    Frames(0.05f);
    tile.Select();
    Frames(0.3f);
    tile.Deselect();
    // Unlike in the drawer, the return takes time here and is still running.
    EXPECT_TRUE(hover.IsTweening());
    Frames(0.3f);
    EXPECT_NEAR(glm::length(hover.meshTransform->localPosition), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace network_test
