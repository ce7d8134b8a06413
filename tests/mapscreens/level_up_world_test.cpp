// The level-up of the shipped World scene after the player's first factory joins the network by mouse: OK
// keeps the layout, the level-up state shows once, its steps run (the port's sounds, the new route's train
// dropped onto the track, the hurry with its boost loop), the camera and the locations' taps come back,
// and the cargo the hurried train delivered waits in the factory's saved stacks, counted once. A level-up
// made ready while the tile trader is open waits until it closes.
#include <gtest/gtest.h>

#include <numeric>
#include <utility>

#include "engine/audio/audio_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/render/assets/image.h"
#include "engine/render/drawing/renderer.h"
#include "factory_connection_fixture.h"
#include "mapscreens/levelup/location_level_up_manager.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/factory_location.h"
#include "shipments/maptrains/world_map_auto_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "shipments/shipment_save_records.h"
#include "support/offscreen_gl.h"
#include "worldmap/camera/world_panning.h"

namespace mapscreens_test {
namespace {

class LevelUpWorldTest : public FactoryConnectionTest {
  protected:
    static sy::LocationLevelUpManager* Manager() {
        return engine::FindObjectOfType<sy::LocationLevelUpManager>();
    }
    /// The pieces of the new route's line drawn now.
    static int RevealPiecesShown() {
        int n = 0;
        for (const engine::MeshRenderer* r : engine::FindObjectsOfType<engine::MeshRenderer>())
            if (r->gameObject().name == "ShipmentEffectDrawRouteToPort" && r->enabled()) ++n;
        return n;
    }
    static int WaitingCargo(const sy::MapLocationFactory& f) {
        const sy::MultiCargoList* cargo = f.factoryData ? f.factoryData->ShipmentCargo() : nullptr;
        if (!cargo) return 0;
        return std::accumulate(cargo->cargoList.begin(), cargo->cargoList.end(), 0,
                               [](int sum, const sy::CargoUnits& u) { return sum + u.num; });
    }
};

TEST_F(LevelUpWorldTest, AJoinedFactoryLevelsUpOnceAndItsHurriedCargoReachesTheSave) {
    OpenWorld();
    sy::LocationLevelUpManager* manager = Manager();
    ASSERT_NE(manager, nullptr) << "the World scene holds the level-up manager";
    int ended = 0;
    engine::Subscription endedSub = manager->OnEndLevelUpAnimation.Subscribe([&] { ++ended; });

    sy::MapLocationFactory* coal = Factory("CoalWorks");
    // The factory's stacks start empty (as after the player cleared them).
    for (sy::CargoUnits& u : coal->factoryData->ShipmentCargo()->cargoList)
        u.num = 0;
    const int cargoBefore = WaitingCargo(*coal);
    ConnectCoalWorksByMouse();
    ASSERT_TRUE(coal->IsLocationConnected());
    // Its port to Mons made a new route, whose train waits unseen for the level-up.
    sy::ShipmentTransitHelper* route =
        sy::ShipmentController::instance()->GetRouteFromFactoryToCity(*coal, *City("Mons"));
    ASSERT_NE(route, nullptr);
    sy::WorldMapAutoShipmentTrain* train = sy::WorldMapShipmentVisualization::instance()->GetTrain(*route);
    ASSERT_NE(train, nullptr);
    ASSERT_TRUE(RunUntil([&] { return manager->isLevelingUp(); }, 3.0f)) << "the level-up state shows";
    EXPECT_TRUE(sy::WorldPanning::instance()->IsBlocked(sy::WorldPanning::LEVEL_UP));
    EXPECT_TRUE(coal->IsInteractionBlocked());
    ASSERT_TRUE(RunUntil([&] { return ended > 0; }, 60.0f)) << "the sequence ends";
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(manager->sequencesShown(), 1);
    EXPECT_FALSE(manager->HasLevelUpsToShow());
    EXPECT_FALSE(sy::WorldPanning::instance()->IsBlocked(sy::WorldPanning::LEVEL_UP));
    EXPECT_FALSE(coal->IsInteractionBlocked());
    EXPECT_FALSE(train->isInvisible()) << "the train was dropped onto the track";
    // The hurry is over: one unit a stop at the normal speed again.
    EXPECT_FALSE(route->IsSpeedModified());
    for (const auto& stop : route->shipmentRoute().stops)
        EXPECT_LE(stop.units, 1);
    const int cargoAfter = WaitingCargo(*coal);
    EXPECT_GE(cargoAfter, cargoBefore + 3) << "the hurried train delivered three units a stop";

    // Nothing plays again: more frames neither run a second sequence nor add the hurry's cargo twice.
    RunUntil([] { return false; }, 5.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(manager->sequencesShown(), 1);
    EXPECT_LE(WaitingCargo(*coal), cargoAfter + 1) << "only the normal deliveries go on";
}

using LevelUpPictureTest =
    testing_support::OffscreenSceneTest<LevelUpWorldTest, LevelUpWorldTest::WIDTH, LevelUpWorldTest::HEIGHT>;

// The hurry at the end of the Coal Works' level-up: the camera on the factory, the new train running fast
// along its line from Mons. Kept as artefacts/mapscreens/level_up_hurry.png.
TEST_F(LevelUpPictureTest, TheHurryOfTheNewRoute) {
    OpenWorld();
    sy::LocationLevelUpManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    sy::MapLocationFactory* coal = Factory("CoalWorks");
    for (sy::CargoUnits& u : coal->factoryData->ShipmentCargo()->cargoList)
        u.num = 0;
    ConnectCoalWorksByMouse();
    sy::ShipmentTransitHelper* route =
        sy::ShipmentController::instance()->GetRouteFromFactoryToCity(*coal, *City("Mons"));
    ASSERT_NE(route, nullptr);
    sy::WorldMapAutoShipmentTrain* train = sy::WorldMapShipmentVisualization::instance()->GetTrain(*route);
    ASSERT_NE(train, nullptr);
    ASSERT_TRUE(RunUntil(
        [&] {
            return manager->isLevelingUp() && route->IsSpeedModified() &&
                   route->shipmentRoute().speedMultiplier > 1.0f && RevealPiecesShown() == 0 &&
                   train->gameObject().GetComponentInChildren<engine::ParticleSystem>() != nullptr;
        },
        40.0f))
        << "the hurry begins";
    RunUntil([] { return false; }, 1.0f);
    EXPECT_NE(train->gameObject().GetComponentInChildren<engine::ParticleSystem>(), nullptr)
        << "the hurried train trails particles";
    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "level_up_hurry"));
    ASSERT_GT(out.width, 0);
    // The map's green land fills the middle of the picture around the factory.
    const engine::Color32 middle = out.GetPixel(WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(middle.g, middle.b) << int(middle.r) << "," << int(middle.g) << "," << int(middle.b);
}

// The new route from Mons is born: its train runs fast from the city to the Coal Works while the line in
// Mons' colour grows along the track ahead of it, sparks at its head; once the train is at the factory the
// line goes and the train runs at its normal speed. Kept as artefacts/mapscreens/new_route_line.png.
TEST_F(LevelUpPictureTest, TheNewRoutesLineGrowsAheadOfItsTrain) {
    OpenWorld();
    sy::LocationLevelUpManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    sy::MapLocationFactory* coal = Factory("CoalWorks");
    ConnectCoalWorksByMouse();
    sy::ShipmentTransitHelper* route =
        sy::ShipmentController::instance()->GetRouteFromFactoryToCity(*coal, *City("Mons"));
    ASSERT_NE(route, nullptr);
    ASSERT_TRUE(RunUntil([&] { return RevealPiecesShown() >= 2; }, 40.0f)) << "the line grows";
    EXPECT_TRUE(route->IsSpeedModified()) << "the train runs fast meanwhile";
    const engine::ParticleSystem* sparks = nullptr;
    for (const engine::ParticleSystem* p : engine::FindObjectsOfType<engine::ParticleSystem>())
        if (p->gameObject().name == "ShipmentEffectDrawRouteToPortParticles") sparks = p;
    ASSERT_NE(sparks, nullptr) << "sparks travel at the head of the line";
    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "new_route_line"));
    ASSERT_GT(out.width, 0);
    const int shownWhileDrawing = RevealPiecesShown();
    ASSERT_TRUE(RunUntil([&] { return RevealPiecesShown() == 0; }, 30.0f)) << "the line goes at the factory";
    EXPECT_GE(shownWhileDrawing, 2);
    ASSERT_TRUE(RunUntil([&] { return !manager->isLevelingUp(); }, 60.0f));
    EXPECT_FALSE(route->IsSpeedModified()) << "the train runs at its own speed again";
}

}  // namespace
}  // namespace mapscreens_test

namespace mapscreens_test {
namespace {

// A level-up that becomes ready while the tile trader is open waits for it to close: the shipped scene's
// level-up event names the trader among the states that hold it back.
TEST_F(LevelUpWorldTest, ALevelUpWaitsUntilTheTradersWindowCloses) {
    OpenWorld();
    sy::LocationLevelUpManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    // The trader opens in the moment the commit makes the level-up ready.
    bool traderOpened = false;
    engine::Subscription openTrader = manager->OnLevelUpReady.Subscribe([&] {
        if (std::exchange(traderOpened, true)) return;
        sy::SimpleStateRef("TileTrader").ActivateState();
    });
    ConnectCoalWorksByMouse();
    ASSERT_TRUE(Factory("CoalWorks")->IsLocationConnected());
    ASSERT_TRUE(traderOpened);
    EXPECT_FALSE(manager->isLevelingUp());
    EXPECT_FALSE(RunUntil([&] { return manager->isLevelingUp(); }, 3.0f)) << "held back by the trader";
    EXPECT_TRUE(manager->HasLevelUpsToShow());
    sy::StateManager::instance()->PopState();
    EXPECT_TRUE(RunUntil([&] { return manager->isLevelingUp(); }, 3.0f)) << "shown once the trader closed";
}

// While the tile trader takes the map over, the shipments stand still; they run again when it closes.
TEST_F(LevelUpWorldTest, TheTradersStateHoldsTheShipmentsStill) {
    OpenWorld();
    Step(2);
    sy::ShipmentController* controller = sy::ShipmentController::instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->blockUpdate) << "the World scene hands the controller its blocking states";
    EXPECT_FALSE(controller->blockUpdate());
    sy::SimpleStateRef("TileTrader").ActivateState();
    Step(2);
    EXPECT_TRUE(controller->blockUpdate());
    sy::StateManager::instance()->PopState();
    Step(2);
    EXPECT_FALSE(controller->blockUpdate());
}

}  // namespace
}  // namespace mapscreens_test
