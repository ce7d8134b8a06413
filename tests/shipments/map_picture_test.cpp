// The shipped world map with its factories, drawn by the real GL device offscreen: Mons joined to the
// CoalWorks by laid track, the route's train on its way, the factory's waiting cargo in its stacks and its
// coin. The picture is kept as artefacts/shipments/factory_route.png.
#include <gtest/gtest.h>

#include "core/time/zintu_time.h"
#include "core/time/zintu_time_manual_clock.h"
#include "engine/object/world.h"
#include "engine/settings/settings.h"
#include "playerdata/player_progression.h"
#include "round/cargo/cargo.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/map/city_cargo_bank_bubble.h"
#include "shipments/map/waiting_cargo_stacks.h"
#include "shipments/map/world_map_factories.h"
#include "shipments/map_location_factory.h"
#include "shipments/maptrains/world_map_auto_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "tiles/map_context.h"
#include "worldmap/drawing/drawing_fixture.h"
#include "worldmap/drawing/world_map_view.h"
#include "worldmap/network/world_map_locations.h"

namespace drawing_test {
namespace {

using sy::CompassDirection;

class FactoryPictureTest : public MapDrawingTest {
  protected:
    void SetUp() override {
        MapDrawingTest::SetUp();
        if (!HasGl()) GTEST_SKIP() << "no OpenGL 3.3 context: " << error_;
        map_ = &sy::MapContext::On(engine::GameObject::Create("MapContext"));
        StartNewSave();
        clock_ = std::make_shared<sy::ManualUnbiasedClock>(
            sy::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, sy::DateTimeKind::Utc));
        sy::ZintuTime::SetClock(clock_);
    }
    void TearDown() override {
        sy::ZintuTime::SetClock(nullptr);
        MapDrawingTest::TearDown();
    }
    static void LookAt(const engine::Vector3& target, float distance, float pitch, float yaw) {
        engine::Camera* cam = engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        const engine::Quaternion q = engine::Euler(pitch, yaw, 0.0f);
        cam->transform().SetRotation(q);
        cam->transform().SetPosition(target + q * engine::Vector3(0.0f, 0.0f, -distance));
    }
    std::shared_ptr<sy::ManualUnbiasedClock> clock_;
    /// The map the factories placed here join.
    sy::MapContext* map_ = nullptr;
};

TEST_F(FactoryPictureTest, ARouteTrainRunsToAFactoryThatShowsItsWaitingCargo) {
    engine::GameObject::Create("View").AddComponent<sy::WorldMapView>();
    engine::GameObject::Create("Factories").AddComponent<sy::WorldMapFactories>().JoinMap(*map_);
    eng().RunFrames(2);
    // Mons (28,32) east and north to the CoalWorks (31,34).
    Tile({29, 32}, CompassDirection::WEST, CompassDirection::EAST);
    Tile({30, 32}, CompassDirection::WEST, CompassDirection::EAST);
    Tile({31, 32}, CompassDirection::WEST, CompassDirection::NORTH, sy::TileValue::Iron);
    Tile({31, 33}, CompassDirection::SOUTH, CompassDirection::NORTH, sy::TileValue::Iron);
    sy::WorldMapLocations::instance()->MakeConnections();
    eng().RunFrames(2);

    auto* works = engine::World::Current()->Find("CoalWorks");
    ASSERT_NE(works, nullptr);
    auto* factory = works->GetComponent<sy::MapLocationFactory>();
    ASSERT_NE(factory, nullptr);
    sy::ShipmentController* controller = sy::ShipmentController::instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->ActiveShipmentRoutes().size(), 1u);
    const auto trains = sy::WorldMapShipmentVisualization::instance()->activeAutoTrains();
    ASSERT_EQ(trains.size(), 1u);

    factory->factoryData->DeliverCargo(sy::cargo::Make("CARGO_COAL"), 34);
    factory->factoryData->SetConnectedToNetwork(true);
    factory->UpdateStacks();
    factory->UpdateBankBubble();  // the coin over the works: cargo worth banking
    ASSERT_NE(factory->bankBubble.Get(), nullptr);
    EXPECT_TRUE(factory->bankBubble.Get()->gameObject().activeSelf());
    // Focused: the line from Mons shows and the train is drawn large.
    map_->factoryHooks.focusedLocation = [factory] { return factory; };
    map_->factoryHooks.locationFocused(*factory);
    // Put the train on its way: half a minute of travel.
    clock_->Advance(sy::TimeSpan(static_cast<std::int64_t>(30.0 * 1.0e7)));
    eng().RunFrames(12);
    const sy::MapCoord at = controller->ActiveShipmentRoutes()[0]->currentCoordinate();
    EXPECT_NE(at, sy::MapCoord(28, 32));
    const sy::WaitingCargoStack* stack =
        factory->cargoStack.Get()->GetCargoStack(sy::cargo::Make("CARGO_COAL"));
    ASSERT_NE(stack, nullptr);
    EXPECT_GE(stack->cargoCount, 34);

    LookAt(map->GetCellPosition3D({30, 33}), 17.0f, 48.0f, 0.0f);
    const engine::Image picture = Draw("factory_route", "shipments");
    ASSERT_GT(picture.width, 0);
}

}  // namespace
}  // namespace drawing_test
