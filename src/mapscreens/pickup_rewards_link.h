#pragma once
// PickupRewardsLink: gives the round's reward tokens their reward items. The round names a reward by its
// resource path; this side loads it as the economy's RewardItem, describes it, prices it for the round's
// statistics and gives it. Every assembled round gets the one link on its context.
#include <memory>
#include <optional>
#include <string>

#include "round/pickups/pickup_rewards.h"

namespace engine {
class GameObject;
}

namespace sy {

namespace economy {
class RewardItem;
}

class PickupRewardsLink : public PickupRewards {
  public:
    /// The one link; it lives as long as the process.
    static PickupRewardsLink& Instance();
    /// Puts the link on the context of the round `round` is the root of (a part of the round's assembly).
    static void JoinRound(engine::GameObject& round);

    std::string GetRewardDescription(const std::string& reward) const override;
    std::optional<CurrencyAmount> CurrencyValue(const std::string& reward) const override;
    bool GiveItemToPlayer(const std::string& reward, std::optional<float> windFill,
                          RewardContainerRow* containers) override;

  private:
    /// The reward item at `reward`, or null (logged).
    static std::shared_ptr<economy::RewardItem> Load(const std::string& reward);
};

}  // namespace sy
