/*
 * Answers the questions of tutorial conditions from two sources: the active save for connections,
 * tiles and balances, and the registered ITutorialMapFacts for running tutorials and objectives.
 * Both are fetched anew on each call and may be null, which makes that source's answer false or 0.
 */
#include "tutorials/conditions/tutorial_condition_world.h"

#include <algorithm>

#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"
#include "tutorials/queue/tutorial_queue.h"

namespace sy {

bool TutorialConditionWorld::IsMapTutorialQueuedOrRunning() {
    const ITutorialMapFacts* map = ITutorialMapFacts::Current();
    // A queued tutorial gives true even when no map facts are registered.
    return TutorialQueue::HasTutorialQueued() || (map && map->IsMapTutorialRunning());
}

bool TutorialConditionWorld::IsConnected(const std::string& location) {
    const PlayerDataStore* save = ActiveSave();
    if (!save) return false;
    // Cities and factories are kept in separate maps. A city entry that is not connected does not
    // end the search, so a factory of the same name can still give true.
    if (const auto it = save->levelProgress.find(location);
        it != save->levelProgress.end() && it->second.isConnected)
        return true;
    const auto it = save->factoryProgress.find(location);
    return it != save->factoryProgress.end() && it->second.isConnectedToNetwork;
}

int TutorialConditionWorld::CountConnectedCities() {
    const PlayerDataStore* save = ActiveSave();
    if (!save) return 0;
    // An entry alone does not count: five recorded cities of which two are connected give 2.
    return static_cast<int>(std::count_if(save->levelProgress.begin(), save->levelProgress.end(),
                                          [](const auto& city) { return city.second.isConnected; }));
}

int TutorialConditionWorld::CountConnectedFactories() {
    const PlayerDataStore* save = ActiveSave();
    if (!save) return 0;
    return static_cast<int>(
        std::count_if(save->factoryProgress.begin(), save->factoryProgress.end(),
                      [](const auto& factory) { return factory.second.isConnectedToNetwork; }));
}

int TutorialConditionWorld::GetTotalTileCount() {
    const PlayerDataStore* save = ActiveSave();
    return save ? save->GetTotalTileCount() : 0;
}

bool TutorialConditionWorld::IsObjectiveFullyComplete(std::int32_t objectiveId) {
    const ITutorialMapFacts* map = ITutorialMapFacts::Current();
    return map && map->IsObjectiveFullyComplete(objectiveId);
}

std::int64_t TutorialConditionWorld::Balance(const std::string& currency) {
    const PlayerDataStore* save = ActiveSave();
    if (!save) return 0;
    // Read without adding an entry for a currency the save does not hold yet.
    const auto it = save->currencyBalance.find(currency);
    // A currency missing from the save and a stored balance of zero give the same answer.
    return it == save->currencyBalance.end() ? 0 : it->second.Value();
}

}  // namespace sy
