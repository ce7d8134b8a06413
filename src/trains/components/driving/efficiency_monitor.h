#pragma once
// TrainEfficiencyMonitor: rates how efficiently the player brings one train to its exit, from 0 to 1: the
// time the trip took against the time it needed at full speed toward its best exit, and the time the train
// stood still. The round's difficulty hears the monitor start and finish through the static events and reads
// the ratings when the train scores or crashes.
//
// As a train component it follows its train: the measurement starts when the train stands on its track
// and again when the locomotive begins to enter (so the approach does not count), it counts in every
// moving-state update, and it commits when the component is removed or the train destroyed. The same
// steps can be driven by hand (Attach, HandleTrainOnPostInitialise, HandleLocomotiveBeginEntry, TrainUpdate,
// CleanUp) over any IEfficiencyMonitorTrain.
#include <memory>

#include "core/containers/ranges.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "trains/component_base/train_component.h"
#include "trains/components/driving/efficiency_monitor_rating.h"

namespace sy {

/// The round's tuning of the ratings: from the train's spawn data, and the level's override length.
struct EfficiencyMonitorTuning {
    /// Predicted time over time taken, mapped to a travel score of 0 to 1.
    FloatRange distanceEfficiencyRange{0.91f, 1.05f};
    /// Time stopped, mapped to a stopped score of 1 to 0.
    FloatRange stoppedTimeRange{0.0f, 1.0f};
    /// Share of the stopped score in the efficiency.
    float stoppedTrainWeight = 0.5f;
    /// The distance to the exit every train is rated by when 0 or more; else each its own.
    float overrideTrackLength = -1.0f;
};

/// What the monitor reads of its train.
class IEfficiencyMonitorTrain {
  public:
    virtual ~IEfficiencyMonitorTrain() = default;
    virtual bool IsEngineOn() const = 0;
    virtual float CurrentSpeed() const = 0;
    /// The engine's top speed.
    virtual float MaxSpeed() const = 0;
    /// The round's pace scale (0 while the round's time is stopped).
    virtual float PaceTimeScale() const = 0;
    /// Straight-line distance from the train to its best potential exit gate.
    virtual float DistanceToBestExit() const = 0;
    /// The train definition's weight in the round's efficiency average.
    virtual int WeightOfTrainEfficiency() const = 0;
    virtual EfficiencyMonitorTuning EfficiencyTuning() const = 0;
};

/// Where a train's monitor finds the round's tuning; the round registers it while it runs. Without it the
/// tuning's defaults apply.
class IEfficiencyTuningSource {
  public:
    virtual ~IEfficiencyTuningSource() = default;
    virtual EfficiencyMonitorTuning EfficiencyTuning() const = 0;

    static IEfficiencyTuningSource* Current();
    /// Registers `source` (null to clear).
    static void SetCurrent(IEfficiencyTuningSource* source);
};

class ComponentEfficiencyMonitorData;
class TrainsRound;

class TrainEfficiencyMonitor : public TrainComponentUpdate {
  public:
    /// A train at or below this speed counts as stopped.
    static constexpr float STOPPED_SPEED = 0.01f;

    TrainEfficiencyMonitor() = default;
    /// Commits when it goes without a clean-up, so no listener keeps a monitor that is gone.
    ~TrainEfficiencyMonitor() override;
    TrainEfficiencyMonitor(const TrainEfficiencyMonitor&) = delete;
    TrainEfficiencyMonitor& operator=(const TrainEfficiencyMonitor&) = delete;

    /// Copies the train's weight and announces the monitor on the round's trains (OnEfficiencyMonitorStarted;
    /// OnEfficiencyMonitorFinished follows once, when it commits); null: announced nowhere.
    void Attach(IEfficiencyMonitorTrain& train, TrainsRound* round);
    /// Starts the measurement.
    void HandleTrainOnPostInitialise();
    /// Starts the measurement again, the first time only.
    void HandleLocomotiveBeginEntry();
    /// Adds the engine's frame time to the time stopped or moving, then recomputes the time to the exit.
    void TrainUpdate() override;
    void TrainUpdate(float dt);
    void TrainLateUpdate() override {}
    /// Commits and leaves the train's events.
    void CleanUp() override;
    /// Raises the finished event, once.
    void CommitEfficiency();

    /// 1 − the place of the time stopped in the stopped-time range (clamped to 0..1).
    float stoppedEfficiency() const;
    /// The place of predicted time ÷ time taken in the distance range (clamped); 1 before any moving time.
    float distanceEfficiency() const;
    /// The distance and stopped ratings blended by the stopped weight.
    float CurrentEfficiency() const;
    /// The distance rating the train will get when it goes on at full speed.
    float ExpectedDistanceEfficiency() const;
    float ExpectedEfficiencyData() const;
    TrainEfficiencyData GetEfficiencyData() const;
    /// The level's override length when it is 0 or more, else the straight-line distance to the best exit.
    float CalcDistanceToExit() const;
    /// The distance to the exit over the top speed at the round's pace. While the train cannot move (no top
    /// speed or the pace stopped) the last time computed stands, as the distance over 0 would be infinite.
    float CalcTimeToExit() const;

    /// What it rates (the train it is attached to, or the one given to Attach).
    IEfficiencyMonitorTrain* ratedTrain() const { return train_; }
    /// Its data when attached as a component (its importance is not read).
    std::shared_ptr<ComponentEfficiencyMonitorData> data;

    /// Seconds moving and stopped since the measurement started.
    float timeTaken = 0.0f;
    float timeStopped = 0.0f;
    /// Seconds the trip should take at full speed, fixed when the measurement starts.
    float predictedTime = 0.0f;
    /// Seconds still needed at full speed.
    float timeToExit = 0.0f;
    bool committed = false;
    int weightOfTrainEfficiency = 0;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;

  private:
    void StartMeasurement();
    EfficiencyMonitorTuning Tuning() const;

    IEfficiencyMonitorTrain* train_ = nullptr;
    engine::Ref<TrainsRound> round_;
    bool waitingForEntry_ = true;
    std::unique_ptr<IEfficiencyMonitorTrain> hostView_;  // the attached train, seen as the monitor needs it
    engine::Subscription postInitialise_;
    engine::Subscription locomotiveEntry_;
};

}  // namespace sy
