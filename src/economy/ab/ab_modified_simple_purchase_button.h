#pragma once
// ABModifiedSimplePurchaseButton: for players of its A/B group, changes a purchase button once, when its
// object is made: the button sells `modifiedItemOffering` when one is set, and a press runs this
// component's HandleButtonClick instead of the purchase. ABPurchaseItemFromTileShop is the variant whose
// press opens the tile shop at the button's item.
#include <functional>
#include <memory>

#include "engine/object/ref.h"
#include "playerdata/ab/ab_testing_controller.h"

namespace sy::economy {

class SimplePurchaseButton;
class TabbedShopItemData;

class ABModifiedSimplePurchaseButton : public ABModifiedObject {
  public:
    engine::Ref<SimplePurchaseButton> modifiedPurchaseButton;
    std::shared_ptr<TabbedShopItemData> modifiedItemOffering;  // optional

  protected:
    void ModifyObject(bool groupIsEnabled) override;
    /// What a press on the modified button does.
    virtual void HandleButtonClick() = 0;
};

class ABPurchaseItemFromTileShop : public ABModifiedSimplePurchaseButton {
  public:
    /// Opens the tile shop at an item (the screen that builds the button hands it in).
    std::function<void(const std::shared_ptr<TabbedShopItemData>&)> openTileShopToItem;

  protected:
    void HandleButtonClick() override;
};

}  // namespace sy::economy
