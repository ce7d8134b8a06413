#pragma once
// CityStarMedals: the star medals' view of a city: its levels' progress in the player's save, its star-level
// rewards (given through the reward assets the city names; a container joins the round's row beside its XP
// bar) and its choice of level.
#include <memory>
#include <vector>

#include "engine/object/ref.h"
#include "roundscreens/scorescreen/star_medal_city.h"

namespace sy {

class CityLocation;
class PlayerProgression;
class RoundContext;

class CityStarMedals final : public StarMedalCity {
  public:
    /// `levelNames`: the localised names of the levels, by level; `round`: the round whose score screen
    /// shows the medals (its container row takes a container won), or null.
    CityStarMedals(std::shared_ptr<const CityLocation> city, PlayerProgression* progression,
                   std::vector<std::string> levelNames, RoundContext* round);

    int MaxLevel() const override;
    LevelRecord Level(int level) const override;
    bool HasRewardForStarLevel(int level) const override;
    bool HasReceivedRewardForStarLevel(int level) const override;
    bool CanReceiveRewardForStarLevel(int level) const override;
    bool ClaimRewardForStarLevel(int level) override;
    int UnlockedLevel() const override;
    int SelectedLevel() const override;
    void SelectLevel(int level, bool force) override;
    std::string LevelName(int level) const override;

  private:
    std::shared_ptr<const CityLocation> city_;
    engine::Ref<PlayerProgression> progression_;
    std::vector<std::string> levelNames_;
    engine::Ref<RoundContext> round_;
};

}  // namespace sy
