/*
 * Turns purchases into calls on the objective system. Each item kind parses its fields in Read,
 * answers through CanGive whether a purchase would have an effect right now, and carries it out in
 * DoPurchasedItem. The objective manager and its distribution may be absent, so they are looked up
 * afresh on each call instead of being kept. The skip item also depends on the skip id held in the
 * distributor's save data, which names the objective being skipped.
 */
#include "objectives/shop/objective_shop_items.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "objectives/objective_distributor_data.h"
#include "objectives/objective_system_manager.h"

namespace sy::objectives {

SY_REGISTER_DATA_ASSET(TabbedShopItemData_Objectives);
SY_REGISTER_DATA_ASSET(TabbedShopItemData_SkipObjective);

namespace {

// Null while the objective system is not initialised; CanGive then refuses and DoPurchasedItem
// does nothing.
ObjectiveSystemManager* RunningManager() {
    return ObjectiveSystemManager::IsInitialised() ? ObjectiveSystemManager::instance() : nullptr;
}

}  // namespace

void TabbedShopItemData_Objectives::Read(const engine::FieldReader& r) {
    ReadItem(r);
    const std::string type = r.Get<std::string>("objType", "OBJECTIVES");
    // Kinds are matched exactly, letter case included; a missing field means OBJECTIVES.
    if (type == "OBJECTIVES") {
        objType = ObjType::OBJECTIVES;
    } else if (type == "CRASH_OBJECTIVES") {
        objType = ObjType::CRASH_OBJECTIVES;
    } else {
        r.Fail("objType", "expected OBJECTIVES or CRASH_OBJECTIVES, not \"" + type + "\"");
    }
    r.Read("numOfObjectivesPurchased", numOfObjectivesPurchased);
    if (numOfObjectivesPurchased < 1) r.Fail("numOfObjectivesPurchased", "must be at least 1");
}

bool TabbedShopItemData_Objectives::CanGive() const {
    const ObjectiveSystemManager* manager = RunningManager();
    // Ordinary objectives are spawned by the distribution, so it must exist; the custom series
    // goes through the manager alone.
    return manager && (objType == ObjType::CRASH_OBJECTIVES || manager->distribution());
}

void TabbedShopItemData_Objectives::DoPurchasedItem(engine::Transform*, RewardContainerRow*) {
    ObjectiveSystemManager* manager = RunningManager();
    if (!manager) return;
    if (objType == ObjType::OBJECTIVES) {
        if (ObjectiveDistributorData* distribution = manager->distribution())
            distribution->SpawnNewObjectivesNow(numOfObjectivesPurchased);
    } else if (numOfObjectivesPurchased > 1) {
        // The count here is numOfObjectivesPurchased, which unitsToReceivePerPurchase returns. A
        // count of one takes the other branch, with its own call.
        manager->UnlockNextNCustomObjectives(unitsToReceivePerPurchase());
    } else {
        manager->MakeCustomObjectivesAvailableNow(false);
    }
    manager->CheckForNewObjectives();
}

void TabbedShopItemData_SkipObjective::Read(const engine::FieldReader& r) {
    ReadItem(r);
    const std::string type = r.Get<std::string>("skipType", "PUSHBACK");
    if (type == "PUSHBACK") {
        skipType = SkipType::PUSHBACK;
    } else if (type == "COMPLETE_NOW") {
        skipType = SkipType::COMPLETE_NOW;
    } else {
        r.Fail("skipType", "expected PUSHBACK or COMPLETE_NOW, not \"" + type + "\"");
    }
    r.Read("pushBackObjective", pushBackObjective);
}

bool TabbedShopItemData_SkipObjective::CanGive() const {
    const ObjectiveSystemManager* manager = RunningManager();
    const auto* saved = ObjectiveDistributorData::saveData();
    // An id of -1 means no skip is pending. A stored id can also name an objective the manager
    // does not find, which refuses the sale as well.
    if (!manager || !saved || saved->lastSkipPurchaseId == -1) return false;
    const CityObjective* objective = manager->FindObjectiveByID(saved->lastSkipPurchaseId);
    if (!objective) return false;
    // Only a push back has to pass CanSkipObjective; completing at once needs just the objective.
    return skipType == SkipType::COMPLETE_NOW || manager->CanSkipObjective(objective);
}

void TabbedShopItemData_SkipObjective::DoPurchasedItem(engine::Transform*, RewardContainerRow*) {
    ObjectiveSystemManager* manager = RunningManager();
    if (!manager) return;
    // Taken before the skip kind is looked at, so either kind uses up the pending skip.
    CityObjective* objective = manager->ConsumePendingSkipPurchase();
    if (!objective) {
        engine::Log::Warning("Skip '{0}' bought with no objective waiting for it", name);
        return;
    }
    if (skipType == SkipType::COMPLETE_NOW) {
        if (objective->progress()) objective->progress()->MarkObjectiveComplete();
        OnObjectiveSkipped.Invoke(*objective);
        // A completed objective stays where it is: no push back, no spawning and no check for new
        // objectives from here.
        return;
    }
    // The objective moves back first, and only then is one new objective requested and the manager
    // told to look for new ones.
    manager->PushBackOpenObjective(*objective, pushBackObjective);
    if (ObjectiveDistributorData* distribution = manager->distribution())
        distribution->SpawnNewObjectivesNow(1);
    manager->CheckForNewObjectives();
}

}  // namespace sy::objectives
