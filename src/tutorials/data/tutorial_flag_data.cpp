/*
 * Writes a set of progress flags to the active player and saves, and reads that set and its timing
 * from JSON.
 */
#include "tutorials/data/tutorial_flag_data.h"

#include "playerdata/player_progression.h"
#include "tutorials/data/tutorial_asset_reading.h"

namespace sy {

void TutorialFlagData::SetFlags(bool flagValue) const {
    // Zero or a negative value leaves before the save, so a step without flags costs no write.
    if (ToInt(flagsToSet) <= 0) return;
    if (!PlayerProgression::IsLoaded()) return;
    PlayerProgression& progression = *PlayerProgression::instance();
    progression.activePlayerData()->tutorialProgress.SetFlag(flagsToSet, flagValue);
    progression.DoSave(SavePriority::PRIORITY_MEDIUM);
}

void TutorialFlagData::Read(const engine::FieldReader& r) {
    flagsToSet = tutorial_reading::ReadFlags(r, "flagsToSet", flagsToSet);
    // Without the key the order keeps its present value, PRE on a fresh object.
    if (!r.Has("flagSetOrder")) return;
    const nlohmann::json& order = r.json().at("flagSetOrder");
    if (order == "PRE" || order == 0) {
        flagSetOrder = Order::PRE;
    } else if (order == "POST" || order == 1) {
        flagSetOrder = Order::POST;
    } else {
        r.Fail("flagSetOrder", "expected \"PRE\" or \"POST\", got " + order.dump());
    }
}

}  // namespace sy
