/*
 * Works out how much currency a purchase gives, labels the bonus and pays it out. The base amount
 * is scaled by price, multiplied by the bonus factor and rounded to a step; the label is then
 * computed back from that rounded result. Scaled amounts read the purchase count in the save, so
 * they can differ from one purchase to the next.
 */
#include "economy/shop/tabbed_shop_item_data_currency.h"

#include <fmt/format.h>

#include <cmath>

#include "economy/shop/asset_field.h"
#include "economy/shop/reward_item_currency.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "ui/localisation/language/localisation.h"

namespace sy::economy {

SY_REGISTER_DATA_ASSET(TabbedShopItemData_Currency);

CurrencyAmount TabbedShopItemData_Currency::baseAmount() const {
    // Takes the base item's own field, not its baseAmount(), so a base item of the base item is
    // not followed.
    return baseItem ? baseItem->baseCurrencyOnPurchased : baseCurrencyOnPurchased;
}

float TabbedShopItemData_Currency::priceMultipliedUnitsPurchased() const {
    const float base = static_cast<float>(baseAmount().value);
    if (!baseItem) return base;
    // Both costs at this item's own count. A base item that costs nothing (an advert or free price) gives
    // no ratio: the base amount is taken as it is.
    const std::int32_t n = numPurchased();
    const double baseCost = baseItem->purchasePrice.GetCostOfPurchase(n);
    if (baseCost <= 0.0) return base;
    // If the base item gives 1000 for a cost of 100 and this one costs 500, the ratio is 5 and the
    // result 5000, before any bonus.
    return base * static_cast<float>(purchasePrice.GetCostOfPurchase(n) / baseCost);
}

std::int32_t TabbedShopItemData_Currency::unitsToReceivePerPurchase() const {
    // A step of zero or less becomes 1, which rounds to whole units and avoids dividing by zero.
    const float step = roundToNearest > 0.0f ? roundToNearest : 1.0f;
    // A base of 47000 with factor 1.1 and step 10000 gives about 5.17 steps: Floor and Round give
    // 50000, Ceiling 60000. Under the default rounding mode, Round takes an exact half to the even
    // step.
    const float q = priceMultipliedUnitsPurchased() * bonusAmountPercentage / step;
    float rounded = std::floor(q);
    if (roundingType == Rounding::Ceiling) rounded = std::ceil(q);
    if (roundingType == Rounding::Round) rounded = std::nearbyint(q);
    const double units = static_cast<double>(rounded) * static_cast<double>(step);
    // Clamped in double, which holds the largest 32-bit value exactly where float does not;
    // converting a value out of range to an integer would be undefined.
    return static_cast<std::int32_t>(std::clamp(units, 0.0, 2147483647.0));
}

std::int32_t TabbedShopItemData_Currency::adjustedBonusPercentage() const {
    const float base = priceMultipliedUnitsPurchased();
    // A zero base has no percentage, and the division below needs it to be nonzero.
    if (base == 0.0f) return 0;
    // For 47000 rounded to 50000 this is about 6.38, shown as 6 although the factor promises 10.
    const float bonus = (static_cast<float>(unitsToReceivePerPurchase()) - base) / base * 100.0f;
    return static_cast<std::int32_t>(std::nearbyint(bonus));
}

std::string TabbedShopItemData_Currency::GetBonusLabel() const {
    const std::string text = bonusLabel.empty() ? std::string("{0}") : Localisation::GetString(bonusLabel);
    try {
        // A second argument is passed so that a text naming {1} also formats instead of throwing.
        return fmt::format(fmt::runtime(text), std::to_string(adjustedBonusPercentage()) + "%", "");
    } catch (const fmt::format_error&) {
        engine::Log::Error("{0}: bonus label '{1}' is not a format", name, bonusLabel);
        return text;
    }
}

void TabbedShopItemData_Currency::DoPurchasedItem(engine::Transform* owner, RewardContainerRow*) {
    const CurrencyAmount given(baseAmount().currency, unitsToReceivePerPurchase());
    // Without an owner there is no place to give the currency from, so it goes straight to the
    // bank.
    if (owner) {
        GiveCurrencyFrom(given, owner);
    } else {
        given.AddToBank(engine::Vector2(0.5f, 0.5f));
    }
}

void TabbedShopItemData_Currency::Read(const engine::FieldReader& r) {
    ReadItem(r);
    if (r.Has("baseCurrencyOnPurchased"))
        baseCurrencyOnPurchased = CurrencyAmount::Read(r.Child("baseCurrencyOnPurchased"));
    baseItem = ReadOptionalAssetField<TabbedShopItemData_Currency>(r, "baseItem");
    r.Read("bonusAmountPercentage", bonusAmountPercentage);
    const int rounding = r.Get<int>("roundingType", 0);
    // A number outside the enum falls back to Floor, where a bad time unit is reported as a
    // failure.
    roundingType = rounding >= 0 && rounding <= 2 ? static_cast<Rounding>(rounding) : Rounding::Floor;
    r.Read("roundToNearest", roundToNearest);
}

}  // namespace sy::economy
