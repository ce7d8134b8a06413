// The map trains: where a route train stands on its cell (along its tile's curve, else the straight halves
// through the centre, and shrinking into a location at its centre), and the order of the one-off shipments'
// trains.
#include <gtest/gtest.h>

#include "shipment_fixture.h"
#include "shipments/maptrains/world_map_auto_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "shipments/shipment_train.h"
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

TEST_F(MapTrainPoseTest, OnATileTheTrainRunsAlongItsConnectionsCurve) {
    const MapCoord cell{5, 5};
    Tile(cell, "WN");
    eng().Frame(1.0 / 60.0);
    const engine::Vector3 c = map->GetCellPosition3D(cell);
    const engine::Vector3 west =
        (SquareGridData::GetPosition(MapCoord{4, 5}) - SquareGridData::GetPosition(cell)) * 0.5f;
    const engine::Vector3 north =
        (SquareGridData::GetPosition(MapCoord{5, 6}) - SquareGridData::GetPosition(cell)) * 0.5f;
    // The bend is the quarter curve about the corner between the west and north edges.
    const engine::Vector3 corner = c + west + north;
    struct Case {
        float p;
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {0.0f, c + west}, {0.5f, corner - north * 0.70710678f - west * 0.70710678f}, {1.0f, c + north}};
    for (const Case& k : cases) {
        const auto pose = WorldMapAutoShipmentTrain::GetWorldPosOnTrack(At(cell, k.p));
        EXPECT_NEAR(glm::distance(pose.position, k.expected), 0.0f, 1e-4f) << k.p;
    }
    // It leaves the west edge heading east, and reaches the north edge heading north.
    EXPECT_GT(glm::dot(WorldMapAutoShipmentTrain::GetWorldPosOnTrack(At(cell, 0.0f)).forward,
                       -glm::normalize(west)),
              0.99f);
    EXPECT_GT(glm::dot(WorldMapAutoShipmentTrain::GetWorldPosOnTrack(At(cell, 1.0f)).forward,
                       glm::normalize(north)),
              0.99f);
    // Not the straight halves: mid-bend the train is off the cell's centre.
    EXPECT_GT(glm::distance(WorldMapAutoShipmentTrain::GetWorldPosOnTrack(At(cell, 0.5f)).position, c), 0.3f);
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

namespace shipment_test {
namespace {

class OneOffTrainsTest : public ShipmentTest {
  protected:
    void SetUp() override {
        ShipmentTest::SetUp();
        std::tie(from, to) = MonsToBrugesLine();
    }
    /// A train on a journey with `secondsLeft` to go.
    ShipmentTrain& Journey(const std::string& id, double secondsLeft) {
        trains.push_back(std::make_unique<ShipmentTrain>(ShipmentTrainId{id}));
        ShipmentTrain& t = *trains.back();
        t.StartShipment(from->coordinate(),
                        std::make_shared<ShipmentData>(to->coordinate(), cargo::Make("Cargo_Coal")), T0);
        const double full = SecondsBetween(T0, t.currentActiveJourney->ArrivalTimeUtc());
        t.currentActiveJourney->SetSpeed(static_cast<float>(full / secondsLeft));
        return t;
    }
    MapTileLocation* from = nullptr;
    MapTileLocation* to = nullptr;
    std::vector<std::unique_ptr<ShipmentTrain>> trains;
};

TEST_F(OneOffTrainsTest, TrainsAreOrderedByTheTimeTheyHaveLeftTheLongestFirst) {
    auto& shown = engine::GameObject::Create("Trains").AddComponent<WorldMapShipmentVisualization>();
    WorldMapShipmentTrain* a = shown.AddShipmentTrain(Journey("A", 300));
    WorldMapShipmentTrain* b = shown.AddShipmentTrain(Journey("B", 20));
    WorldMapShipmentTrain* c = shown.AddShipmentTrain(Journey("C", 90));
    shown.SortTrainOrder();
    const auto order = shown.GetActiveTrains();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], a);
    EXPECT_EQ(order[1], c);
    EXPECT_EQ(order[2], b);
    EXPECT_EQ(a->ordering(), 0);
    EXPECT_EQ(c->ordering(), 1);
    EXPECT_EQ(b->ordering(), 2);
    EXPECT_FALSE(shown.AreAnyShipmentTrainsBroken());
    // Completing a shipment that has no map train changes nothing; completing B's removes B.
    ShipmentInTransit stray(from->coordinate(),
                            std::make_shared<ShipmentData>(to->coordinate(), std::nullopt), T0);
    shown.HandleOnDeliveryCompleted(stray);
    EXPECT_EQ(shown.GetActiveTrains().size(), 3u);
    shown.HandleOnDeliveryCompleted(*trains[1]->currentActiveJourney);
    eng().Frame(1.0 / 60.0);
    EXPECT_EQ(shown.GetActiveTrains().size(), 2u);
}

}  // namespace
}  // namespace shipment_test
