#pragma once
// LocationChainAchievement: unlocked when every neighbouring pair of its chain of locations is joined
// directly by the player's track. It tests itself each time the map's paths are rebuilt, which every
// committed map edit does.
// Authored ("type": "LocationChainAchievement", data/services/achievements): achievementId
// ({"iOS_id", "gpgs_id"}), title, incompleteDescription, completedDescription (localisation keys), icon,
// locationsToChain (resource paths of cities, in chain order).
#include <memory>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/event/event.h"
#include "services/social/zintu_achievement.h"

namespace sy {

class CityLocation;

class LocationChainAchievement : public ZintuAchievement, public engine::DataAsset {
  public:
    std::vector<std::shared_ptr<CityLocation>> locationsToChain;

    /// A chain location that is not a city fails the asset, naming the file and the field.
    void Read(const engine::FieldReader& r) override;

    void ListenToEvents() override;
    void UnlistenToEvents() override { subscription_ = {}; }
    bool CanUnlock() override;

  private:
    engine::Subscription subscription_;
};

}  // namespace sy
