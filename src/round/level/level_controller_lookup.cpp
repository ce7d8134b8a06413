/*
 * Adapts the live level controller to the touch lookups, fetching it and building fresh lists on
 * every call, so nothing is cached between calls and both lists are empty when there is no
 * controller.
 */
#include "round/level/level_controller_lookup.h"

#include "engine/object/world.h"
#include "round/input/train_controller_input_handler.h"
#include "round/level/level_controller.h"
#include "trains/train.h"

namespace sy {

std::vector<LookupTrain*> LevelControllerLookup::trains() const {
    std::vector<LookupTrain*> out;
    const LevelController* level = LevelController::instance();
    if (level == nullptr) return out;
    const std::vector<Train*> trains = level->trains();  // only the trains that still exist
    out.reserve(trains.size());
    for (Train* t : trains) {
        // A train marked for destroy can still be in the controller's list, so it is dropped here.
        if (t->IsMarkedForDestroy()) continue;
        out.push_back(&TrainControllerInputHandler::For(*t));
    }
    return out;
}

std::vector<Track*> LevelControllerLookup::tracks() const {
    const LevelController* level = LevelController::instance();
    return level ? level->tracks() : std::vector<Track*>{};
}

}  // namespace sy
