// The map's context in the shipped World scene: once the scene has loaded, the world map's object holds
// one context, the edit mode answers to it, and the services above the tiles answer the edit mode
// through it; the XP bar's row of containers is the map's. A World scene loaded again gets a context of
// its own. The factories the scene places ask the location view and the tutorials through the same
// context.
#include <gtest/gtest.h>

#include "economy/purchase/scene_purchases.h"
#include "economy/screens/shop/shop_screens.h"
#include "economy/shop/queued_container_display.h"
#include "game/map_assembly.h"
#include "mapscreens/states/state_map_tutorial.h"
#include "mapscreens/states/state_open_objectives.h"
#include "mapscreens/widgets/xp_bar_screen.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map_location_factory.h"
#include "support/whole_game/game_tutorials.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "world_scene_fixture.h"
#include "worldmap/world_map.h"

namespace mapscreens_test {
namespace {

class MapAssemblyWorldTest : public WorldSceneTest {};

TEST_F(MapAssemblyWorldTest, TheLoadedWorldJoinsItsMapServicesInOneContext) {
    OpenWorld();
    sy::WorldMap* map = engine::FindObjectOfType<sy::WorldMap>();
    sy::MapTileEditMode* editMode = engine::FindObjectOfType<sy::MapTileEditMode>();
    ASSERT_TRUE(map && editMode);
    sy::MapContext* context = map->GetComponent<sy::MapContext>();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(editMode->context(), context);
    EXPECT_EQ(context->editMode(), editMode);
    EXPECT_EQ(context->worldMap(), map);
    EXPECT_EQ(context->drawer(), engine::FindObjectOfType<sy::TrackTileDrawer>(true));
    // The XP bar's row of containers takes the map's rewards and the shops' purchases.
    const sy::XPBarScreen* bar = engine::FindObjectOfType<sy::XPBarScreen>();
    const sy::economy::ShopScreens* shops = engine::FindObjectOfType<sy::economy::ShopScreens>();
    ASSERT_TRUE(bar && bar->containers() && shops);
    EXPECT_EQ(context->containerRow(), bar->containers());
    EXPECT_EQ(shops->containerRow(), bar->containers());

    const sy::MapEditModeHooks& hooks = context->editModeHooks;
    ASSERT_TRUE(hooks.anyShipmentPathBroken && hooks.cellsUnderRunningShipments);
    EXPECT_FALSE(hooks.anyShipmentPathBroken()) << "a new player runs no shipments";
    ASSERT_TRUE(hooks.disconnectedCities.activeCount && hooks.factoryBubblesPending);
    EXPECT_EQ(hooks.disconnectedCities.activeCount(), 0);
    ASSERT_TRUE(hooks.locationLevelUpShowing && hooks.cameraMayBeControlled);
    EXPECT_TRUE(hooks.cameraMayBeControlled());
    // The map's tutorial runners run on the run's tutorial queue.
    const sy::State_MapTutorial* tutorials = engine::FindObjectOfType<sy::State_MapTutorial>(true);
    ASSERT_NE(tutorials, nullptr);
    EXPECT_EQ(tutorials->tutorialQueue(), &mapTutorialQueue_);
    const sy::State_OpenObjectives* objectives = engine::FindObjectOfType<sy::State_OpenObjectives>(true);
    ASSERT_NE(objectives, nullptr);
    EXPECT_EQ(objectives->tutorialQueue(), &mapTutorialQueue_);
    // The map's shops and their buy buttons buy with the run's purchases.
    const sy::economy::ShopScreens* shop = engine::FindObjectOfType<sy::economy::ShopScreens>(true);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(sy::economy::ScenePurchases::Of(*shop), &purchases_);
    EXPECT_EQ(sy::economy::ScenePurchases::Of(*editMode), &purchases_);
    EXPECT_EQ(sy::MapAssembly::Build(testing_support::GameTutorials(), mapTutorialQueue_,
                                     testing_support::GameRoundToMap()),
              context)
        << "a joined map keeps its context";

    // The map is left while its layout is edited: the next map starts browsing, and what listened to
    // the old map hears nothing of the new one.
    int entered = 0;
    engine::Subscription heard = context->editSession.OnEnterEditLayoutMode.Subscribe([&] { ++entered; });
    context->editSession.EnterEditLayoutMode();
    Step(2);
    ASSERT_TRUE(context->editSession.isInEditingMode());
    EXPECT_EQ(entered, 1);
    eng().scenes().LoadSceneNow(1);
    Step(2);
    EXPECT_FALSE(heard.IsActive()) << "a subscription ends with its map";
    sy::MapTileEditMode* again = engine::FindObjectOfType<sy::MapTileEditMode>();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->context(), nullptr);
    EXPECT_EQ(again->context(), Map());
    EXPECT_TRUE(again->context()->editModeHooks.cameraMayBeControlled);
    EXPECT_EQ(sy::economy::ScenePurchases::Of(*again), &purchases_) << "the next map is handed them too";
    sy::MapEditSession& edit = again->context()->editSession;
    EXPECT_FALSE(edit.isInEditingMode()) << "a new map starts browsing";
    edit.EnterEditLayoutMode();
    Step(2);
    EXPECT_TRUE(edit.isInEditingMode());
    EXPECT_EQ(entered, 1);
}

TEST_F(MapAssemblyWorldTest, ThePlacedFactoriesHearTheLocationViewThroughTheMapsContext) {
    OpenWorld();
    sy::MapContext* context = Map();
    ASSERT_NE(context, nullptr);
    const std::vector<sy::MapLocationFactory*> factories =
        engine::FindObjectsOfType<sy::MapLocationFactory>();
    ASSERT_FALSE(factories.empty()) << "the World scene places its factories";
    for (const sy::MapLocationFactory* f : factories)
        EXPECT_EQ(f->map(), context) << f->GetLocationName();

    sy::MapLocationFactory& factory = *factories.front();
    int heard = 0;
    engine::Subscription focused = context->factoryHooks.locationFocused.Subscribe(
        [&](sy::MapTileLocation& l) { heard += &l == &factory; });
    EXPECT_EQ(factory.mapServices().FocusedLocation(), nullptr);
    DetailState()->FocusOnMapLocation(factory);
    Step(2);
    EXPECT_EQ(heard, 1) << "the location view's focus reaches the map's factories";
    EXPECT_EQ(factory.mapServices().FocusedLocation(), &factory);
    if (factories.size() > 1) {
        EXPECT_FALSE(sy::FactoryMapServices(context).IsFocused(*factories.back()));
    }
}

}  // namespace
}  // namespace mapscreens_test
