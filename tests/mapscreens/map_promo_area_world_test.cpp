// The promotion slot of the shipped World scene: while the map is browsed it offers the tile shop (no
// special event runs before the remote configuration has synced), a tap on it opens the tile shop's
// state, and the slot goes while that window has the focus. The picture is kept as
// artefacts/mapscreens/map_promo_area.png.
#include <gtest/gtest.h>

#include "edit_mode_fixture.h"
#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/ui/core/canvas.h"
#include "presentation/map/promo/map_promo_area_screen.h"
#include "presentation/map/promo/ui_promo_button.h"
#include "support/offscreen_gl.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"

namespace mapscreens_test {
namespace {

class MapPromoAreaWorldTest : public EditModeSceneTest {
  protected:
    static sy::MapPromoAreaScreen* Screen() { return engine::FindObjectOfType<sy::MapPromoAreaScreen>(); }
};

using MapPromoAreaPictureTest =
    testing_support::OffscreenSceneTest<MapPromoAreaWorldTest, MapPromoAreaWorldTest::WIDTH,
                                        MapPromoAreaWorldTest::HEIGHT>;

TEST_F(MapPromoAreaPictureTest, TheSlotOffersTheTileShopWhileTheMapIsBrowsed) {
    OpenWorld();
    sy::MapPromoAreaScreen* screen = Screen();
    ASSERT_NE(screen, nullptr) << "the World scene places the promotion area";
    sy::UIPromoArea* area = screen->area();
    ASSERT_NE(area, nullptr);
    Step(2);
    EXPECT_EQ(area->shownType(), sy::UIPromoArea::ButtonTypes::BUY_TILES)
        << "no event runs before the remote configuration has synced";
    EXPECT_TRUE(screen->isShowing());
    sy::UIPromoButton* shop = area->GetButton(sy::UIPromoArea::ButtonTypes::BUY_TILES);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->gameObject().activeInHierarchy());
    EXPECT_FALSE(area->GetButton(sy::UIPromoArea::ButtonTypes::EVENT_RUNNING)->gameObject().activeSelf());
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "map_promo_area"));
    ASSERT_GT(out.width, 0);

    Tap(CentreOf(*shop));
    Step(4);
    const sy::SimpleState* tileShop = sy::SimpleStateRef("TileShop").state();
    ASSERT_NE(tileShop, nullptr);
    EXPECT_TRUE(tileShop->gameObject().activeSelf()) << "the tap opens the tile shop";
    EXPECT_FALSE(screen->isShowing()) << "the slot goes while the shop has the focus";
}

}  // namespace
}  // namespace mapscreens_test
