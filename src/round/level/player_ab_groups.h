#pragma once
// PlayerABGroups: the player's A/B groups as the A/B controller keeps them (the active save's group, the
// groups that are live), for the levels whose tutorials change with a group. Without a controller no group
// is enabled.
#include "round/assembly/round_services.h"

namespace sy {

class PlayerABGroups final : public RoundABTesting {
  public:
    bool IsGroupEnabled(int group, bool enableWhenInHigherGroup) const override;
};

}  // namespace sy
