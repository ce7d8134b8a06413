#pragma once
// RewardItem_GachaBasic: one pull of a gacha, a weighted choice among reward bags, with rigged first pulls,
// bags forced the first time they become available, and a pity counter that forces a bag after enough
// pulls without it. What it remembers lives in the save (pull counts and pity counters by bag id, rigged
// pulls by gacha name, the draw's seed), and all of it is written before the reward is shown, so a run
// that stops while the reward shows cannot pull the same thing again.
#include <memory>
#include <utility>
#include <vector>

#include "core/containers/weighted_selector.h"
#include "economy/shop/i_gacha_bag.h"
#include "economy/shop/reward_item.h"

namespace sy {
struct RiggedBagPullData;
}

namespace sy::economy {

class RewardItem_GachaBasic : public RewardItem {
  public:
    using Bag = std::shared_ptr<IGachaBag>;
    struct PityForceSpawn {
        Bag bag;
        std::int32_t limit = 0;
    };

    WeightedSelector<Bag> bagChance;
    std::vector<Bag> firstXPulls;
    bool forceOrder = false;
    std::vector<PityForceSpawn> pitySpawnCount;

    void GiveItemToPlayer(engine::Transform* owner, RewardContainerRow* containers) override;
    std::string GetRewardDescription() const override;
    bool CanGive() const override { return bagChance.Any() || !firstXPulls.empty(); }

    /// Chooses the next bag (recording a rigged pull when it is one).
    Bag GetNextRewardBag();
    /// Updates the pity counters after `bag` was given.
    void RecordItemTakenFromBag(const IGachaBag& bag);
    std::int32_t numPullingsSinceLastBag(const IGachaBag& bag) const;
    std::int32_t GetPityLimitForBag(const IGachaBag& bag) const;
    Bag GetPityBag() const;
    Bag GetTutorialGachaThatHasntBeenPulled() const;
    bool HaveAllRiggedBagsBeenPulled(const RiggedBagPullData& pulls) const;
    /// The last bag chosen by a pull.
    const Bag& lastBag() const { return lastBag_; }

    void Read(const engine::FieldReader& r) override;

  private:
    Bag GetBagAndRecordRemoval(RiggedBagPullData& pulls);
    Bag lastBag_;
};

}  // namespace sy::economy
