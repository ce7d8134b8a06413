#pragma once
// ConditionalTutorial and GameConditional: bundles of world-map conditions. A conditional tutorial is
// queued when it is unplayed and its conditions hold (flags, connected cities and locations, tiles, a
// completed objective, extra condition assets) while no other map tutorial is queued or running; a game
// conditional gates other features (the cloud-setup prompt) by the same kind of tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "playerdata/records/tutorial_flag_condition.h"
#include "tutorials/data/tutorial_data.h"

namespace sy {

/// An extra condition asset of a conditional tutorial.
class ITutorialCondition : public engine::DataAsset {
  public:
    virtual bool CanPlay() const = 0;
};

struct ConditionalTutorial {
    std::shared_ptr<TutorialData> tutorialToPlay;
    TutorialFlagCondition flagConditions;
    std::int32_t minCitiesConnected = 0;  // cities and factories
    std::int32_t minTotalTiles = 0;
    std::string mustBeConnected;             // a location's name; empty for none
    std::int32_t objectiveIDIsComplete = 0;  // 0 for none
    std::vector<std::shared_ptr<ITutorialCondition>> extraConditions;

    bool IsCompleted() const { return tutorialToPlay && tutorialToPlay->HasTutorialBeenCompleted(); }
    bool IsUnplayed() const { return tutorialToPlay && !tutorialToPlay->HasTutorialBeenCompleted(); }
    bool AreConditionsMet() const;
    bool CanPlay() const { return IsUnplayed() && AreConditionsMet(); }
    /// Queues the tutorial when it can play.
    bool AttemptShowTutorial() const;
    TutorialCompleteFlags GetUsedFlags() const { return flagConditions.GetUsedFlags(); }

    void Read(const engine::FieldReader& r);
};

struct GameConditional {
    TutorialFlagCondition flagConditions;
    std::int32_t minCitiesConnected = 0;
    std::int32_t minPortsConnected = 0;
    std::int32_t minTotalTiles = 0;
    std::vector<std::string> mustBeConnected;  // location names
    std::int32_t objectiveIDIsComplete = 0;

    bool AreRequiredCitiesConnected() const;
    bool AreConditionsMet() const;
    TutorialCompleteFlags GetUsedFlags() const { return flagConditions.GetUsedFlags(); }

    void Read(const engine::FieldReader& r);
};

}  // namespace sy
