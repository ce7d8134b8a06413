/*
 * Answers whether the tile shop may close: an unset hook counts as idle, and canExit is not asked.
 */
#include "economy/screens/shop/shop_state_window.h"

#include "economy/purchase/purchase_price.h"

namespace sy::economy {

bool MenuTileShopStatePanel::CanExitShop() const {
    if (PurchasePrice::IsProcessingPurchases()) return false;
    if (displayingPurchasedTiles && displayingPurchasedTiles()) return false;
    return !(containersQueued && containersQueued());
}

}  // namespace sy::economy
