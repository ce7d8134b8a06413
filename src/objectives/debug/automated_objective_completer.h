#pragma once
// AutomatedObjectiveCompleter: a testers' tool on the world map. Switched on (`runTest`), it completes
// every open objective in turn, moving the map's camera to each one's home city, then has the objective
// system refresh its objectives and starts over, for as long as the game runs. It never stops by itself.
//
// Fields (World scene): "runTest" (bool, off in the shipped scene; a tester switches it on).
#include <vector>

#include "engine/object/component.h"
#include "engine/routine/routine.h"

namespace engine {
class FieldReader;
}

namespace sy::objectives {

class ObjectiveSystemManager;

class AutomatedObjectiveCompleter : public engine::Behaviour {
  public:
    static constexpr float STEP_SECONDS = 0.1f;

    bool runTest = false;
    bool running = false;

    void Read(const engine::FieldReader& r);
    /// Objectives it completed since it started (one left unclaimed is visited again, not counted again).
    int completedCount() const { return completed_; }
    /// Rounds of refreshing the objectives since it started.
    int refreshCount() const { return refreshes_; }

  protected:
    void Update() override;

  private:
    engine::Routine CompleteObjectives();
    /// Marks the open objective with this id complete and shows its city; false when it is no longer open.
    bool CompleteObjective(ObjectiveSystemManager& objectives, int uniqueId);

    int completed_ = 0;
    int refreshes_ = 0;
};

}  // namespace sy::objectives
