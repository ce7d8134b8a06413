/*
 * Rates a trip by how long the train ran against a prediction, and by how long it stood still.
 * StartMeasurement fixes the prediction and zeroes two clocks; TrainUpdate then feeds one clock or
 * the other and refreshes the time still to go. The efficiency getters store nothing: they work
 * from those times and the tuning on every call. Attach must come first, since without a train
 * updates are ignored and default tuning applies. Clean-up announces the result through the
 * finished event, at most once.
 */
#include "trains/components/efficiency_monitor.h"

#include <algorithm>

#include "engine/time/time.h"

namespace sy {

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void TrainEfficiencyMonitor::Attach(IEfficiencyMonitorTrain& train) {
    train_ = &train;
    waitingForEntry_ = true;
    weightOfTrainEfficiency = train.WeightOfTrainEfficiency();
    OnEfficiencyMonitorStarted.Invoke(*this);
}

// The first of two starts: the measurement begins again when the locomotive first enters, which
// drops whatever the clocks gathered before then.
void TrainEfficiencyMonitor::HandleTrainOnPostInitialise() {
    StartMeasurement();
}

void TrainEfficiencyMonitor::HandleLocomotiveBeginEntry() {
    // Later entries are ignored, so a trip under way keeps its prediction and its clocks.
    if (!waitingForEntry_) return;
    waitingForEntry_ = false;
    StartMeasurement();
}

void TrainEfficiencyMonitor::StartMeasurement() {
    predictedTime = timeToExit = CalcTimeToExit();
    timeTaken = timeStopped = 0.0f;
}

void TrainEfficiencyMonitor::TrainUpdate() {
    TrainUpdate(engine::Time::deltaTime());
}

void TrainEfficiencyMonitor::TrainUpdate(float dt) {
    if (!train_) return;
    // Each step goes to one clock only. A train with its engine on but at or below STOPPED_SPEED
    // still counts as stopped.
    if (!train_->IsEngineOn() || train_->CurrentSpeed() <= STOPPED_SPEED) {
        timeStopped += dt;
    } else {
        timeTaken += dt;
    }
    timeToExit = CalcTimeToExit();
}

void TrainEfficiencyMonitor::CleanUp() {
    CommitEfficiency();
}

void TrainEfficiencyMonitor::CommitEfficiency() {
    if (committed) return;
    // Set before the event, so a listener that commits again does not announce a second result.
    committed = true;
    OnEfficiencyMonitorFinished.Invoke(*this);
}

EfficiencyMonitorTuning TrainEfficiencyMonitor::Tuning() const {
    return train_ ? train_->EfficiencyTuning() : EfficiencyMonitorTuning{};
}

float TrainEfficiencyMonitor::stoppedEfficiency() const {
    return 1.0f - Clamp01(Tuning().stoppedTimeRange.GetParam(timeStopped));
}

float TrainEfficiencyMonitor::distanceEfficiency() const {
    if (timeTaken <= 0.0f) return 1.0f;
    // A trip predicted at 30 s that has taken 40 s hands 0.75 to the range.
    return Clamp01(Tuning().distanceEfficiencyRange.GetParam(predictedTime / timeTaken));
}

float TrainEfficiencyMonitor::CurrentEfficiency() const {
    // The weight moves the result from distance towards stopping: 0.8 and 0.4 with a weight of
    // 0.25 give 0.7.
    return Lerp(distanceEfficiency(), stoppedEfficiency(), Tuning().stoppedTrainWeight);
}

// Counts the time still to go, so it can be read mid-trip: 30 s predicted, 20 s taken and 20 s
// left give a ratio of 0.75, where distanceEfficiency would use 1.5.
float TrainEfficiencyMonitor::ExpectedDistanceEfficiency() const {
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
    // An override of 0 is a real length; a negative one asks the train.
    if (overrideLength >= 0.0f) return overrideLength;
    return train_ ? train_->DistanceToBestExit() : 0.0f;
}

float TrainEfficiencyMonitor::CalcTimeToExit() const {
    if (!train_) return timeToExit;
    const float speed = train_->MaxSpeed() * train_->PaceTimeScale();
    // Keeps the last estimate rather than divide by zero. Otherwise 100 units at a top speed of 10
    // and a pace of 2 take 5 s.
    if (speed <= 0.0f) return timeToExit;
    return CalcDistanceToExit() / speed;
}

}  // namespace sy
