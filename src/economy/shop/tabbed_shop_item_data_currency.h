#pragma once
// TabbedShopItemData_Currency: a shop item that gives currency, a base amount (its own, or a base item's
// scaled by the two items' prices) with a bonus, rounded to a step.
#include <memory>

#include "economy/currency/currency_amount.h"
#include "economy/shop/tabbed_shop_item_data.h"

namespace sy::economy {

class TabbedShopItemData_Currency : public TabbedShopItemData {
  public:
    enum class Rounding : std::int32_t { Floor = 0, Ceiling = 1, Round = 2 };

    CurrencyAmount baseCurrencyOnPurchased;
    std::shared_ptr<TabbedShopItemData_Currency> baseItem;
    float bonusAmountPercentage = 1.1f;  // a factor: 1.1 gives ten per cent more
    Rounding roundingType = Rounding::Floor;
    float roundToNearest = 10000.0f;

    /// The base amount, in the currency given.
    CurrencyAmount baseAmount() const;
    float priceMultipliedUnitsPurchased() const;
    std::int32_t unitsToReceivePerPurchase() const override;
    /// The bonus the rounded amount really gives, in per cent.
    std::int32_t adjustedBonusPercentage() const;
    std::string GetBonusLabel() const override;
    bool DoesIncludeCurrency(const Currency& c) const { return baseAmount().currency == c; }
    bool HasStock() const override { return true; }
    bool CanGive() const override { return unitsToReceivePerPurchase() > 0; }
    void DoPurchasedItem(engine::Transform* owner, RewardContainerRow* containers) override;
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy::economy
