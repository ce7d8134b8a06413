#pragma once
// LevelSpawnController: the spawn controller as the level controller adds it to its own object (under the
// component name "SpawnController") and sets it up when PreGame is left.
#include <memory>

#include "engine/object/ref.h"
#include "round/spawning/level_spawner.h"
#include "round/spawning/spawn_controller.h"
#include "round/spawning/spawn_controller_level.h"

namespace sy {

class LevelSpawnController : public SpawnController, public LevelSpawner {
  public:
    void Initialise(LevelController& controller, std::shared_ptr<SpawnData> spawnData) override;
    void OverrideSpawning(std::shared_ptr<ControlledSpawnData> spawnData) override;
    bool HasOverrideTrainsWaiting() const override { return SpawnController::HasOverrideTrainsWaiting(); }

  private:
    /// The level controller read as the spawner's level.
    class Level : public SpawnControllerLevel {
      public:
        std::vector<Track*> tracks() const override;
        void GetTracks(std::vector<Track*>& out) const override;
        const LevelData* levelData() const override;
        engine::Transform* trainContainer() const override;
        void TakeTrain(Train& train) override;
        RoundTutorials* tutorials() const override;
        engine::Ref<LevelController> controller;
    };
    Level level_;
};

}  // namespace sy
