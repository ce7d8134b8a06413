// The edit mode's view of the shipments on the map, once joined to its map context: a shipment train that
// lost its path makes the layout invalid, and the cell a running shipment stands on is reported as locked.
#include <algorithm>

#include "engine/object/world.h"
#include "shipment_fixture.h"
#include "shipments/edit_mode_shipments_link.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "shipments/shipment_train.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/map_cell.h"

namespace shipment_test {
namespace {

class EditModeShipmentsLinkTest : public ShipmentTest {
  protected:
    void SetUp() override {
        ShipmentTest::SetUp();
        std::tie(from, to) = MonsToBrugesLine();
        editMode = &engine::GameObject::Create("EditMode").AddComponent<MapTileEditMode>();
        context = &Context();
        EXPECT_EQ(context->editMode(), editMode) << "the map's first edit-mode window is its edit mode";
    }
    MapTileLocation* from = nullptr;
    MapTileLocation* to = nullptr;
    MapTileEditMode* editMode = nullptr;
    MapContext* context = nullptr;
};

TEST_F(EditModeShipmentsLinkTest, ATrainThatLostItsPathMakesTheLayoutInvalid) {
    auto& shown = engine::GameObject::Create("Trains").AddComponent<WorldMapShipmentVisualization>();
    EditModeShipmentsLink::Install(*context, shown);
    const MapEditModeHooks& hooks = context->editModeHooks;
    ShipmentTrain train(ShipmentTrainId{"A"});
    train.StartShipment(from->coordinate(),
                        std::make_shared<ShipmentData>(to->coordinate(), cargo::Make("Cargo_Coal")), T0);
    ASSERT_NE(shown.AddShipmentTrain(train), nullptr);
    ASSERT_TRUE(train.currentActiveJourney->HasPathToDestination());
    EXPECT_FALSE(hooks.anyShipmentPathBroken());
    const std::vector<MapCoord> locked = hooks.cellsUnderRunningShipments();
    EXPECT_EQ(locked, train.currentActiveJourney->GetLockedTiles());
    EXPECT_NE(std::find(locked.begin(), locked.end(), from->coordinate()), locked.end())
        << "it starts at Mons";

    // The middle of the line is taken up: the journey finds no way on.
    engine::DestroyImmediate(&map->GetCell({3, 1})->GetCellObject<TrackTilePiece>()->gameObject());
    train.currentActiveJourney->CalculatePath();
    ASSERT_FALSE(train.currentActiveJourney->HasPathToDestination());
    EXPECT_TRUE(hooks.anyShipmentPathBroken());
    EXPECT_FALSE(context->editSession.IsCurrentLayoutValid());

    // The trains go with their scene: the hooks answer "none" then.
    engine::DestroyImmediate(&shown.gameObject());
    EXPECT_FALSE(hooks.anyShipmentPathBroken());
    EXPECT_TRUE(hooks.cellsUnderRunningShipments().empty());
}

}  // namespace
}  // namespace shipment_test
