/*
 * Turns map, zone and near-miss events into progress on an objective and tests it against the
 * numbers in the objective's row. The calculators subscribe when the objective opens or when a
 * map, round or results object joins, and their handlers end in CheckIfComplete(), which calls
 * IsCompleted(). Connection goals are worked out afresh from the map at each check, while trigger
 * and near-miss goals rely on the progress their handlers have stored. Subscriptions are kept
 * apart by the lifetime of their source, so a new round or results object replaces just the
 * handlers tied to the old one.
 */
#include "objectives/calculators/connection_objective_calculator.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "round/assembly/round_context.h"
#include "round/scoring/level_stats.h"
#include "round/zones/count_carriages_trigger.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "trains/components/crash/near_miss_tracker.h"
#include "trains/train.h"
#include "trains/trains_round.h"
#include "worldmap/cell_object.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy::objectives {

using T = ObjectiveType;

void ConnectionObjectiveCalculator::ObjectiveOpened() {
    // The registry may not be there yet when the objective opens; the direct check below then
    // answers false, and this event repeats it.
    subscriptions_ += WorldMapLocations::OnInitialised().Subscribe([this] { CheckIfComplete(); });
    CheckIfComplete();
}

void ConnectionObjectiveCalculator::MapJoined(MapContext& map) {
    mapSubscriptions_ += map.editSession.OnExitEditLayoutMode.Subscribe([this] { CheckIfComplete(); });
}

bool ConnectionObjectiveCalculator::IsCompleted() {
    WorldMapLocations* map = WorldMapLocations::instance();
    if (!map || !row().fromLocation) return false;
    MapTileLocation* home = map->GetTileLocationFromLocationData(row().fromLocation.get());
    if (!home) return false;
    // A null target is let through because the two counting kinds need only home; the kinds that
    // need a target test for it themselves.
    MapTileLocation* target =
        row().targetLocation ? map->GetTileLocationFromLocationData(row().targetLocation.get()) : nullptr;
    switch (row().objective) {
        case T::CONNECT_TO_C_:
            return target && map->IsDirectlyConnected(*home, *target);
        case T::CONNECT_WITH_X_TILES_TO_C_: {
            const auto path = target ? map->GetDirectPathBetweenLocations(home, target) : std::nullopt;
            if (!path || path->empty()) return false;
            // One less than the path's number of entries: 5 entries give 4, which passes for X = 4
            // and fails for X = 3. Less is better here, unlike in the counting kinds, and without
            // a path the last value stays.
            xProgress() = static_cast<int>(path->size()) - 1;
            return xProgress() <= row().X;
        }
        case T::CONNECT_X_DIRECT:
            xProgress() = static_cast<int>(map->GetDirectlyConnectedLocations(*home).size());
            return xProgress() >= row().X;
        case T::CONNECT_X_DIRECT_CITYLEVEL_Y_: {
            int count = 0;
            for (const MapTileLocation* other : map->GetDirectlyConnectedLocations(*home)) {
                // Neighbours that are not cities, or have no location data, are passed over. With
                // X = 2 and Y = 3, neighbouring cities at levels 3, 2 and 5 give a count of 2,
                // which meets the goal.
                if (other->isCity && other->locationData &&
                    other->locationData->UnlockedCityLevel() >= row().Y)
                    ++count;
            }
            xProgress() = count;
            return xProgress() >= row().X;
        }
        default:
            LogUnknownType();
            return false;
    }
}

void TriggerObjectiveCalculator::ObjectiveOpened() {}

void TriggerObjectiveCalculator::RoundResultsJoined(LevelStats& results) {
    // The zones are looked up when the level begins, not when the results join. roundZones_ holds
    // one subscription, so each new level's zones take the place of the last.
    resultsSubscriptions_ += results.OnLevelBegan.Subscribe([this](LevelStats& stats) {
        RoundContext* round = stats.round();
        if (round) {
            ListenToZones(round->zones());
        } else {
            // Without a round context the earlier zones must be let go, or their counts would
            // still reach this objective.
            roundZones_.Reset();
        }
    });
    // The crash kind is checked as carriages are counted, so the level's end adds no check for it.
    if (row().objective == T::CRASH_X_CARRIAGES_INTO_AREA_IN_ROUND) return;
    resultsSubscriptions_ += results.OnLevelCompleted.Subscribe([this](LevelStats&) { CheckIfComplete(); });
}

void TriggerObjectiveCalculator::ListenToZones(ZoneEvents& zones) {
    if (row().objective == T::CRASH_X_CARRIAGES_INTO_AREA_IN_ROUND) {
        roundZones_ = zones.OnCarriageCounted.Subscribe([this](int count) {
            if (!RoundIsAtHome()) return;
            // The event's count overwrites the progress, so a lower count brings it down, unlike
            // the best-round rule for trains below.
            xProgress() = count;
            CheckIfComplete();
        });
        return;
    }
    roundZones_ = zones.OnTrainCounted.Subscribe([this](int counted) {
        if (RoundIsAtHome()) {
            // Keeps the best count: after a round that reached 5, a later one counting 1, 2, 3
            // leaves the progress at 5.
            if (row().objective == T::PASS_THROUGH_TRIGGER_X_TIMES_IN_ROUND)
                xProgress() = std::max(xProgress(), counted);
            // The total grows by one for each event at home, whatever number the event carries.
            if (row().objective == T::PASS_THROUGH_TRIGGER_X_TIMES_TOTAL) ++xProgress();
        }
        CheckIfComplete();
    });
}

void TriggerObjectiveCalculator::ObjectiveClosed() {
    // roundZones_ lies outside the sets that CloseObjective() clears, so it has to be reset here.
    roundZones_.Reset();
    ObjectiveCalculator::ObjectiveClosed();
}

bool TriggerObjectiveCalculator::IsCompleted() {
    switch (row().objective) {
        case T::PASS_THROUGH_TRIGGER_X_TIMES_IN_ROUND:
        case T::PASS_THROUGH_TRIGGER_X_TIMES_TOTAL:
        case T::CRASH_X_CARRIAGES_INTO_AREA_IN_ROUND:
            return xProgress() >= row().X;
        default:
            LogUnknownType();
            return false;
    }
}

void NearMissObjectiveCalculator::RoundJoined(TrainsRound& round) {
    RoundContext* context = RoundContext::Of(round);
    if (!context) return;
    roundSubscriptions_ += context->stateEvents().OnPreGameEnter.Subscribe([this] {
        // A tracker that is still present is kept, so entering PreGame again does not add a second
        // one.
        if (!RoundIsAtHome() || nearMissTrackerObject_.Get()) return;
        engine::GameObject& go = engine::GameObject::Create("NearMissTracker");
        go.AddComponent<TrainNearMissTracker>();
        nearMissTrackerObject_ = &go;
    });
}

// The event belongs to the tracker class and not to one tracker, so it can be subscribed to before
// a tracker exists, and the "anywhere" kind needs no round at home.
void NearMissObjectiveCalculator::ObjectiveOpened() {
    subscriptions_ +=
        TrainNearMissTracker::OnNearMissedConfirmed.Subscribe([this](Train&, Train&, int total) {
            // Progress stands still once the objective is completed, though the check below still
            // runs.
            if (!obj.progress()->completed()) {
                switch (row().objective) {
                    case T::NEAR_MISS_X_TIMES_IN_ROUND:
                        // Reported totals of 1, 2, 3 and then 1 leave the progress at 3.
                        if (RoundIsAtHome()) xProgress() = std::max(xProgress(), total);
                        break;
                    case T::NEAR_MISS_X_TIMES_TOTAL:
                        if (RoundIsAtHome()) ++xProgress();
                        break;
                    case T::NEAR_MISS_X_TIMES_ANYWHERE_TOTAL:
                        ++xProgress();
                        break;
                    // Other types add nothing here; the check that follows logs them through
                    // IsCompleted().
                    default:
                        break;
                }
            }
            CheckIfComplete();
        });
}

void NearMissObjectiveCalculator::RoundResultsJoined(LevelStats& results) {
    resultsSubscriptions_ += results.OnLevelCompleted.Subscribe([this](LevelStats&) { CheckIfComplete(); });
}

void NearMissObjectiveCalculator::ObjectiveClosed() {
    // The tracker was created by this calculator, so closing the objective also removes it from
    // the round.
    if (engine::GameObject* tracker = nearMissTrackerObject_.Get()) engine::Destroy(tracker);
    nearMissTrackerObject_ = nullptr;
    subscriptions_.Clear();
}

bool NearMissObjectiveCalculator::IsCompleted() {
    switch (row().objective) {
        case T::NEAR_MISS_X_TIMES_IN_ROUND:
        case T::NEAR_MISS_X_TIMES_TOTAL:
        case T::NEAR_MISS_X_TIMES_ANYWHERE_TOTAL:
            return xProgress() >= row().X;
        default:
            LogUnknownType();
            return false;
    }
}

}  // namespace sy::objectives
