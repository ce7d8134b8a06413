// What the round's trains read of the round while it runs: the tuning of their efficiency ratings (the
// active spawn data's ranges and stopped weight, the level's override length), their exit watchers' lock
// times, loop and overshoot, and the switch of their collision warnings. Read when a train asks, as the
// spawn data and difficulty change during a round. Also the carriage pool: carriages come and go with every
// train, and building one (its model, colliders and looks) is the costliest thing a round frame does.
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/pool/pool.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_parts.h"
#include "round/crashes/collision_warning_relay.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "round/spawning/spawn_data.h"
#include "trains/carriage/carriage_pool.h"
#include "trains/components/driving/efficiency_monitor.h"
#include "trains/components/route/train_gate_watcher.h"
#include "trains/train_host.h"
#include "trains/trains_round.h"

namespace sy {
namespace {

constexpr const char* CARRIAGE_POOL_OBJECT_NAME = "CarriageSpawnPool";

class RoundTrainLinks : public engine::Behaviour, public IEfficiencyTuningSource, public IGateWatcherRound {
  public:
    void Awake() override {
        IEfficiencyTuningSource::SetCurrent(this);
        IGateWatcherRound::SetCurrent(this);
        RoundContext::On(gameObject()).trains().switchWarningSystem = [](ITrainHost& train, bool enabled) {
            TrainCollisionListener* listener = train.GetTrainComponent<TrainCollisionListener>();
            if (!listener) return false;
            if (enabled) {
                listener->EnableWarningSystem();
            } else {
                listener->DisableWarningSystem();
            }
            return true;
        };
    }
    void OnDestroy() override {
        if (IEfficiencyTuningSource::Current() == this) IEfficiencyTuningSource::SetCurrent(nullptr);
        if (IGateWatcherRound::Current() == this) IGateWatcherRound::SetCurrent(nullptr);
        if (TrainsRound* trains = TrainsRound::FindOf(*this)) trains->switchWarningSystem = nullptr;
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

    LockTimes ExitLocks() const override {
        LockTimes times;
        const LevelController* level = LevelController::instance();
        const std::shared_ptr<SpawnData> spawn = level ? level->ActiveSpawnData() : nullptr;
        if (!spawn) return times;
        const ExitLockLimits limits = spawn->exitLocks();
        times.currentTrackTime = limits.currentTrackTime;
        times.desiredTime = limits.desiredTime;
        times.successTrackTime = limits.successTrackTime;
        times.stoppedModifier = limits.stoppedModifier;
        return times;
    }
    bool HasLoopingTrack() const override {
        LevelController* level = LevelController::instance();
        return level && level->HasLoopingTrack();
    }
    float OvershootLoopAngle() const override {
        const LevelController* level = LevelController::instance();
        const LevelData* data = level ? level->levelData() : nullptr;
        return data ? data->overshootLoopAngle : TrainGateWatcher::DEFAULT_OVERSHOOT_LOOP_ANGLE;
    }
};

}  // namespace

void round_parts::AddTrainLinks(engine::GameObject& round) {
    round.AddComponent<RoundTrainLinks>();
    if (engine::FindObjectOfType<CarriageSpawnPoolManager>(true)) return;
    engine::GameObject& pool = engine::GameObject::Create(CARRIAGE_POOL_OBJECT_NAME);
    pool.AddComponent<engine::Pool>().poolName = CARRIAGE_POOL_OBJECT_NAME;
    pool.AddComponent<CarriageSpawnPoolManager>();
}

}  // namespace sy
