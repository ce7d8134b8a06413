/*
 * Gives tile packs and shipment trains when they are bought. A pack passes its parsed tile list
 * straight to the tile bank. A train keeps its state in the shipment controller: HasStock reads
 * the controller's list, and a purchase unlocks the train there, copies the list into the active
 * save and then writes that save.
 */
#include "objectives/shop/tabbed_shop_item_data_pack.h"

#include <array>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"
#include "shipments/controller/shipment_controller.h"
#include "tiles/bags/tile_catalogue_field.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TabbedShopItemData_Pack);
SY_REGISTER_DATA_ASSET(TabbedShopItemData_Train);

void TabbedShopItemData_Pack::Read(const engine::FieldReader& r) {
    ReadItem(r);
    // Emptied first, so reading the asset again replaces the tiles instead of adding to them.
    tilesToGive.clear();
    for (const engine::FieldReader& t : r.Array("tilesToGive"))
        tilesToGive.push_back({ReadCatalogueShape(t, "tile"), ReadTileValue(t, "value", TileValue::Wood)});
    if (tilesToGive.empty()) r.Fail("tilesToGive", "a tile pack needs at least one tile");
}

// Returns the most frequent value, not a middle one. Iron, Wood, Wood, Iron gives Wood, because
// Wood is first to reach two.
TileValue TabbedShopItemData_Pack::GetMedianValue() const {
    std::array<int, 8> counts{};
    TileValue best = TileValue::Wood;
    int bestCount = 0;
    for (const TileValueDefinition& tile : tilesToGive) {
        const auto index = static_cast<std::size_t>(tile.value);
        // Guards the fixed array: a value outside 0 to 7 is left out of the count, and a negative
        // one turns into a huge index that is caught too.
        if (index >= counts.size()) continue;
        // Strictly more: the value that reached the highest count first keeps it on a tie.
        if (++counts[index] > bestCount) {
            bestCount = counts[index];
            best = tile.value;
        }
    }
    return best;
}

void TabbedShopItemData_Pack::DoPurchasedItem(engine::Transform*, RewardContainerRow*) {
    PlayerTileBank::GiveNewTilesToPlayer(tilesToGive);
}

void TabbedShopItemData_Train::Read(const engine::FieldReader& r) {
    ReadItem(r);
    shipmentTrain.id = r.Get<std::string>("shipmentTrain");
    if (shipmentTrain.id.empty()) r.Fail("shipmentTrain", "a train item needs the train's id");
}

bool TabbedShopItemData_Train::HasStock() const {
    ShipmentController* controller = ShipmentController::instance();
    if (!controller) return false;
    // Looked up without making a record: asking must not change the list.
    for (const auto& train : controller->Trains().trains)
        if (train && train->id == shipmentTrain) return !train->HasPurchased();
    // A train with no record in the list has not been bought yet, so it is in stock.
    return true;
}

void TabbedShopItemData_Train::DoPurchasedItem(engine::Transform*, RewardContainerRow*) {
    ShipmentController* controller = ShipmentController::instance();
    if (!controller || !controller->Trains().UnlockTrain(shipmentTrain.id)) {
        engine::Log::Error("Purchased an already purchased train");
        return;
    }
    PlayerDataStore* save = ActiveSave();
    if (!save) return;
    // The unlock above changed only the controller's list; it has to be stored in the save before
    // SaveImmediately writes it.
    controller->Trains().Store(save->GetShipmentTrains());
    PlayerProgression::instance()->SaveImmediately();
}

}  // namespace sy
