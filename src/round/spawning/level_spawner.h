#pragma once
// LevelSpawner: what the level controller asks of the round's spawner. The spawn controller implements it
// and registers itself under the component name "SpawnController"; the level controller adds it to its
// own object when it starts and sets it up when PreGame is left. Without one no train is spawned.
#include <memory>

namespace sy {

class LevelController;
class SpawnData;
class ControlledSpawnData;

class LevelSpawner {
  public:
    static constexpr const char* COMPONENT_NAME = "SpawnController";

    virtual ~LevelSpawner() = default;
    virtual void Initialise(LevelController& controller, std::shared_ptr<SpawnData> spawnData) = 0;
    virtual void OverrideSpawning(std::shared_ptr<ControlledSpawnData> spawnData) = 0;
    virtual bool HasOverrideTrainsWaiting() const = 0;
};

}  // namespace sy
