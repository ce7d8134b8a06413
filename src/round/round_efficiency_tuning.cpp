// The round's tuning of the trains' efficiency ratings: the active spawn data's ranges and stopped weight
// and the level's override length, read when a monitor asks (the spawn data can change during a round).
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "round/level_controller.h"
#include "round/level_data.h"
#include "round/round_assembly.h"
#include "round/spawn_data.h"
#include "trains/components/efficiency_monitor.h"

namespace sy {
namespace {

class RoundEfficiencyTuning : public engine::Behaviour, public IEfficiencyTuningSource {
  public:
    void Awake() override { IEfficiencyTuningSource::SetCurrent(this); }
    void OnDestroy() override {
        if (IEfficiencyTuningSource::Current() == this) IEfficiencyTuningSource::SetCurrent(nullptr);
    }

    EfficiencyMonitorTuning EfficiencyTuning() const override {
        EfficiencyMonitorTuning tuning;
        const LevelController* level = LevelController::instance();
        if (!level) return tuning;
        if (const std::shared_ptr<SpawnData> spawn = level->ActiveSpawnData()) {
            tuning.distanceEfficiencyRange = spawn->distanceEfficiencyRange;
            tuning.stoppedTimeRange = spawn->stoppedTimeRange;
            tuning.stoppedTrainWeight = spawn->stoppedTrainWeight;
        }
        if (const LevelData* data = level->levelData())
            tuning.overrideTrackLength = data->overideTrackLengthForEfficiencyPurposes;
        return tuning;
    }
};

[[maybe_unused]] const bool kRegistered = RoundAssembly::RegisterPart(
    "RoundEfficiencyTuning", RoundAssembly::ROUND_SERVICES,
    [](engine::GameObject& round) { round.AddComponent<RoundEfficiencyTuning>(); });

}  // namespace
}  // namespace sy
