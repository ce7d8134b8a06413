// The floating indicators of the edit mode in the shipped World scene, played by mouse, with the Coal
// Works joined to Mons by Iron tiles. Lifting a tile of the joining path off the map cuts the factory
// off: the cut-off mark shows over it, the broken-network button steps to it, the factory's own bubble
// stays hidden (the factory is out of the network) and the layout may not be traded; Cancel puts the
// tile back and clears the marks. Laying a Wood tile in the gap instead joins the factory again with one
// key less: its bubble shows the lost key in the lost colour. That picture is kept as
// artefacts/mapscreens/map_indicators.png.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "factory_connection_fixture.h"
#include "mapscreens/indicators/disconnected_city_indicator.h"
#include "mapscreens/indicators/disconnected_shipment_train_indicator.h"
#include "mapscreens/indicators/factory_info_bubble.h"
#include "mapscreens/indicators/map_indicators_screen.h"
#include "shipments/maptrains/world_map_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "support/offscreen_gl.h"
#include "support/text_fit.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "ui/bubbles/world_space_circle_follow.h"
#include "ui/bubbles/world_space_follow_container.h"
#include "worldmap/camera/world_panning.h"

namespace mapscreens_test {
namespace {

class MapIndicatorsWorldTest : public FactoryConnectionTest {
  protected:
    static sy::MapIndicatorsScreen* Indicators() {
        return engine::FindObjectOfType<sy::MapIndicatorsScreen>();
    }
    static sy::FactoryInfoBubble* CoalBubble() {
        sy::FactoryInfoBubbleController* c = Indicators() ? Indicators()->factoryBubbles() : nullptr;
        if (!c) return nullptr;
        for (const auto& ref : c->ActiveIndicators())
            if (auto* b = dynamic_cast<sy::FactoryInfoBubble*>(ref.Get());
                b && b->location() == Factory("CoalWorks"))
                return b;
        return nullptr;
    }
    /// Whether the bubbles' container counts the factory among the connected cities they keep clear of.
    static bool ContainerAvoids(const sy::MapTileLocation* location) {
        const sy::WorldSpaceFollowContainer* c = sy::WorldSpaceFollowContainer::instance();
        if (!c || !location) return false;
        const auto& cities = c->connectedCities;
        return std::find(cities.begin(), cities.end(), location->transform().position()) != cities.end();
    }
    /// The Coal Works joined, its level-up over, the edit mode open again over the factory.
    void JoinCoalWorksAndEditAgain() {
        ConnectCoalWorksByMouse();
        ASSERT_TRUE(Factory("CoalWorks")->IsLocationConnected());
        ASSERT_TRUE(RunUntil([] { return !Edit().IsDoingOrWillDoLocationLevelUp(); }, 60.0f));
        if (Edit().isInEditingMode()) {
            Edit().ExitEditLayoutMode();
            Step(8);
        }
        LookAt(Factory("CoalWorks")->transform().position(), 40.0f);
        OpenEditMode();
    }
    /// The drawer's stack of Wood tiles of that shape.
    static sy::TrackTileDrawerSlot* WoodStackOf(const std::string& tileName) {
        for (sy::TrackTileDrawerSlot* slot :
             engine::FindObjectOfType<sy::TrackTileDrawer>(true)->filledSlots())
            if (sy::TrackTilePiece* t = slot->FirstTile();
                t && t->tileDef && t->tileDef->name == tileName && t->tileValue() == sy::TileValue::Wood)
                return slot;
        return nullptr;
    }
    /// The Iron tile east of Mons swapped for a Wood one, by mouse.
    void SwapInAWoodTile() {
        LiftTileIntoDrawer({30, 32});
        sy::TrackTileDrawerSlot* wood = WoodStackOf("straight_ew");
        ASSERT_NE(wood, nullptr) << "the new player's drawer holds Wood straights";
        Drag(Screen(wood->transform().position()), Screen(sy::MapCoord{30, 32}));
        Step(4);
        engine::ui::Canvas::ForceUpdateCanvases();
        ASSERT_NE(sy::WorldMap::instance()->GetCell({30, 32})->GetCellObject<sy::TrackTilePiece>(), nullptr);
    }
    /// A point of the tile on `cell` where a press reaches the tile itself: the city's screen bubbles may
    /// lie over part of it, so points across the tile are tried from its middle outwards.
    static engine::Vector2 PressPointOnTile(sy::MapCoord cell) {
        const sy::TrackTilePiece* tile =
            sy::WorldMap::instance()->GetCell(cell)->GetCellObject<sy::TrackTilePiece>();
        const engine::Vector3 middle = sy::WorldMap::instance()->GetCellPosition3D(cell);
        std::vector<engine::ui::RaycastResult> hits;
        for (const float dz : {0.0f, -0.6f, 0.6f, -1.2f, 1.2f})
            for (const float dx : {0.0f, -0.6f, 0.6f, -1.2f, 1.2f}) {
                const engine::Vector2 at = Screen(middle + engine::Vector3(dx, 0.0f, dz));
                engine::ui::PointerEventData e;
                e.position = at;
                engine::ui::EventSystem::current()->RaycastAll(e, hits);
                const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
                for (const engine::Transform* t = top ? &top->transform() : nullptr; t; t = t->parent())
                    if (&t->gameObject() == &tile->gameObject()) return at;
            }
        ADD_FAILURE() << "no point of the tile on [" << cell.c << "," << cell.r << "] takes a press";
        return Screen(cell);
    }
    /// Drags the tile on `cell` off the map and drops it over the drawer.
    void LiftTileIntoDrawer(sy::MapCoord cell) {
        ASSERT_NE(sy::WorldMap::instance()->GetCell(cell)->GetCellObject<sy::TrackTilePiece>(), nullptr);
        Drag(PressPointOnTile(cell), {WIDTH * 0.5f, 40.0f});
        Step(4);
        engine::ui::Canvas::ForceUpdateCanvases();
    }
};

TEST_F(MapIndicatorsWorldTest, ATileLiftedOffTheFactoryPathMarksItAndHoldsTheTrade) {
    OpenWorld();
    JoinCoalWorksAndEditAgain();
    sy::MapIndicatorsScreen* screen = Indicators();
    ASSERT_NE(screen, nullptr);
    sy::FactoryInfoBubble* bubble = CoalBubble();
    ASSERT_NE(bubble, nullptr) << "a bubble for each factory joined when the edit began";
    EXPECT_FALSE(screen->factoryBubbles()->IsShowingAnyChange());
    EXPECT_EQ(bubble->GetKeyDelta(), 0);
    EXPECT_TRUE(screen->disconnectedCities()->ActiveIndicators().empty());
    EXPECT_TRUE(ContainerAvoids(Factory("CoalWorks")));

    LiftTileIntoDrawer({30, 32});
    ASSERT_EQ(sy::WorldMap::instance()->GetCell({30, 32})->GetCellObject<sy::TrackTilePiece>(), nullptr);
    Step(2);
    // The factory is out of the network: its bubble hides, though its lost port still holds the trade.
    EXPECT_LT(bubble->GetKeyDelta(), 0);
    EXPECT_FALSE(bubble->isFactoryValid);
    EXPECT_FALSE(bubble->follower->isVisible());
    EXPECT_TRUE(screen->factoryBubbles()->IsShowingAnyChange());
    EXPECT_FALSE(Edit().IsCurrentLayoutValidForTrade());
    // The cut-off mark over the factory, reached by the broken-network button.
    const auto& marks = screen->disconnectedCities()->ActiveIndicators();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks.front()->location(), Factory("CoalWorks"));
    EXPECT_TRUE(marks.front()->follower->isVisible());
    const sy::MapContext* map = Map();
    ASSERT_TRUE(map && map->editModeHooks.disconnectedCities.activeCount);
    EXPECT_EQ(map->editModeHooks.disconnectedCities.activeCount(), 1);
    // The bubbles' list of connected cities followed the network's rebuild.
    EXPECT_FALSE(ContainerAvoids(Factory("CoalWorks")));

    // Cancel: the tile goes back, the marks shrink away and are gone.
    auto* buttons = engine::FindObjectOfType<sy::MapEditModeButtons>();
    Tap(CentreOf(*buttons->cancelButton()));
    Step(12);
    EXPECT_FALSE(Edit().isInEditingMode());
    EXPECT_TRUE(screen->disconnectedCities()->ActiveIndicators().empty());
    EXPECT_TRUE(screen->factoryBubbles()->ActiveIndicators().empty());
    EXPECT_EQ(CoalBubble(), nullptr);
    EXPECT_NE(sy::WorldMap::instance()->GetCell({30, 32})->GetCellObject<sy::TrackTilePiece>(), nullptr);
    EXPECT_TRUE(ContainerAvoids(Factory("CoalWorks")));
}

using MapIndicatorsPictureTest =
    testing_support::OffscreenSceneTest<MapIndicatorsWorldTest, MapIndicatorsWorldTest::WIDTH,
                                        MapIndicatorsWorldTest::HEIGHT>;

TEST_F(MapIndicatorsPictureTest, AWoodTileInThePathCostsTheFactoryAKey) {
    OpenWorld();
    JoinCoalWorksAndEditAgain();
    SwapInAWoodTile();
    Step(30);
    engine::ui::Canvas::ForceUpdateCanvases();
    sy::FactoryInfoBubble* bubble = CoalBubble();
    ASSERT_NE(bubble, nullptr);
    // Joined again with the same port, one key less: the key line alone, lost colour, no sparkles.
    EXPECT_TRUE(bubble->isFactoryValid);
    EXPECT_EQ(bubble->GetKeyDelta(), -1);
    EXPECT_TRUE(bubble->follower->isVisible());
    EXPECT_TRUE(bubble->keysGroups->activeSelf());
    EXPECT_FALSE(bubble->slotsGroups->activeSelf());
    EXPECT_FALSE(bubble->positiveParticles->activeSelf());
    EXPECT_EQ(bubble->colourThese.front()->color(), bubble->lostColour.value(*bubble));
    EXPECT_NE(bubble->lostColour.value(*bubble), engine::Color(0, 0, 0, 1))
        << "the theme has the lost colour";
    EXPECT_TRUE(bubble->isInteractable());
    EXPECT_TRUE(Indicators()->disconnectedCities()->ActiveIndicators().empty());
    const std::vector<std::string> overflowing = testing_support::OverflowingTexts(bubble->gameObject());
    EXPECT_TRUE(overflowing.empty()) << testing_support::JoinLines(overflowing);
    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "map_indicators"));
    ASSERT_GT(out.width, 0);
}

}  // namespace
}  // namespace mapscreens_test

namespace mapscreens_test {
namespace {

TEST_F(MapIndicatorsWorldTest, AMarkFollowsEachTrainWithoutAPathUntilItIsMended) {
    OpenWorld();
    sy::DisconnectedShipmentTrainController* marks = Indicators()->disconnectedTrains();
    ASSERT_NE(marks, nullptr);
    ASSERT_NE(marks->visualization.Get(), nullptr) << "placed with the scene's map trains";
    EXPECT_TRUE(marks->DisconnectedTrains().empty()) << "a new player runs no one-off train";

    engine::GameObject& go = engine::GameObject::Create("OneOffTrain");
    auto& train = go.AddComponent<sy::WorldMapShipmentTrain>();
    std::vector<sy::WorldMapShipmentTrain*> broken{&train};
    marks->UpdateIndicators(broken);
    ASSERT_EQ(marks->ActiveDisconnectedIndicators().size(), 1u);
    sy::DisconnectedShipmentTrainIndicator* mark = marks->ActiveDisconnectedIndicators().front().Get();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->train(), &train);
    EXPECT_EQ(mark->follower->targetTransform.Get(), &train.transform());
    broken = {&train};
    marks->UpdateIndicators(broken);
    ASSERT_EQ(marks->ActiveDisconnectedIndicators().size(), 1u);
    EXPECT_EQ(marks->ActiveDisconnectedIndicators().front().Get(), mark) << "the same train keeps its mark";

    // On screen a tap does nothing; far off it brings the train into view.
    train.transform().SetPosition(engine::Camera::main()->transform().position() +
                                  engine::Camera::main()->transform().forward() * 40.0f);
    Step();
    EXPECT_FALSE(mark->HandleClick());
    train.transform().SetPosition(engine::Vector3(4000.0f, 0.0f, 4000.0f));
    Step();
    EXPECT_TRUE(mark->HandleClick());

    // Mended: the mark shrinks away and is gone.
    std::vector<sy::WorldMapShipmentTrain*> none;
    marks->UpdateIndicators(none);
    EXPECT_TRUE(marks->ActiveDisconnectedIndicators().empty());
    engine::Ref<sy::DisconnectedShipmentTrainIndicator> dying = mark;
    Step(4);
    EXPECT_EQ(dying.Get(), nullptr);
    engine::Destroy(go);
}

}  // namespace
}  // namespace mapscreens_test
