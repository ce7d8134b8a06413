#pragma once
// LocationChainAchievement: unlocked when every neighbouring pair of its chain of locations is joined
// directly by the player's track. It tests itself each time the map's paths are rebuilt, which every
// committed map edit does.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "services/social/zintu_achievement.h"

namespace sy {

class CityLocation;

class LocationChainAchievement : public ZintuAchievement {
  public:
    std::vector<std::shared_ptr<CityLocation>> locationsToChain;

    void ListenToEvents() override;
    void UnlistenToEvents() override { subscription_ = {}; }
    bool CanUnlock() override;

  private:
    engine::Subscription subscription_;
};

}  // namespace sy
