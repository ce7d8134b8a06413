#pragma once
// TilePackPicture: a tile pack's tiles drawn on a shop page, one plate per tile in the order the pack gives
// them, each plate in its value's colour with the tile's own rails (straights, curves, crossings) laid
// over it as they will lie on the map. The map's assembly hands it to the shops.
namespace engine::ui {
class RectTransform;
}

namespace sy {

namespace economy {
class TabbedShopItemData;
}

class TilePackPicture {
  public:
    static constexpr float PLATE_SIZE = 56.0f;
    static constexpr float PLATE_GAP = 12.0f;

    /// Fills `area` (centred in it) when `item` is a tile pack; false, drawing nothing, otherwise.
    static bool Draw(engine::ui::RectTransform& area, const economy::TabbedShopItemData& item);
};

}  // namespace sy
