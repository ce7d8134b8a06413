/*
 * Works out how much currency a reward is worth, describes it in localised text and sends it to
 * the bank from a point on the screen. The fixed reward reads its amount from the asset, while the
 * scaled and wind rewards derive theirs from a shop item's price. Those two compute it anew for
 * each description, check and give, so the result follows the price at that moment. All three
 * share Describe and GiveCurrencyFrom.
 */
#include "economy/shop/reward_item_currency.h"

#include <fmt/format.h>

#include <algorithm>

#include "economy/shop/asset_field.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/app/screen.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/transform.h"
#include "ui/localisation/language/localisation.h"

namespace sy::economy {

SY_REGISTER_DATA_ASSET(RewardItem_Currency);
SY_REGISTER_DATA_ASSET(RewardItem_CurrencyScaled);
SY_REGISTER_DATA_ASSET(RewardItem_WindCurrency);

namespace {

// An empty key shows the bare number; otherwise the localised text is the format, so "Win {0}"
// with 250 gives "Win 250".
std::string Describe(const std::string& key, std::int32_t value) {
    const std::string text = key.empty() ? std::string("{0}") : Localisation::GetString(key);
    // The format comes from text loaded at run time and can't be checked by the compiler. A
    // malformed one is logged and the number shown alone.
    try {
        return fmt::format(fmt::runtime(text), value);
    } catch (const fmt::format_error&) {
        engine::Log::Error("Reward description '{0}' is not a format of one value", key);
        return std::to_string(value);
    }
}

// The integer division drops the remainder: 137 with step 10 gives 130. A step of 0 or less means
// no rounding, which also avoids dividing by zero.
std::int32_t RoundDownTo(std::int32_t x, std::int32_t step) {
    return step > 0 ? x / step * step : x;
}

}  // namespace

void GiveCurrencyFrom(const CurrencyAmount& amount, engine::Transform* owner) {
    if (!owner) {
        amount.AddToBank();
        return;
    }
    // The owner is a UI element on an overlay canvas: its place in canvas pixels over the screen's size.
    const engine::Vector3 p = owner->position();
    const engine::Vector2 screen(static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height()));
    // Turns pixels into a 0 to 1 share of the screen: x = 480 on a width of 1920 gives 0.25. A
    // screen without a size uses the centre instead of dividing by zero.
    const engine::Vector2 viewport = screen.x > 0 && screen.y > 0
                                         ? engine::Vector2(p.x / screen.x, p.y / screen.y)
                                         : engine::Vector2(0.5f, 0.5f);
    amount.AddToBank(viewport);
}

std::string RewardItem_Currency::GetRewardDescription() const {
    return Describe(rewardDescription, amount.value);
}

void RewardItem_Currency::Read(const engine::FieldReader& r) {
    ReadDescription(r);
    amount = CurrencyAmount::Read(r.Child("amount"));
    if (amount.value <= 0) r.Fail("amount", "a currency reward gives more than 0");
}

CurrencyAmount RewardItem_CurrencyScaled::amount() const {
    // No target means no price to scale, so a default amount comes back; CanGive checks the target
    // as well.
    if (!targetPrice) return {};
    const CurrencyAmount price = targetPrice->GetVirtualCurrencyPrice();
    const auto x = static_cast<std::int32_t>(percentAmount * static_cast<float>(price.value));
    // The minimum applies after the rounding. With the defaults, a price of 1370 gives 342, then
    // 340; a price of 30 gives 7, then 0, and is raised to 10.
    return {price.currency, std::max(RoundDownTo(x, roundToNearest), minimumAmount)};
}

std::string RewardItem_CurrencyScaled::GetRewardDescription() const {
    return Describe(rewardDescription, amount().value);
}

void RewardItem_CurrencyScaled::Read(const engine::FieldReader& r) {
    ReadDescription(r);
    r.Read("percentAmount", percentAmount);
    r.Read("roundToNearest", roundToNearest);
    r.Read("minimumAmount", minimumAmount);
    targetPrice = ReadAssetField<TabbedShopItemData>(r, "targetPrice");
}

CurrencyAmount RewardItem_WindCurrency::amount() const {
    if (!targetPrice) return {};
    const CurrencyAmount price = targetPrice->GetVirtualCurrencyPrice();
    const float t = std::clamp(currencyPercent, 0.0f, 1.0f);
    // The fill slides the share between the two limits: 0.25 and 0.75 with a half fill give 0.5,
    // so a price of 1250 gives 625, rounded down to 620.
    const float f = minimumPercent + (maximumPercent - minimumPercent) * t;
    const auto x = static_cast<std::int32_t>(f * static_cast<float>(price.value));
    // The rounding step doubles as the minimum, so an empty fill with a minimum share of 0 still
    // pays one step.
    return {price.currency, std::max(RoundDownTo(x, roundToNearest), roundToNearest)};
}

std::string RewardItem_WindCurrency::GetRewardDescription() const {
    return Describe(rewardDescription, amount().value);
}

// currencyPercent is not read here: it is run-time state that the pickup sets before the give.
void RewardItem_WindCurrency::Read(const engine::FieldReader& r) {
    ReadDescription(r);
    r.Read("roundToNearest", roundToNearest);
    r.Read("minimumPercent", minimumPercent);
    r.Read("maximumPercent", maximumPercent);
    targetPrice = ReadAssetField<TabbedShopItemData>(r, "targetPrice");
}

}  // namespace sy::economy
