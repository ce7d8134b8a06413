/*
 * Extends the level asset with an alternative tutorial list for an A/B group. Read loads the base
 * fields and then the group's; the override picks the list, and the base class's tutorial queries
 * follow it through the virtual call.
 */
#include "round/level/level_data_with_ab_changes.h"

#include "engine/assets/type_registry.h"
#include "round/assembly/round_services.h"

namespace sy {

SY_REGISTER_DATA_ASSET(LevelDataWithABChanges);

void LevelDataWithABChanges::Read(const engine::FieldReader& r) {
    LevelData::Read(r);
    r.Read("changeTutorialsInGroup", changeTutorialsInGroup);
    if (changeTutorialsInGroup < 0)
        r.Fail("changeTutorialsInGroup",
               "must be 0 (unassigned) or a group, got " + std::to_string(changeTutorialsInGroup));
    r.Read("enableWhenInHigherGroup", enableWhenInHigherGroup);
    r.Read("replacementTutorialDataPerPlay", replacementTutorialDataPerPlay);
    for (std::size_t i = 0; i < replacementTutorialDataPerPlay.size(); ++i) {
        // Refused for the same reason as in the base list: an empty name reads as "no tutorial".
        if (replacementTutorialDataPerPlay[i].empty())
            r.Fail("replacementTutorialDataPerPlay[" + std::to_string(i) + "]", "is empty");
    }
}

std::vector<std::string> LevelDataWithABChanges::GetTutorialDataPerPlay(const RoundABTesting* ab) const {
    // Without A/B data the level's own list is used. An empty replacement list is still returned
    // as it is, leaving just the repeated tutorial.
    if (ab && ab->IsGroupEnabled(changeTutorialsInGroup, enableWhenInHigherGroup))
        return replacementTutorialDataPerPlay;
    return LevelData::GetTutorialDataPerPlay(ab);
}

}  // namespace sy
