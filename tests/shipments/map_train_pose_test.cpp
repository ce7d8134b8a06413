// Where a route train stands on its cell: the straight halves through the cell's centre, and the shrinking
// into a location at its centre.
#include <gtest/gtest.h>

#include "shipment_fixture.h"
#include "shipments/maptrains/world_map_auto_shipment_train.h"
#include "worldmap/square_grid_data.h"

namespace shipment_test {
namespace {

class MapTrainPoseTest : public ShipmentTest {
  protected:
    void SetUp() override {
        ShipmentTest::SetUp();
        MakeMap(12, 12);
    }
    static TrackTilePosition At(MapCoord c, float p) {
        return {c, CompassDirection::WEST, CompassDirection::NORTH, p, T0};
    }
};

TEST_F(MapTrainPoseTest, TheTrainRunsFromTheEntryEdgeThroughTheCentreToTheExitEdge) {
    const MapCoord cell{5, 5};
    const engine::Vector3 c = map->GetCellPosition3D(cell);
    const engine::Vector3 west =
        SquareGridData::GetPosition(MapCoord{4, 5}) - SquareGridData::GetPosition(cell);
    const engine::Vector3 north =
        SquareGridData::GetPosition(MapCoord{5, 6}) - SquareGridData::GetPosition(cell);
    struct Case {
        float p;
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {0.0f, c + west * 0.5f}, {0.25f, c + west * 0.25f}, {0.5f, c}, {1.0f, c + north * 0.5f}};
    for (const Case& k : cases) {
        const auto pose = WorldMapAutoShipmentTrain::GetWorldPosOnTrack(At(cell, k.p));
        EXPECT_NEAR(glm::distance(pose.position, k.expected), 0.0f, 1e-4f) << k.p;
        EXPECT_FLOAT_EQ(pose.scale, 1.0f) << k.p;
    }
    // Facing: towards the centre on the first half, towards the exit on the second.
    EXPECT_GT(glm::dot(WorldMapAutoShipmentTrain::GetWorldPosOnTrack(At(cell, 0.2f)).forward, -west), 0.99f);
    EXPECT_GT(glm::dot(WorldMapAutoShipmentTrain::GetWorldPosOnTrack(At(cell, 0.8f)).forward, north), 0.99f);
}

TEST_F(MapTrainPoseTest, OnALocationTheTrainShrinksToNothingAtItsCentre) {
    CargoCity("Town", {3, 3}, "CARGO_COAL", true);
    EXPECT_FLOAT_EQ(WorldMapAutoShipmentTrain::GetWorldPosOnTrack(At({3, 3}, 0.5f)).scale, 0.0f);
    EXPECT_FLOAT_EQ(WorldMapAutoShipmentTrain::GetWorldPosOnTrack(At({3, 3}, 0.0f)).scale, 1.0f);
    EXPECT_FLOAT_EQ(WorldMapAutoShipmentTrain::GetWorldPosOnTrack(At({3, 3}, 1.0f)).scale, 1.0f);
    EXPECT_NEAR(WorldMapAutoShipmentTrain::GetWorldPosOnTrack(At({3, 3}, 0.25f)).scale, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace shipment_test
