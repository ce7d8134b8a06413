#pragma once
// Shop item kinds that give a reward item, currency, or a pack of reward containers.
#include <memory>
#include <vector>

#include "economy/shop/reward_box_data.h"
#include "economy/shop/reward_item.h"
#include "economy/shop/tabbed_shop_item_data.h"

namespace sy::economy {

/// Gives one reward item (a container, a gacha pull, currency...).
class TabbedShopItemData_Item : public TabbedShopItemData {
  public:
    std::shared_ptr<RewardItem> item;

    std::int32_t unitsToReceivePerPurchase() const override { return 1; }
    bool HasStock() const override { return true; }
    bool CanGive() const override { return item && item->CanGive(); }
    void DoPurchasedItem(engine::Transform* owner, RewardContainerRow* containers) override {
        if (item) item->GiveItemToPlayer(owner, containers);
    }
    void Read(const engine::FieldReader& r) override;
};

/// Gives one container per listed reward box.
class TabbedShopItemData_Containers : public TabbedShopItemData {
  public:
    std::vector<std::shared_ptr<RewardBoxData>> rewardBoxes;

    const std::vector<std::shared_ptr<RewardBoxData>>& GetRewardBoxes() const { return rewardBoxes; }
    std::int32_t unitsToReceivePerPurchase() const override { return 1; }
    bool HasStock() const override { return true; }
    bool CanGive() const override;
    void DoPurchasedItem(engine::Transform* owner, RewardContainerRow* containers) override;
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy::economy
