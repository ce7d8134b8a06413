#pragma once
// RewardItem: a data asset that gives the player something and describes it with a text and an icon. The
// same assets are handed out by shop items, reward boxes, objectives and pickups.
#include <string>

#include "engine/assets/data_asset.h"

namespace engine {
class Transform;
}

namespace sy {
class RewardContainerRow;
}

namespace sy::economy {

class RewardItem : public engine::DataAsset {
  public:
    /// Gives the reward; `owner` is where it is collected on screen (for flying currency), or none.
    /// `containers` is the row beside the XP bar that a container won joins (the caller's scene's row);
    /// none: a container goes straight into the save's queue.
    virtual void GiveItemToPlayer(engine::Transform* owner, RewardContainerRow* containers) = 0;
    virtual std::string GetRewardDescription() const = 0;
    virtual std::string GetRewardIcon() const { return icon; }
    /// Whether giving it now would give anything: a shop item is not sold when it would not.
    virtual bool CanGive() const { return true; }

    std::string rewardDescription;  // a localisation key
    std::string icon;

  protected:
    void ReadDescription(const engine::FieldReader& r);
};

}  // namespace sy::economy
