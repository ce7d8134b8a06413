/*
 * Times one train's trip and turns the times into ratings from 0 to 1. Attaching wraps the host in
 * a view, subscribes to the start events and announces the monitor; each start event takes a fresh
 * prediction and zeroes the clocks. TrainUpdate then adds every frame to either the moving or the
 * stopped time and refreshes the time still needed. The ratings are computed on demand from these
 * fields and the current tuning, so a change of tuning alters them at once. Committing announces
 * the end a single time, from CleanUp or the destructor.
 */
#include "trains/components/driving/efficiency_monitor.h"

#include <algorithm>

#include "engine/time/time.h"
#include "track/gates/track_gate.h"
#include "trains/component_base/train_component_types.h"
#include "trains/components/driving/train_engine.h"
#include "trains/data/component_misc_data.h"
#include "trains/environment/game_pace_source.h"
#include "trains/train.h"
#include "trains/train_definition.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainEfficiencyMonitor);

namespace {

// Shared by all monitors and not owned: whoever registers a source must clear it before the source
// is destroyed.
IEfficiencyTuningSource* currentTuningSource = nullptr;

/// A live train as the monitor reads it.
class HostEfficiencyTrain : public IEfficiencyMonitorTrain {
  public:
    // A host whose behaviour is not a Train leaves the owner null; distance and weight then read
    // 0, while the engine values still work.
    explicit HostEfficiencyTrain(ITrainHost& host)
        : host_(host), owner_(dynamic_cast<Train*>(&host.trainBehaviour())) {}

    bool IsEngineOn() const override { return host_.engine() && host_.engine()->engineOn; }
    float CurrentSpeed() const override { return host_.engine() ? host_.engine()->currentTrainSpeed : 0.0f; }
    float MaxSpeed() const override { return host_.engine() ? host_.engine()->GetMaxSpeed() : 0.0f; }
    float PaceTimeScale() const override {
        const IGamePace* pace = IGamePace::Current();
        const float dt = engine::Time::deltaTime();
        // The paced frame time is the frame time times the pace, so their ratio is the pace.
        if (!pace || dt <= 0.0f) return 1.0f;
        // A frame of 0.02 s with a paced time of 0.01 s gives 0.5.
        return pace->deltaTime() / dt;
    }
    float DistanceToBestExit() const override {
        if (!owner_ || !owner_->GetBestTargetExit()) return 0.0f;
        return glm::distance(owner_->GetPosition(), owner_->GetBestTargetExit()->Position());
    }
    int WeightOfTrainEfficiency() const override {
        return owner_ && owner_->definition ? owner_->definition->weightOfTrainEfficiency : 0;
    }
    EfficiencyMonitorTuning EfficiencyTuning() const override {
        const IEfficiencyTuningSource* source = IEfficiencyTuningSource::Current();
        return source ? source->EfficiencyTuning() : EfficiencyMonitorTuning{};
    }
    Train* owner() const { return owner_.Get(); }

  private:
    ITrainHost& host_;
    engine::Ref<Train> owner_;
};

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

IEfficiencyTuningSource* IEfficiencyTuningSource::Current() {
    return currentTuningSource;
}

void IEfficiencyTuningSource::SetCurrent(IEfficiencyTuningSource* source) {
    currentTuningSource = source;
}

TrainEfficiencyMonitor::~TrainEfficiencyMonitor() {
    CommitEfficiency();
}

void TrainEfficiencyMonitor::AttachedToTrain(ITrainHost& host, const std::shared_ptr<TrainComponentData>& d) {
    data = std::dynamic_pointer_cast<ComponentEfficiencyMonitorData>(d);
    auto view = std::make_unique<HostEfficiencyTrain>(host);
    if (Train* owner = view->owner()) {
        locomotiveEntry_ = TrainsRound::Of(host.trainBehaviour())
                               .trains.OnTrainBeganEntry.Subscribe([this, owner](Train& t) {
                                   // The event is raised for the round's trains in general, so
                                   // other trains' entries are filtered out.
                                   if (&t != owner) return;
                                   HandleLocomotiveBeginEntry();
                                   locomotiveEntry_.Reset();
                               });
    }
    // Stored before Attach, because train_ is a plain pointer into this view and lives only as
    // long as it does.
    hostView_ = std::move(view);
    postInitialise_ = host.OnPostInitialise().Subscribe([this] { HandleTrainOnPostInitialise(); });
    Attach(*hostView_, &TrainsRound::Of(host.trainBehaviour()));
}

void TrainEfficiencyMonitor::Attach(IEfficiencyMonitorTrain& train, TrainsRound* round) {
    train_ = &train;
    round_ = round;
    waitingForEntry_ = true;
    weightOfTrainEfficiency = train.WeightOfTrainEfficiency();
    // Comes last so that listeners already see the train and its weight; the measurement itself
    // has not been started here.
    if (TrainsRound* trains = round_.Get()) trains->parts.OnEfficiencyMonitorStarted.Invoke(*this);
}

void TrainEfficiencyMonitor::HandleTrainOnPostInitialise() {
    StartMeasurement();
}

void TrainEfficiencyMonitor::HandleLocomotiveBeginEntry() {
    // Later entries are ignored, as restarting would wipe the times gathered so far.
    if (!waitingForEntry_) return;
    waitingForEntry_ = false;
    StartMeasurement();
}

void TrainEfficiencyMonitor::StartMeasurement() {
    // Both start equal, but only timeToExit is recomputed later. With 100 units to go at a speed
    // of 20, both are 5 s. If the train cannot move yet, the previous timeToExit is taken, which
    // is 0 on a new monitor.
    predictedTime = timeToExit = CalcTimeToExit();
    timeTaken = timeStopped = 0.0f;
}

void TrainEfficiencyMonitor::TrainUpdate() {
    TrainUpdate(engine::Time::deltaTime());
}

void TrainEfficiencyMonitor::TrainUpdate(float dt) {
    if (!train_) return;
    // A train with its engine off counts as stopped even while it still rolls.
    if (!train_->IsEngineOn() || train_->CurrentSpeed() <= STOPPED_SPEED) {
        timeStopped += dt;
    } else {
        timeTaken += dt;
    }
    timeToExit = CalcTimeToExit();
}

void TrainEfficiencyMonitor::CleanUp() {
    CommitEfficiency();
    postInitialise_.Reset();
    locomotiveEntry_.Reset();
}

void TrainEfficiencyMonitor::CommitEfficiency() {
    if (committed) return;
    // Set before the event, so a listener that leads back here cannot raise it twice. It is set
    // even when the round is gone and nothing is announced.
    committed = true;
    if (TrainsRound* trains = round_.Get()) trains->parts.OnEfficiencyMonitorFinished.Invoke(*this);
}

EfficiencyMonitorTuning TrainEfficiencyMonitor::Tuning() const {
    return train_ ? train_->EfficiencyTuning() : EfficiencyMonitorTuning{};
}

float TrainEfficiencyMonitor::stoppedEfficiency() const {
    // With the default range of 0 to 1 s, 0.25 s of standing gives 0.75, and 1 s or more gives 0.
    return 1.0f - Clamp01(Tuning().stoppedTimeRange.GetParam(timeStopped));
}

float TrainEfficiencyMonitor::distanceEfficiency() const {
    if (timeTaken <= 0.0f) return 1.0f;
    // With the default range of 0.91 to 1.05, a trip predicted at 10 s and done in 10 s has ratio
    // 1 and rates (1 - 0.91) / 0.14, about 0.64. A full rating needs about 9.5 s or less, and from
    // about 11 s on it is 0.
    return Clamp01(Tuning().distanceEfficiencyRange.GetParam(predictedTime / timeTaken));
}

float TrainEfficiencyMonitor::CurrentEfficiency() const {
    // The weight is the share of the stopped rating: 0 leaves only the distance rating, 1 only the
    // stopped one. At 0.5, ratings of 0.64 and 0.75 give about 0.7.
    return Lerp(distanceEfficiency(), stoppedEfficiency(), Tuning().stoppedTrainWeight);
}

float TrainEfficiencyMonitor::ExpectedDistanceEfficiency() const {
    // Time spent plus time still needed stands in for the final trip time: 10 s predicted, 4 s
    // taken and 6 s left give ratio 1. Stopped time is left out, as it has its own rating.
    const float total = timeTaken + timeToExit;
    // Nothing taken and nothing left: rated as a trip not yet under way.
    if (total <= 0.0f) return 1.0f;
    return Clamp01(Tuning().distanceEfficiencyRange.GetParam(predictedTime / total));
}

float TrainEfficiencyMonitor::ExpectedEfficiencyData() const {
    return Lerp(ExpectedDistanceEfficiency(), stoppedEfficiency(), Tuning().stoppedTrainWeight);
}

TrainEfficiencyData TrainEfficiencyMonitor::GetEfficiencyData() const {
    return TrainEfficiencyData(CurrentEfficiency(), stoppedEfficiency(), distanceEfficiency(),
                               static_cast<float>(weightOfTrainEfficiency));
}

float TrainEfficiencyMonitor::CalcDistanceToExit() const {
    const float overrideLength = Tuning().overrideTrackLength;
    // An override of 0 is valid and makes the distance 0; only a negative value falls through to
    // the train's own distance.
    if (overrideLength >= 0.0f) return overrideLength;
    return train_ ? train_->DistanceToBestExit() : 0.0f;
}

float TrainEfficiencyMonitor::CalcTimeToExit() const {
    if (!train_) return timeToExit;
    const float speed = train_->MaxSpeed() * train_->PaceTimeScale();
    // Guards the division when the top speed or the pace is 0, keeping the last estimate so that a
    // pause does not disturb the expected rating.
    if (speed <= 0.0f) return timeToExit;
    return CalcDistanceToExit() / speed;
}

}  // namespace sy
