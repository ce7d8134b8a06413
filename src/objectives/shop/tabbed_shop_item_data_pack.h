#pragma once
// Shop item kinds that give what lives above the shop: a fixed pack of tiles for the tile bank, and a
// shipment train. They sit here, in the lowest of the shop's users that reaches both the tile bank and the
// shipment controller.
//
// Fields, besides those of every shop item: `_Pack`: "tilesToGive" (objects with "tile", a catalogue
// shape name, and "value", "Wood" … "Platinum"); `_Train`: "shipmentTrain" (the train's id).
#include <vector>

#include "economy/shop/tabbed_shop_item_data.h"
#include "shipments/shipment_save_records.h"
#include "tiles/player_tile_bank.h"

namespace sy {

class TabbedShopItemData_Pack : public economy::TabbedShopItemData {
  public:
    std::vector<TileValueDefinition> tilesToGive;

    const std::vector<TileValueDefinition>& GetTilesInPack() const { return tilesToGive; }
    /// The value most tiles have; on a tie the one that reached that count first; Wood for no tiles.
    TileValue GetMedianValue() const;

    std::int32_t unitsToReceivePerPurchase() const override { return 1; }
    bool HasStock() const override { return true; }
    bool CanGive() const override { return !tilesToGive.empty(); }
    /// Exactly the pack's tiles go to the tile bank, which writes the save.
    void DoPurchasedItem(engine::Transform* owner, RewardContainerRow* containers) override;
    void Read(const engine::FieldReader& r) override;
};

class TabbedShopItemData_Train : public economy::TabbedShopItemData {
  public:
    ShipmentTrainId shipmentTrain;

    std::int32_t unitsToReceivePerPurchase() const override { return 1; }
    /// The shipment controller runs and the train has not been bought.
    bool HasStock() const override;
    /// Checked before payment, so a train is never paid for twice.
    bool CanGive() const override { return HasStock(); }
    /// Unlocks the train and writes the save; a train bought already is logged and nothing is written.
    void DoPurchasedItem(engine::Transform* owner, RewardContainerRow* containers) override;
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
