/*
 * Turns a shop purchase into tiles for the player's tile bank. A pack uses its bags' ordinary
 * draw, which moves their saved progress on, while the deal works out the day's tiles from the
 * date each time it is asked. The deal's purchase count sits in the active save under a key made
 * from the day, so a new day reads zero without any reset.
 */
#include "tiles/bags/tabbed_shop_item_data_tiles.h"

#include "core/time/date_utils.h"
#include "core/time/zintu_time.h"
#include "economy/shop/asset_field.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/time/seconds_per_day.h"
#include "playerdata/save/active_save.h"
#include "tiles/player_tile_bank.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TabbedShopItemData_Tiles);
SY_REGISTER_DATA_ASSET(TabbedShopItemData_TileDeal);

void TabbedShopItemData_Tiles::Read(const engine::FieldReader& r) {
    ReadItem(r);
    tilesPurchased.clear();
    for (const std::string& path : r.Get<std::vector<std::string>>("tilesPurchased", {})) {
        auto bag = engine::Resources::Load<TrackTileWeightings>(path);
        if (!bag) r.Fail("tilesPurchased", "no tile bag \"" + path + "\"");
        tilesPurchased.push_back(std::move(bag));
    }
    if (tilesPurchased.empty()) r.Fail("tilesPurchased", "a tile pack needs at least one bag");
}

void TabbedShopItemData_Tiles::DoPurchasedItem(engine::Transform*, RewardContainerRow*) {
    lastGiven.clear();
    // A bag that yields no tile adds nothing, so lastGiven can be shorter than tilesPurchased.
    for (const auto& bag : tilesPurchased)
        if (TileValueDefinition tile = bag->GetRandomTile(true); tile.tile) lastGiven.push_back(tile);
    PlayerTileBank::GiveNewTilesToPlayer(lastGiven);
}

void TabbedShopItemData_TileDeal::Read(const engine::FieldReader& r) {
    ReadItem(r);
    tileSelector = economy::ReadAssetField<TrackTileSpecial>(r, "tileSelector");
}

namespace {

std::string TodayKey() {
    return TabbedShopItemData_TileDeal::DAY_KEY + std::to_string(DateUtils::GetYYYYMMDD(ZintuTime::Now()));
}

}  // namespace

std::int32_t TabbedShopItemData_TileDeal::numPurchasedToday() const {
    const PlayerDataStore* save = ActiveSave();
    // Without an active save the count reads 0, and the setter below writes nothing.
    return save ? save->GetInt(TodayKey(), 0) : 0;
}

void TabbedShopItemData_TileDeal::SetNumPurchasedToday(std::int32_t count) {
    if (PlayerDataStore* save = ActiveSave()) save->SetInt(TodayKey(), count);
}

std::vector<TileValueDefinition> TabbedShopItemData_TileDeal::GetTodaysDailyDeal() const {
    return tileSelector ? tileSelector->RandomlySelectTiles(ZintuTime::Now())
                        : std::vector<TileValueDefinition>{};
}

TimeSpan TabbedShopItemData_TileDeal::GetTimeRemaining() const {
    const DateTime now = ZintuTime::Now();
    // Date() drops the time of day: at 22:30 this leaves 1 h 30 min, and at midnight exactly a
    // full day.
    return (now.Date() + std::chrono::seconds(engine::SECONDS_PER_DAY)) - now;
}

void TabbedShopItemData_TileDeal::DoPurchasedItem(engine::Transform*, RewardContainerRow*) {
    SetNumPurchasedToday(numPurchasedToday() + 1);
    // Drawn again rather than remembered: the same date gives the same seed, so the player gets
    // the tiles the deal showed.
    PlayerTileBank::GiveNewTilesToPlayer(GetTodaysDailyDeal());
}

}  // namespace sy
