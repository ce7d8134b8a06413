#pragma once
// LevelDataWithABChanges: a level whose per-play tutorials change for players in an A/B group
// ("type": "LevelDataWithABChanges"; the LevelData fields plus the three below).
#include <string>
#include <vector>

#include "round/level/level_data.h"

namespace sy {

class LevelDataWithABChanges : public LevelData {
  public:
    /// The unassigned group: the replacement is never used.
    static constexpr int AB_GROUP_UNASSIGNED = 0;

    void Read(const engine::FieldReader& r) override;

    /// The replacement list while the group is enabled for this player, else the level's own.
    std::vector<std::string> GetTutorialDataPerPlay(const RoundABTesting* ab) const override;

    bool UsesABGroup() const { return changeTutorialsInGroup != AB_GROUP_UNASSIGNED; }
    int ABGroup() const { return changeTutorialsInGroup; }
    bool EnableWhenInHigherGroup() const { return enableWhenInHigherGroup; }

    int changeTutorialsInGroup = AB_GROUP_UNASSIGNED;
    bool enableWhenInHigherGroup = false;
    std::vector<std::string> replacementTutorialDataPerPlay;
};

}  // namespace sy
