/*
 * Switches its button off when any purchase sequence begins and on again when one completes,
 * successful or not.
 */
#include "economy/purchase/disable_button_while_purchase_in_progress.h"

#include "economy/purchase/purchase_price.h"
#include "engine/ui/controls/button.h"

namespace sy::economy {

void DisableButtonWhilePurchaseInProgress::Awake() {
    // A button assigned beforehand is kept; otherwise the one on this object is looked up.
    if (!button.Get()) button = gameObject().GetComponent<engine::ui::Button>();
    subscriptions_ += PurchasePrice::OnBeganPurchasingSequence.Subscribe([this](const PurchasePrice&) {
        if (engine::ui::Button* b = button.Get()) b->SetInteractable(false);
    });
    subscriptions_ +=
        PurchasePrice::OnCompletedPurchaseSequence.Subscribe([this](const PurchasePrice&, bool) {
            if (engine::ui::Button* b = button.Get()) b->SetInteractable(true);
        });
}

}  // namespace sy::economy
