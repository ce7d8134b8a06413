/*
 * Completes objectives from another objective's state, from a shipment action or from the extent
 * of the connected network. The first two use xProgress() as a flag: a handler sets it to 1, and
 * the IsCompleted() of their classes tests for more than 0. The network kinds that count write a
 * fresh count into it at each check and compare that with X. Handlers store their progress before
 * calling CheckIfComplete(), because the check reads it.
 */
#include "objectives/calculators/meta_objective_calculator.h"

#include <memory>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "objectives/objective_system_manager.h"
#include "round/scoring/level_stats.h"
#include "shipments/shipment_in_transit.h"
#include "shipments/shipment_train.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "worldmap/cell_object.h"
#include "worldmap/city_location.h"
#include "worldmap/map_city_data.h"
#include "worldmap/network/world_map_locations.h"

namespace sy::objectives {

using T = ObjectiveType;

void MetaObjectiveCalculator::ObjectiveOpened() {
    ObjectiveSystemManager* system = ObjectiveSystemManager::instance();
    // Without an objective system or a matching id the target is null; nothing is then subscribed,
    // and the progress stays as it was.
    target_ = system ? system->FindObjectiveByID(row().X) : nullptr;
    if (!target_) {
        engine::Log::Error("Failed to find Other objective with id [{0} hex:{0:X}]", row().X);
        return;
    }
    subscriptions_ += target_->OnStateChanged.Subscribe([this](CityObjective& other) {
        Examine(other);
        CheckIfComplete();
    });
    // Done before this objective opened: it counts now rather than at some later change of the other.
    Examine(*target_);
}

// The flag is raised here and not lowered: once the condition has been met, a later state of the
// other objective cannot undo it. An objective that has no progress yet changes nothing.
void MetaObjectiveCalculator::Examine(const CityObjective& other) {
    if (!other.progress()) return;
    // If the other objective is completed but its reward is still uncollected, the completion kind
    // is met and the reward kind keeps waiting.
    const bool met = row().objective == T::GBL_HAVE_COMPLETED_OBJECTIVE_ID_X_
                         ? other.progress()->completed()
                         : other.progress()->hasCollectedReward();
    if (met) xProgress() = 1;
}

void MetaObjectiveCalculator::ObjectiveClosed() {
    subscriptions_.Clear();
    target_ = nullptr;
}

void ShipmentActionObjectiveCalculator::ObjectiveOpened() {
    // Every type but the hurry kind takes the purchase branch. Which shipment or train it was does
    // not matter, and repeated events write the same 1.
    if (row().objective == T::GBL_HURRY_SHIPMENT) {
        subscriptions_ += ShipmentInTransit::OnHurriedShipment().Subscribe([this](ShipmentInTransit&) {
            xProgress() = 1;
            CheckIfComplete();
        });
    } else {
        subscriptions_ += ShipmentTrain::OnPurchasedNewTrain().Subscribe([this](ShipmentTrain&) {
            xProgress() = 1;
            CheckIfComplete();
        });
    }
}

// Opening only subscribes; the checks come with the registry's event, a completed level or the end
// of a layout edit.
void GlobalObjectiveCalculator::ObjectiveOpened() {
    subscriptions_ += WorldMapLocations::OnInitialised().Subscribe([this] { CheckIfComplete(); });
}

void GlobalObjectiveCalculator::RoundResultsJoined(LevelStats& results) {
    // The target city and the count of cities are answered without the map's registry, so they can
    // be checked at the end of a round.
    resultsSubscriptions_ += results.OnLevelCompleted.Subscribe([this](LevelStats&) { CheckIfComplete(); });
}

void GlobalObjectiveCalculator::MapJoined(MapContext& map) {
    mapSubscriptions_ += map.editSession.OnExitEditLayoutMode.Subscribe([this] { CheckIfComplete(); });
}

bool GlobalObjectiveCalculator::IsCompleted() {
    if (row().objective == T::GBL_CONNECT_C_TO_NETWORK)
        return row().targetLocation && row().targetLocation->IsConnectedToNetwork();
    if (row().objective == T::GBL_CONNECT_X_CITIES_IN_NETWORK) {
        // If the catalogue cannot be loaded, the last count stays and is what gets compared with
        // X.
        if (const auto cities = engine::Resources::Load<MapCityData>(MapCityData::RESOURCE))
            xProgress() = cities->CountConnectedCities();
        return xProgress() >= row().X;
    }
    if (row().objective == T::GBL_CONNECT_X_FACTORIES_IN_NETWORK ||
        row().objective == T::GBL_CONNECT_X_LOCATIONS_IN_NETWORK) {
        // Counted on the map's registry; without one (in a round) the value stays as it was.
        if (const WorldMapLocations* map = WorldMapLocations::instance()) {
            const int locations = WorldMapLocationUtils::NumConnectedLocations(*map);
            // Factories are what remains once the cities are taken off: 7 connected locations, 3
            // of them cities, give 4 factories.
            xProgress() = row().objective == T::GBL_CONNECT_X_LOCATIONS_IN_NETWORK
                              ? locations
                              : locations - WorldMapLocationUtils::NumConnectedCities(*map);
        }
        return xProgress() >= row().X;
    }
    engine::Log::Error("ERROR - GlobalObjectiveCalculator should not handle objectives of type: {0}",
                       Name(row().objective));
    return false;
}

}  // namespace sy::objectives
