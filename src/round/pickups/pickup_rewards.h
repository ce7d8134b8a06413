#pragma once
// PickupRewards: the reward items tokens give, as the round reaches them. The items are the economy's
// data assets (named by resource path) and the economy sits above the round, so a higher module puts
// this link on the round's context; without it a reward token gives nothing and the log says so.
#include <optional>
#include <string>

#include "round/cargo/cargo_currency.h"
#include "round/cargo/reward_container_row.h"

namespace sy {

class PickupRewards {
  public:
    virtual ~PickupRewards() = default;
    /// The reward's description (its floating text); empty when the reward cannot be loaded.
    virtual std::string GetRewardDescription(const std::string& reward) const = 0;
    /// What the reward is worth in currency for the round's statistics (a fixed or a price-scaled
    /// amount of currency); none for other rewards.
    virtual std::optional<CurrencyAmount> CurrencyValue(const std::string& reward) const = 0;
    /// Gives the reward to the player. `windFill` (0 to 1), when set, is how full a wind token's coin fill
    /// was; a wind-currency reward gives that share. A container joins `containers` (the round's row), or
    /// the save's queue without one. False when the reward cannot be loaded.
    virtual bool GiveItemToPlayer(const std::string& reward, std::optional<float> windFill,
                                  RewardContainerRow* containers) = 0;
};

}  // namespace sy
