/*
 * Turns one press of a switch into an endless routine that works in rounds. Update starts
 * CompleteObjectives, which notes the ids of the active objectives, looks each one up again
 * through CompleteObjective and then asks the objective system for a refresh. The manager is
 * fetched afresh after each wait and objectives are carried by id, so no pointer to either is kept
 * across a suspension.
 */
#include "objectives/debug/automated_objective_completer.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "objectives/city_objective.h"
#include "objectives/objective_progress_record.h"
#include "objectives/objective_system_manager.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy::objectives {

SY_REGISTER_COMPONENT(AutomatedObjectiveCompleter);

void AutomatedObjectiveCompleter::Read(const engine::FieldReader& r) {
    r.Read("runTest", runTest);
}

void AutomatedObjectiveCompleter::Update() {
    // While the routine runs, a second press changes nothing: the early return leaves runTest set
    // and starts no second routine.
    if (!runTest || running) return;
    runTest = false;
    running = true;
    engine::Log::Warning("AutomatedObjectiveCompleter: completing every open objective until the game ends");
    engine::StartRoutine(*this, CompleteObjectives());
}

bool AutomatedObjectiveCompleter::CompleteObjective(ObjectiveSystemManager& objectives, int uniqueId) {
    for (CityObjective* objective : objectives.ActiveObjectives()) {
        if (!objective || objective->data().uniqueId != uniqueId) continue;
        // Without a progress record there is nothing to mark, and returning false also spares the
        // caller its pause.
        if (!objective->progress()) return false;
        if (!objective->progress()->completed()) {
            objective->progress()->MarkObjectiveComplete();
            ++completed_;
        }
        const CityLocation* home = objective->homeCity();
        const WorldMapLocations* locations = WorldMapLocations::instance();
        if (home && locations) {
            if (MapTileLocation* location = locations->GetLocationAtCoord(home->coordinate))
                location->GoToLocation();
        }
        return true;
    }
    return false;
}

engine::Routine AutomatedObjectiveCompleter::CompleteObjectives() {
    while (running) {
        // The objectives open now, by id: one may close while the camera moves to another.
        std::vector<int> open;
        if (ObjectiveSystemManager* objectives = ObjectiveSystemManager::instance()) {
            for (CityObjective* objective : objectives->ActiveObjectives())
                if (objective) open.push_back(objective->data().uniqueId);
        }
        for (int id : open) {
            ObjectiveSystemManager* objectives = ObjectiveSystemManager::instance();
            if (!objectives) break;
            if (CompleteObjective(*objectives, id)) co_await engine::WaitSeconds{STEP_SECONDS};
        }
        if (ObjectiveSystemManager* objectives = ObjectiveSystemManager::instance()) {
            objectives->DebugRefreshObjectives();
            ++refreshes_;
        }
        // Reached in each round, even with no manager or nothing open, so the loop gives control
        // back instead of spinning. Three visited objectives take about 0.3 s, and this wait adds
        // 0.1 s.
        co_await engine::WaitSeconds{STEP_SECONDS};
    }
}

}  // namespace sy::objectives
