#include "playerdata/ab/ab_testing_controller.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "playerdata/build_versions_data.h"
#include "playerdata/player_progression.h"
#include "playerdata/player_random.h"

namespace sy {

void ABTestingController::Awake() {
    SingletonBehaviour::Awake();
    newPlayer_ =
        PlayerDataStore::OnNewPlayerCreated.Subscribe([this](PlayerDataStore& save) { AssignGroup(save); });
}

void ABTestingController::OnDestroy() {
    newPlayer_ = engine::Subscription();
    SingletonBehaviour::OnDestroy();
}

void ABTestingController::AssignGroup(PlayerDataStore& newSave) const {
    if (!ABGroupWeightings.Any()) return;
    newSave.abGroup = ABGroupWeightings.Select(PlayerRandom::GenericGenerator());
}

bool ABTestingController::IsGroupAvailableForUse(ABGroup group) const {
    return std::find(enabledGroups.begin(), enabledGroups.end(), group) != enabledGroups.end();
}

bool ABTestingController::IsGroupEnabled(ABGroup groupToCheck, bool enableIfHigherGroupIsActive) const {
    PlayerProgression* owner = PlayerProgression::IsInitialised() ? PlayerProgression::instance() : nullptr;
    const PlayerDataStore* save = owner ? owner->activePlayerData() : nullptr;
    if (!save) return false;
    const auto p = static_cast<std::int32_t>(save->abGroup);
    const auto g = static_cast<std::int32_t>(groupToCheck);
    const bool inGroup = enableIfHigherGroupIsActive ? p >= g : p == g;
    return inGroup && IsGroupAvailableForUse(groupToCheck);
}

bool ABGroupTest::IsEnabled() const {
    const ABTestingController* controller = ABTestingController::instance();
    return controller && controller->IsGroupEnabled(group, enableForHigher);
}

bool ABModifiedObject::IsGroupEnabled() const {
    const ABTestingController* controller = ABTestingController::instance();
    return controller && controller->IsGroupEnabled(enableWhenInGroup, enableWhenInHigherGroup);
}

void ABActivatedObject::ModifyObject(bool groupIsEnabled) {
    gameObject().SetActive(groupIsEnabled != invert);
}

void ABActivatedComponents::ModifyObject(bool groupIsEnabled) {
    for (const engine::Ref<engine::Behaviour>& component : activatedComponents) {
        if (engine::Behaviour* b = component.Get()) b->SetEnabled(groupIsEnabled);
    }
}

bool ExperimentalFeatures::IsSetInBuild(ExperimentalFeaturesEnum flags) {
    return IsSet(BuildVersionsData::ExperimentalFeatures, flags);
}

}  // namespace sy
