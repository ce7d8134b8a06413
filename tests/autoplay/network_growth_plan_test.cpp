// The automated player's plan for growing the network, on the shipped World scene from a new player's
// start: each planned tile dragged from the drawer onto its cell, as a player's mouse drags it, reaches
// Bruges with the starting tiles alone (they hold one curve, so the track must keep straight west until it
// lines up with Bruges and only then turn north), and a tile lying on the map apart from Mons's track is
// never grown from.
#include <gtest/gtest.h>

#include "../mapscreens/edit_mode_fixture.h"
#include "autoplay/network_growth_plan.h"
#include "engine/object/world.h"
#include "engine/ui/core/canvas.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/editmode/map_edit_mode_buttons.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/map_cell.h"

namespace mapscreens_test {
namespace {

class NetworkGrowthPlanTest : public EditModeSceneTest {
  protected:
    void OpenEditModeBetweenMonsAndBruges() {
        OpenWorld();
        mons = City("Mons");
        bruges = City("Bruges");
        ASSERT_NE(mons, nullptr);
        ASSERT_NE(bruges, nullptr);
        ASSERT_FALSE(bruges->IsLocationConnected());
        // The map camera over the middle of the two, far enough out to see both and the cells between.
        sy::WorldPanning* panning = sy::WorldPanning::instance();
        ASSERT_NE(panning, nullptr);
        const engine::Vector3 middle = (mons->transform().position() + bruges->transform().position()) * 0.5f;
        panning->CenterCameraOnPosition(middle, engine::Vector2(0.5f, 0.5f),
                                        sy::WorldPanning::ZoomState::STANDARD);
        panning->SnapToTarget();
        auto* buttons = engine::FindObjectOfType<sy::MapEditModeButtons>();
        ASSERT_NE(buttons, nullptr);
        Tap(CentreOf(*buttons->openButton()));
        ASSERT_TRUE(Edit().isInEditingMode());
        Step(6);
        engine::ui::Canvas::ForceUpdateCanvases();
    }
    static sy::NetworkGrowthPlan::DrawerTiles Drawer() {
        sy::NetworkGrowthPlan::DrawerTiles tiles;
        for (sy::TrackTileDrawerSlot* slot :
             engine::FindObjectOfType<sy::TrackTileDrawer>(true)->filledSlots())
            tiles.emplace_back(slot, slot->FirstTile());
        return tiles;
    }
    static std::string Shape(const sy::TrackTilePiece& tile) {
        return sy::SquareGridConnection::GetCompressedStringFromList(tile.GetConnections());
    }
    /// Plans the next tile towards Bruges and drags it there; the shape laid, empty when none was planned.
    std::string GrowOnce(sy::MapCoord* onto = nullptr) {
        const std::optional<sy::NetworkGrowthStep> step = sy::NetworkGrowthPlan::Next(
            *sy::WorldMap::instance(), mons->coordinate(), bruges->coordinate(), Drawer());
        if (!step) return {};
        const std::string shape = Shape(*step->slot->FirstTile());
        Drag(Screen(step->slot->transform().position()), Screen(step->target));
        const sy::MapCell* cell = sy::WorldMap::instance()->GetCell(step->target);
        EXPECT_NE(cell->GetCellObject<sy::TrackTilePiece>(), nullptr)
            << "the " << shape << " did not land on [" << step->target.c << "," << step->target.r << "]";
        if (onto) *onto = step->target;
        return shape;
    }

    sy::MapTileLocation* mons = nullptr;
    sy::MapTileLocation* bruges = nullptr;
};

TEST_F(NetworkGrowthPlanTest, TheStartingTilesGrownByThePlanReachBruges) {
    OpenEditModeBetweenMonsAndBruges();
    std::vector<std::pair<sy::MapCoord, std::string>> laid;
    for (int i = 0; i < 10 && !bruges->IsLocationConnected(); ++i) {
        sy::MapCoord onto = sy::MapCoord::Invalid();
        const std::string shape = GrowOnce(&onto);
        ASSERT_FALSE(shape.empty()) << "nothing planned after " << laid.size() << " tiles";
        laid.emplace_back(onto, shape);
    }
    EXPECT_TRUE(bruges->IsLocationConnected());
    const std::vector<std::pair<sy::MapCoord, std::string>> expected = {{{26, 32}, "EW"}, {{25, 32}, "EW"},
                                                                        {{24, 32}, "NE"}, {{24, 33}, "NS"},
                                                                        {{24, 34}, "NS"}, {{24, 35}, "NS"}};
    EXPECT_EQ(laid, expected);
}

TEST_F(NetworkGrowthPlanTest, ATileApartFromTheTrackOfTheLocationIsNotGrownFrom) {
    OpenEditModeBetweenMonsAndBruges();
    // A straight dropped near Bruges, joined to nothing.
    const sy::TrackTilePiece* stray = nullptr;
    for (const auto& [slot, tile] : Drawer())
        if (Shape(*tile) == "NS") stray = tile;
    ASSERT_NE(stray, nullptr);
    Drag(Screen(stray->transform().position()), Screen(sy::MapCoord{24, 35}));
    ASSERT_NE(sy::WorldMap::instance()->GetCell({24, 35})->GetCellObject<sy::TrackTilePiece>(), nullptr);

    const std::vector<sy::NetworkGrowthPlan::OpenEnd> ends =
        sy::NetworkGrowthPlan::OpenEndsFrom(*sy::WorldMap::instance(), mons->coordinate());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].tile, (sy::MapCoord{27, 32}));
    EXPECT_EQ(ends[0].empty, (sy::MapCoord{26, 32}));
    sy::MapCoord onto = sy::MapCoord::Invalid();
    EXPECT_EQ(GrowOnce(&onto), "EW");
    EXPECT_EQ(onto, (sy::MapCoord{26, 32}));
}

}  // namespace
}  // namespace mapscreens_test
