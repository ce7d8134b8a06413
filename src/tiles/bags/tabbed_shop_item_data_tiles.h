#pragma once
// The tile shop's item kinds that give tiles: a pack that draws one tile from each of its bags (rigged
// first tiles honoured), and the deal of the day, sold once per local day, whose tiles are seeded by the
// date. They sit with the tile bags because the shop below the tiles cannot reach them.
//
// Fields, besides those of every shop item: `_Tiles`: "tilesPurchased" (TrackTileWeightings paths);
// `_TileDeal`: "tileSelector" (a TrackTileSpecial path).
#include <memory>
#include <vector>

#include "economy/shop/tabbed_shop_item_data.h"
#include "tiles/bags/track_tile_special.h"
#include "tiles/bags/track_tile_weightings.h"

namespace sy {

class TabbedShopItemData_Tiles : public economy::TabbedShopItemData {
  public:
    std::vector<std::shared_ptr<TrackTileWeightings>> tilesPurchased;
    /// What the last purchase gave.
    std::vector<TileValueDefinition> lastGiven;

    std::int32_t unitsToReceivePerPurchase() const override {
        return static_cast<std::int32_t>(tilesPurchased.size());
    }
    bool HasStock() const override { return true; }
    bool CanGive() const override { return !tilesPurchased.empty(); }
    /// One tile from each bag, all given to the tile bank in one call (which writes the save).
    void DoPurchasedItem(engine::Transform* owner, RewardContainerRow* containers) override;
    void Read(const engine::FieldReader& r) override;
};

class TabbedShopItemData_TileDeal : public economy::TabbedShopItemData {
  public:
    static constexpr const char* DAY_KEY = "DailyTileDeal ";

    std::shared_ptr<TrackTileSpecial> tileSelector;

    /// Deals bought today (local date of the game clock), under "DailyTileDeal yyyyMMdd".
    std::int32_t numPurchasedToday() const;
    void SetNumPurchasedToday(std::int32_t count);
    std::vector<TileValueDefinition> GetTodaysDailyDeal() const;
    /// Until the next local midnight.
    TimeSpan GetTimeRemaining() const;

    std::int32_t unitsToReceivePerPurchase() const override { return 1; }
    bool HasStock() const override { return numPurchasedToday() == 0; }
    bool CanGive() const override { return tileSelector && !GetTodaysDailyDeal().empty(); }
    /// Counts today's purchase first, then gives the day's tiles.
    void DoPurchasedItem(engine::Transform* owner, RewardContainerRow* containers) override;
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
