/*
 * Carries out tutorial actions on the objectives, the map locations and the player's balance,
 * finding each through its singleton or a scene search at the moment of the call. Nothing is
 * cached between calls, so a map that was unloaded or replaced is not reached through an old
 * pointer. An action whose target is missing returns without effect.
 */
#include "tutorials/links/tutorial_map_services_link.h"

#include <filesystem>

#include "core/routines/coroutine_runner.h"
#include "economy/purchase/auto_purchase_xp_bar.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "objectives/city_objective.h"
#include "objectives/objective_progress_record.h"
#include "objectives/objective_system_manager.h"
#include "playerdata/player_progression.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

namespace {

// Looks an objective up for an action and logs a warning, naming the action, when the system or
// the objective is missing. Callers only have to test for null.
objectives::CityObjective* TutorialMapObjective(std::int32_t id, const char* action) {
    objectives::ObjectiveSystemManager* system = objectives::ObjectiveSystemManager::instance();
    objectives::CityObjective* objective = system ? system->FindObjectiveByID(id) : nullptr;
    if (!objective) engine::Log::Warning("Tutorial action {0}: no objective {1}", action, id);
    return objective;
}

// Searches the registry in order and returns the first live location whose data asset bears the
// name. References that have gone null and locations without data are skipped; null means no
// registry or no match.
MapTileLocation* TutorialMapLocationNamed(const std::string& name) {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry) return nullptr;
    for (const engine::Ref<MapTileLocation>& ref : registry->locations)
        if (MapTileLocation* l = ref.Get(); l && l->locationData && l->locationData->name() == name) return l;
    return nullptr;
}

}  // namespace

bool TutorialMapServicesLink::HasObjective(std::int32_t objectiveId) const {
    const objectives::ObjectiveSystemManager* system = objectives::ObjectiveSystemManager::instance();
    // Asks the system directly and not through TutorialMapObjective, since a missing objective is
    // a valid answer here and should not log a warning.
    return system && system->FindObjectiveByID(objectiveId);
}

void TutorialMapServicesLink::MarkObjectiveComplete(std::int32_t objectiveId) {
    // An objective may exist without a progress record; then nothing is marked.
    if (objectives::CityObjective* o = TutorialMapObjective(objectiveId, "complete"); o && o->progress())
        o->progress()->MarkObjectiveComplete();
}

void TutorialMapServicesLink::MarkObjectiveRewardCollected(std::int32_t objectiveId) {
    if (objectives::CityObjective* o = TutorialMapObjective(objectiveId, "collect"); o && o->progress())
        o->progress()->MarkRewardCollected();
}

void TutorialMapServicesLink::CloseObjective(std::int32_t objectiveId) {
    objectives::CityObjective* o = TutorialMapObjective(objectiveId, "close");
    if (!o) return;
    // The instance needs no null test: an objective was found above, which takes a running system.
    objectives::ObjectiveSystemManager::instance()->CloseObjective(*o);
}

void TutorialMapServicesLink::OpenObjectiveAt(MapCoord cell) {
    objectives::ObjectiveSystemManager* system = objectives::ObjectiveSystemManager::instance();
    const WorldMapLocations* registry = WorldMapLocations::instance();
    const MapTileLocation* location = registry ? registry->GetLocationAtCoord(cell) : nullptr;
    if (!system || !location || !location->locationData) {
        engine::Log::Warning("Tutorial action open: no objective system or no location at [{0},{1}]", cell.c,
                             cell.r);
        return;
    }
    system->OpenObjectiveInLocation(location->locationData.get());
}

// Checks at once that the location is on the map, so that a wrong path is logged with the full
// text given, then leaves the focusing to a callback.
void TutorialMapServicesLink::SelectLocation(const std::string& locationPath) {
    // The data asset's name is its file's.
    const std::string name = std::filesystem::path(locationPath).stem().string();
    if (!TutorialMapLocationNamed(name)) {
        engine::Log::Warning("Tutorial action select: no location '{0}' on the map", locationPath);
        return;
    }
    // The callback holds the name, not the pointer found above, and searches again when it runs,
    // so a location destroyed in between is skipped.
    CoroutineRunner::CallbackThisFrame([name] {
        if (MapTileLocation* l = TutorialMapLocationNamed(name)) l->GoToLocation();
    });
}

// Raises the balance to the price of the XP bar's item when it falls short, and never lowers it.
// With a price of 50, a balance of 30 becomes 50 and one of 80 stays.
void TutorialMapServicesLink::EnsureCoinsForTile() {
    const economy::AutoPurchaseXPBar* bar = engine::FindObjectOfType<economy::AutoPurchaseXPBar>();
    if (!bar || !bar->itemToBuy || !PlayerProgression::IsLoaded()) {
        engine::Log::Info("Tutorial action coins: no XP bar on the map");
        return;
    }
    if (!bar->IsIdle()) return;  // it is getting (or about to get) its container
    // Read after the idle check, so the price is the one that holds while no purchase is under
    // way.
    const economy::CurrencyAmount price = bar->itemToBuy->GetVirtualCurrencyPrice();
    PlayerProgression& progression = *PlayerProgression::instance();
    const std::int64_t balance = progression.GetBalance(price.currency.name());
    if (balance < price.value) progression.SetBalance(price.currency.name(), price.value);
}

}  // namespace sy
