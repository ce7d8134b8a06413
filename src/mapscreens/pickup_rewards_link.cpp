/*
 * Lets a round describe, value and hand out shop rewards that it knows only by a resource name.
 * JoinRound puts the one shared link into the round's context, and the queries then go through
 * Load, which logs a name that gives no reward item; the answer is then an empty text, no value or
 * false.
 */
#include "mapscreens/pickup_rewards_link.h"

#include <algorithm>

#include "economy/shop/reward_item.h"
#include "economy/shop/reward_item_currency.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "round/assembly/round_context.h"

namespace sy {

PickupRewardsLink& PickupRewardsLink::Instance() {
    // Lives until the program ends, so the pointer a round's context receives outlasts the round.
    static PickupRewardsLink link;
    return link;
}

void PickupRewardsLink::JoinRound(engine::GameObject& round) {
    RoundContext::On(round).SetPickupRewards(&Instance());
}

std::shared_ptr<economy::RewardItem> PickupRewardsLink::Load(const std::string& reward) {
    std::shared_ptr<economy::RewardItem> item = engine::Resources::Load<economy::RewardItem>(reward);
    if (!item) engine::Log::Error("A token's reward '{0}' is not a reward item; it gives nothing", reward);
    return item;
}

std::string PickupRewardsLink::GetRewardDescription(const std::string& reward) const {
    const std::shared_ptr<economy::RewardItem> item = Load(reward);
    return item ? item->GetRewardDescription() : std::string();
}

std::optional<CurrencyAmount> PickupRewardsLink::CurrencyValue(const std::string& reward) const {
    const std::shared_ptr<economy::RewardItem> item = Load(reward);
    // A failed load needs no test of its own: casting a null pointer gives null, and both branches
    // fall through to no value.
    if (const auto* fixed = dynamic_cast<const economy::RewardItem_Currency*>(item.get()))
        return fixed->amount.ToRound();
    if (const auto* scaled = dynamic_cast<const economy::RewardItem_CurrencyScaled*>(item.get()))
        return scaled->amount().ToRound();
    return std::nullopt;
}

bool PickupRewardsLink::GiveItemToPlayer(const std::string& reward, std::optional<float> windFill,
                                         RewardContainerRow* containers) {
    const std::shared_ptr<economy::RewardItem> item = Load(reward);
    if (!item) return false;
    // A fill of 1.3 is set as 1.0 and one of -0.2 as 0.0; without a fill, `currencyPercent` is
    // left as it is.
    if (auto* wind = dynamic_cast<economy::RewardItem_WindCurrency*>(item.get()); wind && windFill)
        wind->currencyPercent = std::clamp(*windFill, 0.0f, 1.0f);
    // Reward items place flying currency from a UI element; a token is in the world, so none flies.
    item->GiveItemToPlayer(nullptr, containers);
    return true;
}

}  // namespace sy
