// The named events of the shop, the tile drawer, the tab views, the bridges and the collision sparks.
#include "economy/currency/currency.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "economy/shop/tabbed_shop_item_data_currency.h"
#include "objectives/shop/tabbed_shop_item_data_pack.h"
#include "presentation/events/game_event_binding.h"
#include "presentation/events/game_event_sources.h"
#include "shipments/controller/shipment_controller.h"
#include "tiles/bags/tabbed_shop_item_data_tiles.h"
#include "tiles/bags/track_tile_weightings.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "trains/feedback/emit_particles_on_train_collision.h"
#include "ui/tabs/custom_tab_view.h"

namespace sy {

using E = NotifyOnEvent::EventName;

namespace {

using Item = economy::TabbedShopItemData;

/// Calls back for a purchased item that passes `test`.
void OnPurchase(GameEventBinding& binding, const std::function<void()>& call,
                std::function<bool(Item&)> test) {
    // The test runs at each purchase, not when the listener is bound, so it sees the state of the
    // game at that moment. It is moved into the handler, which then owns it for as long as the
    // subscription lasts.
    binding.On(Item::OnPurchasedItem, [call, test = std::move(test)](Item& item) {
        if (test(item)) call();
    });
}

// The pointer form of dynamic_cast gives null for an item of another kind, which simply fails the
// test. One matching bag is enough and null bags are skipped, so a pack with a Wood bag and an
// Iron bag satisfies both of those names.
bool HasTilesOf(Item& item, TileValue value) {
    const auto* tiles = dynamic_cast<const TabbedShopItemData_Tiles*>(&item);
    if (!tiles) return false;
    for (const auto& bag : tiles->tilesPurchased)
        if (bag && bag->valueOfTiles == value) return true;
    return false;
}

// The number of owned trains is read while the purchase event is being raised. The match therefore
// depends on the new train being counted by then: for owned equal to 1, the controller must
// already report one train. Without a controller the test fails.
bool IsTrainWithOwned(Item& item, int owned) {
    if (!dynamic_cast<const TabbedShopItemData_Train*>(&item)) return false;
    ShipmentController* controller = ShipmentController::instance();
    return controller && controller->Trains().GetNumOwnedTrains() == owned;
}

// Asks whether the item includes the currency, not whether it is the only one, so an item that
// includes both coins and tokens passes for both names.
bool GivesCurrency(Item& item, const economy::Currency& currency) {
    const auto* c = dynamic_cast<const economy::TabbedShopItemData_Currency*>(&item);
    return c && c->DoesIncludeCurrency(currency);
}

}  // namespace

bool GameEventSources::BindShop(E name, GameEventBinding& binding, const std::function<void()>& call) {
    switch (name) {
        case E::OnTilePlaced:
            // The callback is handed over directly, without a wrapper, because this event passes
            // no arguments. The bridge and spark events do pass one, so they need a lambda that
            // drops it.
            binding.On(TrackTileDrawer::OnTilePlaced, call);
            return true;
        case E::OnPanelSwiped:
            binding.On(CustomTabView::StaticOnPanelMoved(), call);
            return true;
        case E::CloseCollisionSparks:
            binding.On(binding.RoundTrains().parts.OnBeginSparks,
                       [call](EmitParticlesOnTrainCollision&) { call(); });
            return true;
        case E::OnPlacedBridge:
            // The three bridge names follow separate events of a ghost bridge: ready to commit,
            // asking to commit, and committed. OnPlacedBridge therefore does not mean that the
            // bridge has been built; OnBuiltBridge does.
            binding.On(TileBridgeController::OnGhostBridgeReadyToCommit, [call](TileBridge&) { call(); });
            return true;
        case E::OnPreBuildBridge:
            binding.On(TileBridgeController::OnGhostBridgeAskToCommit, [call](TileBridge&) { call(); });
            return true;
        case E::OnBuiltBridge:
            binding.On(TileBridgeController::OnGhostBridgeCommitted, [call](TileBridge&) { call(); });
            return true;
        case E::OnPurchasedTiles:
            // Only the kind of item is tested, so tiles of any value pass, and one purchase can
            // call listeners of this name and of a name for a single value.
            OnPurchase(binding, call,
                       [](Item& i) { return dynamic_cast<const TabbedShopItemData_Tiles*>(&i) != nullptr; });
            return true;
        case E::OnPurchasedWoodTiles:
            OnPurchase(binding, call, [](Item& i) { return HasTilesOf(i, TileValue::Wood); });
            return true;
        case E::OnPurchasedIronTiles:
            OnPurchase(binding, call, [](Item& i) { return HasTilesOf(i, TileValue::Iron); });
            return true;
        case E::OnPurchasedAlloyTiles:
            OnPurchase(binding, call, [](Item& i) { return HasTilesOf(i, TileValue::Alloy); });
            return true;
        case E::OnPurchasedPlatinumTiles:
            OnPurchase(binding, call, [](Item& i) { return HasTilesOf(i, TileValue::Platinum); });
            return true;
        case E::OnPurchasedTrain:
            OnPurchase(binding, call,
                       [](Item& i) { return dynamic_cast<const TabbedShopItemData_Train*>(&i) != nullptr; });
            return true;
        case E::OnPurchasedTrain1:
        case E::OnPurchasedTrain2:
        case E::OnPurchasedTrain3:
        case E::OnPurchasedTrain4: {
            // The wanted count is the distance from OnPurchasedTrain, so the four numbered names
            // must directly follow it in order. OnPurchasedTrain2, two places after it, then gives
            // 2 and waits for the purchase that leaves two trains owned.
            const int owned = static_cast<int>(name) - static_cast<int>(E::OnPurchasedTrain);
            OnPurchase(binding, call, [owned](Item& i) { return IsTrainWithOwned(i, owned); });
            return true;
        }
        case E::OnPurchasedCoins:
            OnPurchase(binding, call, [](Item& i) { return GivesCurrency(i, economy::Currency::Coins()); });
            return true;
        case E::OnPurchasedTokens:
            OnPurchase(binding, call, [](Item& i) { return GivesCurrency(i, economy::Currency::Tokens()); });
            return true;
        default:
            return false;
    }
}

}  // namespace sy
