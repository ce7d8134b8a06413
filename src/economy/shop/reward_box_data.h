#pragma once
// RewardBoxData: a reward item that gives one reward container, drawn by weight among box templates, with
// the cargo kind it carries. The container joins the save's queue of containers waiting to be opened
// through the row the caller hands (which shows it), or straight when none is handed.
#include <string>

#include "core/containers/weighted_selector.h"
#include "economy/shop/reward_item.h"
#include "engine/event/event.h"
#include "playerdata/records/other_save_records.h"

namespace sy::economy {

class RewardBoxData : public RewardItem {
  public:
    /// A container joined the save's queue; `owner` is where it was won, or none.
    static inline engine::Event<const RewardBoxID&, engine::Transform*> OnRewardBoxQueued;

    WeightedSelector<std::string> boxChances;  // box template names
    Cargo cargoTypeForRewardQueue;

    /// A new identity drawn from the box chances.
    RewardBoxID GetRewardID() const;
    void GiveItemToPlayer(engine::Transform* owner, RewardContainerRow* containers) override;
    std::string GetRewardDescription() const override;
    bool CanGive() const override { return boxChances.Any(); }
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy::economy
