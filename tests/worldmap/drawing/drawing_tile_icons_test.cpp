// The flat icons of tile shapes: one per connection (either way round), added together for a shape, and
// the menu component that lays one image per connection over the others.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "support/engine_fixture.h"
#include "worldmap/drawing/tiles/tile_connection_icons.h"
#include "worldmap/drawing/tiles/tile_ui.h"

namespace {

using sy::CompassDirection;
using sy::SquareGridConnection;
using sy::TileConnectionIcons;
using D = CompassDirection;

constexpr int N = TileConnectionIcons::ICON_SIZE;

TEST(TileIconsTest, EveryConnectionHasAnIconWhicheverWayRound) {
    const TileConnectionIcons& icons = TileConnectionIcons::Instance();
    EXPECT_EQ(icons.icons.size(), 6u);
    EXPECT_EQ(icons.GetSprite({D::NORTH, D::EAST}), icons.GetSprite({D::EAST, D::NORTH}));
    EXPECT_NE(icons.GetSprite({D::NORTH, D::EAST}), icons.GetSprite({D::NORTH, D::SOUTH}));
    EXPECT_EQ(icons.GetSprite({D::NORTH, D::NORTH}), nullptr);
}

TEST(TileIconsTest, AShapesIconIsItsConnectionsAddedTogether) {
    const TileConnectionIcons& icons = TileConnectionIcons::Instance();
    EXPECT_EQ(icons.GetCombinedIcon({}), nullptr);
    EXPECT_EQ(icons.GetCombinedIcon({{D::WEST, D::WEST}}), nullptr);
    const auto cross = icons.GetCombinedIcon({{D::NORTH, D::SOUTH}, {D::EAST, D::WEST}});
    ASSERT_NE(cross, nullptr);
    ASSERT_EQ(cross->width(), N);
    // The band reaches the middle of every side; the corners stay clear.
    for (auto [x, y] : {std::pair{N / 2, N - 1}, {N - 1, N / 2}, {N / 2, 0}, {0, N / 2}})
        EXPECT_GT(cross->GetPixel(x, y).a, 200) << x << "," << y;
    EXPECT_EQ(cross->GetPixel(2, 2).a, 0);
    // A curve from north to east passes near the north-east corner, not through the centre.
    const auto curve = icons.GetCombinedIcon({{D::NORTH, D::EAST}}, {255, 255, 255, 0});
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->GetPixel(N / 2, N / 2).a, 0);
    EXPECT_GT(curve->GetPixel(41, 41).a, 200);  // half way round, radius N/2 about the corner
    EXPECT_EQ(curve->GetPixel(N - 3, N - 3).a, 0);
}

class TileUITest : public testing_support::EngineTest {};

TEST_F(TileUITest, ImagesAreMadeForTheExtraConnectionsAndReusedWhenTheCountHolds) {
    engine::GameObject& panel = engine::GameObject::Create("Panel");
    engine::ui::RectTransform::Of(panel);
    engine::GameObject& main = engine::GameObject::Create("Main", &panel.transform());
    engine::ui::RectTransform::Of(main).SetSizeDelta({80.0f, 80.0f});
    auto& image = main.AddComponent<engine::ui::Image>();
    auto& ui = panel.AddComponent<sy::TileUI>();
    ui.mainImage = image;
    ui.defaultEmpty = std::make_shared<engine::Sprite>();

    ui.ShowConnections({{D::NORTH, D::SOUTH}, {D::EAST, D::WEST}, {D::NORTH, D::EAST}});
    ASSERT_EQ(ui.GetCreated().size(), 2u);
    const auto first = ui.GetCreated();
    EXPECT_EQ(image.sprite(), TileConnectionIcons::Instance().GetSprite({D::NORTH, D::SOUTH}));
    EXPECT_EQ(ui.GetCreated()[1].Get()->sprite(),
              TileConnectionIcons::Instance().GetSprite({D::NORTH, D::EAST}));

    ui.ShowConnections({{D::SOUTH, D::WEST}, {D::WEST, D::NORTH}, {D::EAST, D::SOUTH}});
    EXPECT_EQ(ui.GetCreated()[0].id(), first[0].id());  // reused
    EXPECT_EQ(ui.GetCreated()[1].id(), first[1].id());

    ui.ShowConnections({{D::NORTH, D::SOUTH}, {D::EAST, D::WEST}});
    ASSERT_EQ(ui.GetCreated().size(), 1u);
    EXPECT_NE(ui.GetCreated()[0].id(), first[0].id());  // made again

    ui.ShowConnections({});
    EXPECT_TRUE(ui.GetCreated().empty());
    EXPECT_EQ(image.sprite(), ui.defaultEmpty);
}

}  // namespace
