/*
 * Draws a tile pack as a centred row of coloured plates with rails on top. Draw checks the item's
 * real type, works out where the row starts, then builds for each tile a plate and a rails child
 * whose shape TileUI makes from the tile's connections. It adds new objects on each call and
 * removes none, so the area should be empty beforehand.
 */
#include "objectives/shop/tile_pack_picture.h"

#include <string>

#include "engine/object/game_object.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "objectives/shop/tabbed_shop_item_data_pack.h"
#include "tiles/track_tile_definition.h"
#include "ui/layout/ui_node.h"
#include "worldmap/drawing/tiles/tile_ui.h"

namespace sy {

namespace {

engine::Color PlateColour(TileValue value) {
    switch (value) {
        case TileValue::Wood:
            return {0.70f, 0.52f, 0.34f, 1.0f};
        case TileValue::Iron:
            return {0.56f, 0.60f, 0.66f, 1.0f};
        case TileValue::Alloy:
            return {0.80f, 0.62f, 0.30f, 1.0f};
        case TileValue::Platinum:
            return {0.86f, 0.88f, 0.92f, 1.0f};
    }
    // Reached only by a number outside the named values, which gets the Wood colour.
    return {0.70f, 0.52f, 0.34f, 1.0f};
}

}  // namespace

bool TilePackPicture::Draw(engine::ui::RectTransform& area, const economy::TabbedShopItemData& item) {
    const auto* pack = dynamic_cast<const TabbedShopItemData_Pack*>(&item);
    // False tells the caller that nothing was added for this item.
    if (!pack) return false;
    const auto& tiles = pack->GetTilesInPack();
    const float step = PLATE_SIZE + PLATE_GAP;
    // Centre of the leftmost plate. The step is 68, so three tiles sit at -68, 0 and 68, and two
    // at -34 and 34. The empty case is split off because size() - 1 is unsigned and would wrap.
    const float first = -0.5f * step * static_cast<float>(tiles.empty() ? 0 : tiles.size() - 1);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const TileValueDefinition& tile = tiles[i];
        const std::string name = "Tile" + std::to_string(i);
        engine::ui::RectTransform& plate =
            UiNode(area.transform(), name.c_str(), {0.5f, 0.5f}, {first + step * static_cast<float>(i), 0.0f},
                   {PLATE_SIZE, PLATE_SIZE});
        auto& image = plate.gameObject().AddComponent<engine::ui::Image>();
        image.SetSprite(engine::ui::UiSprites::Get("button"));
        image.SetType(engine::ui::Image::Type::Sliced);
        image.SetColor(PlateColour(tile.value));
        image.raycastTarget = false;
        engine::ui::RectTransform& rails =
            UiNode(plate.transform(), "Rails", {0.5f, 0.5f}, {0.0f, 0.0f}, {PLATE_SIZE, PLATE_SIZE});
        auto& railImage = rails.gameObject().AddComponent<engine::ui::Image>();
        railImage.SetColor({0.20f, 0.20f, 0.24f, 1.0f});
        railImage.raycastTarget = false;
        auto& shape = rails.gameObject().AddComponent<TileUI>();
        // TileUI gets its image before ShowConnections is called on it.
        shape.mainImage = railImage;
        // An entry without a tile definition keeps its plate but is given no connections.
        if (tile.tile) shape.ShowConnections(tile.tile->GetConnections());
    }
    return true;
}

}  // namespace sy
