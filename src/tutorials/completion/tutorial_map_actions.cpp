/*
 * Each action looks up the current map services when it runs, not when its asset is read, because
 * the assets can exist without a world map. The lookup goes through one helper that logs the
 * action's name when no map is registered. Actions on an objective by id also check that the map
 * has it and otherwise do nothing.
 */
#include "tutorials/completion/tutorial_map_actions.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialCompletionActionCloseObjective);
SY_REGISTER_DATA_ASSET(TutorialCompletionActionSkipObjective);
SY_REGISTER_DATA_ASSET(TutorialCompletionActionOpenObjective);
SY_REGISTER_DATA_ASSET(TutorialCompletionActionSelectLocation);
SY_REGISTER_DATA_ASSET(TutorialCompletionActionEnsureCoinsForTile);

namespace {

// Callers must test the result for null; the warning has already been logged by then.
ITutorialMapServices* Map(const engine::Object& action) {
    ITutorialMapServices* map = ITutorialMapServices::Current();
    if (!map) engine::Log::Warning("{0}: there is no world map to act on", action.name);
    return map;
}

}  // namespace

void TutorialCompletionActionCloseObjective::OnCompletionAction() {
    ITutorialMapServices* map = Map(*this);
    if (!map || !map->HasObjective(objectiveId)) return;
    // The two marks are alternatives: with the reward skipped, the objective is recorded as
    // collected and MarkObjectiveComplete is not called. Either mark is made before the objective
    // is closed.
    if (skipObjectiveReward) {
        map->MarkObjectiveRewardCollected(objectiveId);
    } else {
        map->MarkObjectiveComplete(objectiveId);
    }
    map->CloseObjective(objectiveId);
}

void TutorialCompletionActionCloseObjective::Read(const engine::FieldReader& r) {
    r.Read("objectiveId", objectiveId);
    r.Read("skipObjectiveReward", skipObjectiveReward);
}

void TutorialCompletionActionSkipObjective::OnCompletionAction() {
    ITutorialMapServices* map = Map(*this);
    // Unlike the close action, this leaves the objective unclosed.
    if (map && map->HasObjective(objectiveId)) map->MarkObjectiveRewardCollected(objectiveId);
}

void TutorialCompletionActionSkipObjective::Read(const engine::FieldReader& r) {
    r.Read("objectiveId", objectiveId);
}

void TutorialCompletionActionOpenObjective::OnCompletionAction() {
    if (ITutorialMapServices* map = Map(*this)) map->OpenObjectiveAt(openObjectiveAtLocation);
}

void TutorialCompletionActionOpenObjective::Read(const engine::FieldReader& r) {
    // Without the field the cell keeps its default, and the action still asks the map to open an
    // objective there.
    if (!r.Has("openObjectiveAtLocation")) return;
    const engine::FieldReader cell = r.Child("openObjectiveAtLocation");
    cell.Read("c", openObjectiveAtLocation.c);
    cell.Read("r", openObjectiveAtLocation.r);
}

void TutorialCompletionActionSelectLocation::OnCompletionAction() {
    // An empty path means nothing to select, so it returns before the map lookup and logs no
    // warning.
    if (locationRef.empty()) return;
    if (ITutorialMapServices* map = Map(*this)) map->SelectLocation(locationRef);
}

void TutorialCompletionActionSelectLocation::Read(const engine::FieldReader& r) {
    r.Read("locationRef", locationRef);
}

void TutorialCompletionActionEnsureCoinsForTile::OnCompletionAction() {
    if (ITutorialMapServices* map = Map(*this)) map->EnsureCoinsForTile();
}

}  // namespace sy
