/*
 * Joins the level controller to the base spawn controller through the nested Level, which forwards
 * each request to the controller it refers to. When that reference is empty, requests give empty
 * results and TakeTrain does nothing.
 */
#include "round/spawning/level_spawn_controller.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "round/level/level_controller.h"

namespace sy {

SY_REGISTER_COMPONENT_AS(LevelSpawnController, LevelSpawner::COMPONENT_NAME);

void LevelSpawnController::Initialise(LevelController& controller, std::shared_ptr<SpawnData> spawnData) {
    // Set before the base is initialised, so the level it receives can already answer.
    level_.controller = &controller;
    SpawnController::Initialise(level_, std::move(spawnData));
}

void LevelSpawnController::OverrideSpawning(std::shared_ptr<ControlledSpawnData> spawnData) {
    // The base takes the list by reference, so a null pointer has to stop here.
    if (!spawnData) {
        engine::Log::Warning("SpawnController: a spawn override without a spawn list is ignored");
        return;
    }
    SpawnController::OverrideSpawning(*spawnData);
}

std::vector<Track*> LevelSpawnController::Level::tracks() const {
    return controller ? controller->tracks() : std::vector<Track*>{};
}

void LevelSpawnController::Level::GetTracks(std::vector<Track*>& out) const {
    if (controller) {
        controller->GetTracks(out);
    } else {
        // Clearing keeps a reused vector from holding tracks of an earlier call.
        out.clear();
    }
}

const LevelData* LevelSpawnController::Level::levelData() const {
    return controller ? controller->levelData() : nullptr;
}

engine::Transform* LevelSpawnController::Level::trainContainer() const {
    return controller ? controller->trainContainer() : nullptr;
}

void LevelSpawnController::Level::TakeTrain(Train& train) {
    if (controller) controller->TakeTrain(train);
}

RoundTutorials* LevelSpawnController::Level::tutorials() const {
    return controller ? controller->tutorials() : nullptr;
}

}  // namespace sy
