// The floating indicators of the edit mode in the shipped World scene, played by mouse: with the Coal
// Works joined to Mons, lifting a tile of the joining path off the map cuts the factory off. Its info
// bubble then shows the lost port in the lost colour, the cut-off mark shows over it, the broken-network
// button steps to it, and the layout may not be traded; Cancel puts the tile back and clears the marks.
// The picture of the marks is kept as artefacts/mapscreens/map_indicators.png.
#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "engine/render/image.h"
#include "engine/render/scene_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "factory_connection_fixture.h"
#include "mapscreens/indicators/disconnected_city_indicator.h"
#include "mapscreens/indicators/factory_info_bubble.h"
#include "mapscreens/indicators/map_indicators_screen.h"
#include "support/offscreen_gl.h"
#include "ui/bubbles/world_space_circle_follow.h"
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
    /// The Coal Works joined, its level-up over, the edit mode open again over the factory.
    void JoinCoalWorksAndEditAgain() {
        ConnectCoalWorksByMouse();
        ASSERT_TRUE(Factory("CoalWorks")->IsLocationConnected());
        ASSERT_TRUE(RunUntil([] { return !sy::MapTileEditMode::IsDoingOrWillDoLocationLevelUp(); }, 60.0f));
        if (sy::MapTileEditMode::isInEditingMode) {
            sy::MapTileEditMode::ExitEditLayoutMode();
            Step(8);
        }
        LookAt(Factory("CoalWorks")->transform().position(), 40.0f);
        OpenEditMode();
    }
    /// Drags the tile on `cell` off the map and drops it over the drawer.
    void LiftTileIntoDrawer(sy::MapCoord cell) {
        ASSERT_NE(sy::WorldMap::instance()->GetCell(cell)->GetCellObject<sy::TrackTilePiece>(), nullptr);
        Drag(Screen(cell), {WIDTH * 0.5f, 40.0f});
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

    LiftTileIntoDrawer({30, 32});
    ASSERT_EQ(sy::WorldMap::instance()->GetCell({30, 32})->GetCellObject<sy::TrackTilePiece>(), nullptr);
    Step(2);
    // The bubble: one port less (and its keys), in the lost colour, without sparkles.
    EXPECT_LT(bubble->GetKeyDelta(), 0);
    EXPECT_TRUE(screen->factoryBubbles()->IsShowingAnyChange());
    EXPECT_TRUE(bubble->slotsGroups->activeSelf());
    EXPECT_FALSE(bubble->positiveParticles->activeSelf());
    EXPECT_EQ(bubble->colourThese.front()->color(), bubble->lostColour.value());
    EXPECT_NE(bubble->lostColour.value(), engine::Color(0, 0, 0, 1)) << "the theme has the lost colour";
    EXPECT_TRUE(bubble->follower->isVisible());
    EXPECT_FALSE(sy::MapTileEditMode::IsCurrentLayoutValidForTrade());
    // The cut-off mark over the factory, reached by the broken-network button.
    const auto& marks = screen->disconnectedCities()->ActiveIndicators();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks.front()->location(), Factory("CoalWorks"));
    ASSERT_TRUE(sy::MapTileEditMode::disconnectedCities.activeCount);
    EXPECT_EQ(sy::MapTileEditMode::disconnectedCities.activeCount(), 1);

    // Cancel: the tile goes back, the marks shrink away and are gone.
    auto* buttons = engine::FindObjectOfType<sy::MapEditModeButtons>();
    Tap(CentreOf(*buttons->cancelButton()));
    Step(12);
    EXPECT_FALSE(sy::MapTileEditMode::isInEditingMode);
    EXPECT_TRUE(screen->disconnectedCities()->ActiveIndicators().empty());
    EXPECT_TRUE(screen->factoryBubbles()->ActiveIndicators().empty());
    EXPECT_EQ(CoalBubble(), nullptr);
    EXPECT_NE(sy::WorldMap::instance()->GetCell({30, 32})->GetCellObject<sy::TrackTilePiece>(), nullptr);
}

using MapIndicatorsPictureTest =
    testing_support::OffscreenSceneTest<MapIndicatorsWorldTest, MapIndicatorsWorldTest::WIDTH,
                                        MapIndicatorsWorldTest::HEIGHT>;

TEST_F(MapIndicatorsPictureTest, TheCutOffMarkAndTheFactoryBubble) {
    OpenWorld();
    JoinCoalWorksAndEditAgain();
    LiftTileIntoDrawer({30, 32});
    Step(30);
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "map_indicators"));
    ASSERT_GT(out.width, 0);
    sy::FactoryInfoBubble* bubble = CoalBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->follower->isVisible());
}

}  // namespace
}  // namespace mapscreens_test
