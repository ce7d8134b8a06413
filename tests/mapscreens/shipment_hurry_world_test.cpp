// A one-off shipment on the shipped World map, hurried by mouse: once the Coal Works is joined to Mons, a
// Hauler sent from the factory to Mons shows its bubble over the map; a click on the bubble's hurry button
// pays its price in tokens and the journey runs fast from then on, and the button goes. A tap on a route's
// train hurries it with its trail of particles.
#include <gtest/gtest.h>

#include <memory>

#include "engine/particles/particle_system.h"
#include "engine/render/assets/image.h"
#include "factory_connection_fixture.h"
#include "mapscreens/levelup/location_level_up_manager.h"
#include "playerdata/player_progression.h"
#include "round/cargo/cargo.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/maptrains/world_map_auto_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_train_hurry_button.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "shipments/shipment_in_transit.h"
#include "shipments/shipment_time.h"
#include "shipments/shipment_train.h"
#include "support/offscreen_gl.h"
#include "tiles/track_tile_piece.h"
#include "tutorials/queue/tutorial_queue.h"
#include "ui/windows/state_manager.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/drawing/location_colours.h"

namespace mapscreens_test {
namespace {

using ShipmentHurryWorldTest = FactoryConnectionTest;

TEST_F(ShipmentHurryWorldTest, ClickingTheBubblesHurryPaysAndSpeedsTheJourney) {
    OpenWorld();
    auto* manager = engine::FindObjectOfType<sy::LocationLevelUpManager>();
    ASSERT_NE(manager, nullptr);
    ConnectCoalWorksByMouse();
    LeaveEditModeByMouse();
    // The level-up of the factory plays out first.
    ASSERT_TRUE(RunUntil([&] { return manager->sequencesShown() == 1 && !manager->isLevelingUp(); }, 60.0f));
    RunUntil([] { return false; }, 1.0f);

    sy::ShipmentController* shipments = sy::ShipmentController::instance();
    ASSERT_NE(shipments, nullptr);
    sy::MapLocationFactory* coal = Factory("CoalWorks");
    sy::MapTileLocation* mons = City("Mons");
    sy::ShipmentTrain& hauler = shipments->Trains().GetTrain("Hauler");
    shipments->StartShipmentWithTrain(
        coal->coordinate(),
        std::make_shared<sy::ShipmentData>(mons->coordinate(), sy::cargo::Make("CARGO_COAL")), hauler,
        sy::ZintuTime::UtcNow());
    const std::shared_ptr<sy::ShipmentInTransit> journey = hauler.currentActiveJourney;
    ASSERT_NE(journey, nullptr);
    RunUntil([] { return false; }, 1.0f);

    sy::WorldMapShipmentTrain* shown = nullptr;
    for (sy::WorldMapShipmentTrain* t : sy::WorldMapShipmentVisualization::instance()->GetActiveTrains())
        if (t->GetShipmentData() == journey) shown = t;
    ASSERT_NE(shown, nullptr) << "the journey shows a train on the map";
    ASSERT_NE(shown->bubble(), nullptr);
    auto* hurry = shown->bubble()->GetComponentInChildren<sy::WorldMapShipmentTrainHurryButton>(true);
    ASSERT_NE(hurry, nullptr);
    engine::ui::Button* button = hurry->hurryButton.Get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->gameObject().activeInHierarchy()) << "the hurry is offered while browsing";

    sy::PlayerProgression* progression = sy::PlayerProgression::instance();
    progression->SetBalance("Tokens", 1000);
    LookAt(shown->transform().position());
    Step(2);
    engine::ui::Canvas::ForceUpdateCanvases();
    const int price = hurry->currentCost.value;
    ASSERT_GT(price, 0);
    const engine::Vector2 at = CentreOf(*button);
    ASSERT_TRUE(at.x > 0 && at.x < WIDTH && at.y > 0 && at.y < HEIGHT) << at.x << "," << at.y;
    const float multiplierBefore = journey->timeRemainingMultiplier;
    ASSERT_GE(multiplierBefore, 1.0f) << "not hurried before the click";
    Tap(at);
    RunUntil([] { return false; }, 0.5f);

    EXPECT_LT(journey->timeRemainingMultiplier, 1.0f) << "the journey was hurried";
    // The price falls as the time left does; it is paid at the moment of the click.
    EXPECT_LT(progression->GetBalance("Tokens"), 1000) << "the hurry was paid";
    EXPECT_GE(progression->GetBalance("Tokens"), 1000 - price);
    EXPECT_FALSE(button->gameObject().activeInHierarchy()) << "a hurried journey offers no second hurry";
}

}  // namespace
}  // namespace mapscreens_test

namespace mapscreens_test {
namespace {

using ShipmentHurryPictureTest =
    testing_support::OffscreenSceneTest<ShipmentHurryWorldTest, ShipmentHurryWorldTest::WIDTH,
                                        ShipmentHurryWorldTest::HEIGHT>;

// A tap by mouse on a route's train on the shipped map hurries it for one step: it trails the hurry's
// particles in its home city's colour until its next stop, where they go. Kept as
// artefacts/mapscreens/tapped_train_hurry.png.
TEST_F(ShipmentHurryPictureTest, ATappedRouteTrainTrailsTheHurrysParticlesUntilItsNextStop) {
    OpenWorld();
    auto* manager = engine::FindObjectOfType<sy::LocationLevelUpManager>();
    ASSERT_NE(manager, nullptr);
    ConnectCoalWorksByMouse();
    LeaveEditModeByMouse();
    ASSERT_TRUE(RunUntil([&] { return manager->sequencesShown() == 1 && !manager->isLevelingUp(); }, 60.0f));
    RunUntil([] { return false; }, 1.0f);
    sy::ShipmentTransitHelper* route =
        sy::ShipmentController::instance()->GetRouteFromFactoryToCity(*Factory("CoalWorks"), *City("Mons"));
    ASSERT_NE(route, nullptr);
    sy::WorldMapAutoShipmentTrain* train = sy::WorldMapShipmentVisualization::instance()->GetTrain(*route);
    ASSERT_NE(train, nullptr);
    ASSERT_FALSE(train->IsHurrying());

    // The tap lands on the train between two locations, on a cell of the track (not in a location's tap box).
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto& p = route->shipmentRoute().positionData;
            const sy::MapCell* cell = p ? sy::WorldMap::instance()->GetCell(p->coord) : nullptr;
            return cell && cell->GetCellObject<sy::TrackTilePiece>() && p->percentOnTile > 0.3f &&
                   p->percentOnTile < 0.7f;
        },
        60.0f));
    LookAt(train->transform().position(), 30.0f);
    Step();
    Tap(Screen(train->transform().position() + engine::Vector3(0.0f, 0.4f, 0.0f)));
    ASSERT_TRUE(train->IsHurrying()) << "the tap hurried the train; camera blocked "
                                     << sy::WorldPanning::instance()->IsBlocked() << ", tutorial queued "
                                     << sy::TutorialQueue::HasTutorialQueued() << ", states "
                                     << sy::StateManager::instance()->GetActiveStateString();
    ASSERT_EQ(train->hurryParticlesToDestroy().size(), 1u);
    const engine::GameObject* trail = train->hurryParticlesToDestroy().front().Get();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->transform().parent(), &train->transform()) << "the particles ride on the train";
    const auto* particles = trail->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    ASSERT_FALSE(particles->settings.colorOverLifetime.colorKeys.empty());
    const engine::Color mons = sy::LocationColours::Of("Mons");
    const engine::Color first = particles->settings.colorOverLifetime.colorKeys.front().color;
    EXPECT_NEAR(first.r, mons.r, 1e-4f);
    EXPECT_NEAR(first.g, mons.g, 1e-4f);
    EXPECT_NEAR(first.b, mons.b, 1e-4f);
    RunUntil([] { return false; }, 0.5f);
    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "tapped_train_hurry"));
    ASSERT_GT(out.width, 0);

    ASSERT_TRUE(RunUntil([&] { return !train->IsHurrying(); }, 60.0f)) << "the hurry ends at the next stop";
    EXPECT_TRUE(train->hurryParticlesToDestroy().empty()) << "its particles went with it";
}

}  // namespace
}  // namespace mapscreens_test
