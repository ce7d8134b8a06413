#pragma once
// CityObjectiveData: one authored objective row of an objectives list: its id (unique over all lists, and
// the key of its saved progress), its kind and numbers, its home and target cities, its reward, an
// optional level that replaces the city's level while it runs, its description key, and the flags that
// decide whether it may be skipped, is hidden or may be attempted once only.
#include <memory>
#include <string>

#include "objectives/objective_type.h"
#include "playerdata/records/other_save_records.h"
#include "playerdata/records/tutorial_complete_flags.h"

namespace sy {
class CityLocation;
class LevelData;
namespace economy {
class RewardItem;
}
}  // namespace sy

namespace sy::objectives {

struct ObjectiveSeams;

struct CityObjectiveData {
    struct Tutorial {
        TutorialOrder order = TutorialOrder::MAP_PRE_OBJECTIVE;
        std::string data;  // the tutorial's resource path; empty for none
    };

    int uniqueId = 0;
    ObjectiveType objective = ObjectiveType::DELIVER_X_TRAINS_IN_ROUND;
    int X = 0;
    int Y = 0;
    std::string scriptableObject;  // the resource path of the train or boost the kind names; empty for none
    bool isSingleAttemptObjective = false;
    bool isUnskippable = false;
    ObjectiveDifficulty minimumDifficulty = ObjectiveDifficulty::Normal;
    std::shared_ptr<const CityLocation> fromLocation;
    std::shared_ptr<const CityLocation> targetLocation;
    std::shared_ptr<economy::RewardItem> reward;
    std::shared_ptr<const LevelData> levelDataOverride;
    std::string flavourText;  // a localisation key; empty for the kind's default text
    Cargo cargoType;
    bool overrideShipmentList = false;
    std::string providerOfObjective;  // the giver's face (a sprite name)
    std::string providerOfObjectiveHighlighted;
    std::string providerOfObjectiveLarge;
    TutorialCompleteFlags hideUntilFlagSet = TutorialCompleteFlags::NONE;
    bool isCustomObjective = false;
    Tutorial tutorial;

    /// The id in upper-case hexadecimal without leading zeros; a negative id as its 32-bit two's complement.
    static std::string IDToKey(int id);
    std::string SaveKey() const { return IDToKey(uniqueId); }

    bool HasTutorial() const { return !tutorial.data.empty(); }
    /// The tutorial is set and not completed (as `seams` tell; without them, none is).
    bool HasIncompleteTutorial(const ObjectiveSeams* seams) const;
    /// Hidden until its flag is set in the player's tutorial progress.
    bool IsHidden() const;
    bool IsSkippable(const ObjectiveSeams* seams) const;
    bool IsCrashObjective() const;
    bool IsCargoObjective() const;
    bool IsScoreObjective() const;
    bool IsConnectionObjective() const;
    bool IsTargetObjective() const;
    bool PlayingObjectiveConsumesCargo() const { return !IsTargetObjective(); }
    bool HasShipmentDataRequirements() const { return overrideShipmentList && cargoType.IsValid(); }
    /// A row without a valid cargo matches any cargo.
    bool DoesCargoMatch(const Cargo& cargo) const { return !cargoType.IsValid() || cargoType == cargo; }
    /// The row's home city's name; empty when it has none.
    std::string HomeName() const;
    /// A copy marked as custom.
    CityObjectiveData Clone() const;
    /// "[home-TYPE-id]".
    std::string ToString() const;
};

}  // namespace sy::objectives
