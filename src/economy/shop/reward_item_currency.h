#pragma once
// Reward items that give currency: a fixed amount, an amount scaled to a shop item's price, and the wind
// pickup's amount scaled by how full its coin fill was. The coins fly in from where the reward was
// collected.
#include <memory>

#include "economy/currency/currency_amount.h"
#include "economy/shop/reward_item.h"

namespace sy::economy {

class TabbedShopItemData;

/// Gives the amount from the owner's place on screen (or without a start point).
void GiveCurrencyFrom(const CurrencyAmount& amount, engine::Transform* owner);

class RewardItem_Currency : public RewardItem {
  public:
    CurrencyAmount amount;

    void GiveItemToPlayer(engine::Transform* owner, RewardContainerRow*) override {
        GiveCurrencyFrom(amount, owner);
    }
    std::string GetRewardDescription() const override;
    bool CanGive() const override { return amount.value > 0; }
    void Read(const engine::FieldReader& r) override;
};

class RewardItem_CurrencyScaled : public RewardItem {
  public:
    float percentAmount = 0.25f;
    std::int32_t roundToNearest = 10;
    std::int32_t minimumAmount = 10;
    std::shared_ptr<TabbedShopItemData> targetPrice;

    /// A share of the target item's price at its current count, rounded down, at least the minimum.
    CurrencyAmount amount() const;
    void GiveItemToPlayer(engine::Transform* owner, RewardContainerRow*) override {
        GiveCurrencyFrom(amount(), owner);
    }
    std::string GetRewardDescription() const override;
    bool CanGive() const override { return targetPrice && amount().value > 0; }
    void Read(const engine::FieldReader& r) override;
};

class RewardItem_WindCurrency : public RewardItem {
  public:
    std::int32_t roundToNearest = 10;
    float minimumPercent = 0.0f;
    float maximumPercent = 1.0f;
    std::shared_ptr<TabbedShopItemData> targetPrice;
    /// How full the wind pickup's coin fill was (0 to 1), set just before giving.
    float currencyPercent = 0.0f;

    CurrencyAmount amount() const;
    void GiveItemToPlayer(engine::Transform* owner, RewardContainerRow*) override {
        GiveCurrencyFrom(amount(), owner);
    }
    std::string GetRewardDescription() const override;
    bool CanGive() const override { return targetPrice && amount().value > 0; }
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy::economy
