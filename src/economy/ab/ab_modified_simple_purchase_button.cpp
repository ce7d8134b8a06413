#include "economy/ab/ab_modified_simple_purchase_button.h"

#include "economy/purchase/simple_purchase_button.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"

namespace sy::economy {

void ABModifiedSimplePurchaseButton::ModifyObject(bool groupIsEnabled) {
    SimplePurchaseButton* button = modifiedPurchaseButton.Get();
    if (!groupIsEnabled || !button) return;
    if (modifiedItemOffering) button->itemToBuy = modifiedItemOffering;
    // Held by handle: a press after this component is gone falls back to nothing rather than to a freed one.
    button->RedirectButtonClick = [self = engine::Ref<ABModifiedSimplePurchaseButton>(this)] {
        if (ABModifiedSimplePurchaseButton* variant = self.Get()) variant->HandleButtonClick();
    };
}

void ABPurchaseItemFromTileShop::HandleButtonClick() {
    SimplePurchaseButton* button = modifiedPurchaseButton.Get();
    if (!button || !button->itemToBuy) return;
    if (!openTileShopToItem) {
        engine::Log::Error("{0}: the tile shop button has no tile shop to open", gameObject().name);
        return;
    }
    openTileShopToItem(button->itemToBuy);
}

}  // namespace sy::economy
