/*
 * Decides which HUD objects are switched on for a round. Start asks ChooseFlags for a set of flags
 * and hands it to ActivateHUDItems, which records the set and turns the listed objects on or off.
 * The city's leading objective can replace the level's own flags; the two static queries share one
 * lookup, so they judge objectives by the same rules.
 */
#include "roundscreens/hud/layout/hud_elements.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "objectives/city_objective.h"
#include "objectives/objective_system_manager.h"
#include "round/assembly/round_context.h"
#include "round/level/level_controller.h"
#include "worldmap/city_location.h"

namespace sy {

SY_REGISTER_COMPONENT(HUDElements);

namespace {

/// The city's objective that the HUD follows, when one is active and not about to close.
const objectives::CityObjective* ActiveObjective(const CityLocation* city) {
    if (!city || !objectives::ObjectiveSystemManager::IsInitialised()) return nullptr;
    const auto* objectives = objectives::ObjectiveSystemManager::instance();
    if (!objectives) return nullptr;
    const objectives::CityObjective* objective = objectives->GetHighestPriorityHomeCityObjective(*city);
    // An objective about to close counts as none, so the HUD falls back to the level's flags.
    if (!objective || objectives->ShouldCloseSingleAttemptObjective(*objective)) return nullptr;
    return objective;
}

}  // namespace

bool HUDElements::IsCrashingObjectiveActive(const CityLocation* city) {
    const objectives::CityObjective* objective = ActiveObjective(city);
    return objective && objective->data().IsCrashObjective();
}

bool HUDElements::IsScoringObjectiveActive(const CityLocation* city) {
    const objectives::CityObjective* objective = ActiveObjective(city);
    return objective && objective->IsScoreObjective();
}

// An item whose flag combines two bits appears only when both are set, and an item left at NONE is
// shown for any set. Unassigned elements are skipped.
void HUDElements::ActivateHUDItems(HUDElement flags) {
    active_ = flags;
    for (const HUDItem& item : hudlist)
        if (engine::GameObject* element = item.element.Get())
            element->SetActive(HUDItemUtils::IsSet(flags, item.flag));
}

HUDElement HUDElements::ChooseFlags() const {
    const LevelLaunchConfig& config = LevelController::StaticLaunchConfiguration();
    const auto* city = dynamic_cast<const CityLocation*>(config.CityLocation().get());
    // Crash comes first and wins even over a pickup level, unlike score below.
    if (IsCrashingObjectiveActive(city)) return hudForCrashRounds;
    const RoundContext* context = RoundContext::Of(*this);
    const RoundLevelController* round = context ? context->level() : nullptr;
    const LevelData* level = round && round->levelData() ? round->levelData() : config.GetLevelData().get();
    // With no level data from the round or the launch, a default LevelData supplies the flags.
    const HUDElement flags = level ? level->HUD : LevelData().HUD;
    if (!HUDItemUtils::IsSet(flags, HUDElement::PICKUP_COUNT) && IsScoringObjectiveActive(city))
        return hudForScoreObjective;
    return flags;
}

void HUDElements::Start() {
    ActivateHUDItems(ChooseFlags());
}

}  // namespace sy
