/*
 * Blocks and unblocks track gates around one moving train, and remembers in flags which blocks it
 * holds. Attaching only subscribes to post-initialise; that handler blocks the entrance, records
 * the exits and subscribes to track and target changes. From then on TrainUpdate compares travel
 * times, or angles on a loop, with the lock limits, while the event handlers drop blocks whose
 * exit no longer applies. A gate must be released before its reference is replaced, since the flag
 * does not say which gate it belonged to. CleanUp ends the subscriptions and routines and releases
 * what is still held.
 */
#include "trains/components/route/train_gate_watcher.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/mathf.h"
#include "track/connections/track_connection.h"
#include "track/gates/track_gate.h"
#include "track/track.h"
#include "trains/carriage/carriage.h"
#include "trains/component_base/train_component_types.h"
#include "trains/components/driving/train_engine.h"
#include "trains/data/component_route_data.h"
#include "trains/environment/game_pace_source.h"
#include "trains/feedback/train_flying_indicators.h"
#include "trains/train.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainGateWatcher);

namespace {

IGateWatcherRound* currentRound = nullptr;

// Stands for the arrival time when speed is zero: no limit is above it, so nothing is locked.
constexpr float kNever = std::numeric_limits<float>::max();

/// Degrees from +z to (x, z), negative when x > 0.
float GroundAngle(const engine::Vector3& v) {
    const float length = std::sqrt(v.x * v.x + v.z * v.z);
    if (length <= 0.0f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp.
    const float unsignedAngle = glm::degrees(std::acos(std::clamp(v.z / length, -1.0f, 1.0f)));
    return v.x > 0.0f ? -unsignedAngle : unsignedAngle;
}

}  // namespace

IGateWatcherRound* IGateWatcherRound::Current() {
    return currentRound;
}

void IGateWatcherRound::SetCurrent(IGateWatcherRound* round) {
    currentRound = round;
}

// The caller stores the result and passes it back as the next currentlyBlocking. With limit 1,
// successive times of 1.2, 0.8, 0.7 and 1.0 give no call, a block, no call and an unblock, because
// the comparison is strict. A null gate reports false with no call made.
bool TrainGateWatcher::CheckLimit(float time, float limit, TrackGate* gate, bool currentlyBlocking) {
    if (!gate) return false;
    if (time < limit) {
        if (!currentlyBlocking) gate->BlockGate();
        return true;
    }
    if (currentlyBlocking) gate->UnblockGate();
    return false;
}

// From +z to +x about the centre the angles are 0 and -90, so the delta is -90; wrapping makes 170
// to -170 come out as 20, not -340.
float TrainGateWatcher::LoopAngleDelta(const engine::Vector3& centre, const engine::Vector3& from,
                                       const engine::Vector3& to) {
    return engine::Mathf::DeltaAngle(GroundAngle(from - centre), GroundAngle(to - centre));
}

Train* TrainGateWatcher::Owner() const {
    return train() ? dynamic_cast<Train*>(&train()->trainBehaviour()) : nullptr;
}

void TrainGateWatcher::AttachedToTrain(ITrainHost& host, const std::shared_ptr<TrainComponentData>& data) {
    componentWatcherData = std::dynamic_pointer_cast<ComponentTrainWatcherData>(data);
    postInitialise_ = host.OnPostInitialise().Subscribe([this] { HandleTrainInitialised(); });
}

void TrainGateWatcher::HandleTrainInitialised() {
    Train* owner = Owner();
    if (!owner) return;
    trackChanged_ =
        owner->OnTrainTrackChanged.Subscribe([this](Train&, Track*, Heading) { HandleTrackChanged(); });
    targetChanged_ = owner->OnTrainTargetTrackChanged.Subscribe(
        [this](Train&, const Destination&) { HandleTargetChanged(); });
    // The lock times are read once here; without a round the struct's defaults stay.
    if (const IGateWatcherRound* round = IGateWatcherRound::Current()) exitLockSettings = round->ExitLocks();
    const std::vector<TrackGate*> exits = owner->potentialExits();
    loopGates.assign(exits.begin(), exits.end());
    // Same length and order as loopGates, as UpdateLoopGates indexes both with one i.
    blockedLoopGates.assign(loopGates.size(), false);
    entranceGate = owner->GetEntranceGate();
    if (TrackGate* g = entranceGate.Live()) g->BlockGate();
    currentExit = owner->GetExitGate();
    desiredExit = owner->GetBestTargetExit();
    if (!owner->carriages().empty() && owner->carriages().back()) {
        lastCarriageEntered_ = owner->carriages().back()->OnCarriageFinishEntry.Subscribe([this](Carriage&) {
            const float delay = componentWatcherData ? componentWatcherData->reopenEntryGateDelay : 0.5f;
            if (Train* o = Owner())
                reopenEntranceRoutine_ = engine::StartRoutine(*o, ReopenEntranceAfter(delay));
        });
    }
}

engine::Routine TrainGateWatcher::ReopenEntranceAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    reopenEntranceRoutine_ = {};
    if (TrackGate* g = entranceGate.Live()) g->UnblockGate();
    // Emptied so that CleanUp does not release the entrance a second time.
    entranceGate = {};
}

void TrainGateWatcher::TrainUpdate() {
    Train* owner = Owner();
    TrainEngine* engine = train() ? train()->engine() : nullptr;
    if (!owner || !engine) return;
    // A floor on the speed keeps a stopped train's exit locked. With maxSpeed 10, stoppedModifier
    // 0.5 and the train at rest, speed is 5, so an exit 4 units ahead counts as 0.8 s away and
    // falls under a limit of 1 s.
    const float speed =
        std::max(engine->maxSpeed * exitLockSettings.stoppedModifier, engine->currentTrainSpeed);
    const bool success = currentExit.Live() && currentExit.Live()->destination == owner->destination();
    const float timeToCurrent = speed > 0.0f ? owner->GetDistanceToCurrentExit() / speed : kNever;
    blockingCurrent = CheckLimit(
        timeToCurrent, success ? exitLockSettings.successTrackTime : exitLockSettings.currentTrackTime,
        currentExit.Live(), blockingCurrent);
    const IGateWatcherRound* round = IGateWatcherRound::Current();
    if (round && round->HasLoopingTrack()) {
        UpdateLoopGates(exitLockSettings.desiredTime);
        return;
    }
    UpdateDesiredExit();
    TrackGate* desired = desiredExit.Live();
    if (!desired) return;
    const float distance = glm::distance(owner->GetPosition(), desired->Position());
    const float timeToDesired = speed > 0.0f ? distance / speed : kNever;
    blockingDesired = CheckLimit(timeToDesired, exitLockSettings.desiredTime, desired, blockingDesired);
}

void TrainGateWatcher::UpdateDesiredExit() {
    Train* owner = Owner();
    TrackGate* best = owner ? owner->GetBestTargetExit() : nullptr;
    if (desiredExit == best) return;
    // Must run before desiredExit changes, or the old gate would stay blocked. The cleared flag
    // lets CheckLimit block the new gate afresh.
    if (TrackGate* g = desiredExit.Live(); blockingDesired && g) g->UnblockGate();
    blockingDesired = false;
    desiredExit = best;
}

void TrainGateWatcher::UpdateLoopGates(float desiredTime) {
    Train* owner = Owner();
    if (!owner || owner->trackHistory().IsEmpty()) return;
    const TrackSection& section = owner->trackHistory().CurrentSection();
    Track* loop = section.track.Get();
    Heading heading = section.heading();
    // On a connection the side being travelled to counts, not the track being left.
    if (section.trackConnection) {
        loop = section.trackConnection->to().track.Get();
        heading = section.trackConnection->to().heading;
    }
    const bool looped = loop && loop->IsLoopedTrack();
    const IGateWatcherRound* round = IGateWatcherRound::Current();
    const float overshoot = round ? round->OvershootLoopAngle() : DEFAULT_OVERSHOOT_LOOP_ANGLE;
    const bool left = heading == Heading::Left;
    // The window flips with the heading. With overshoot 10 and desiredTime 1, Left holds gates
    // from -10 to 1 degrees and other headings those from -1 to 10.
    const float low = -(left ? overshoot : desiredTime);
    const float high = left ? desiredTime : overshoot;
    const engine::Vector3 centre = looped ? loop->CentreOfLoopedTrack() : engine::Vector3(0.0f);
    const engine::Vector3 position = owner->GetPosition();
    for (std::size_t i = 0; i < loopGates.size(); ++i) {
        TrackGate* gate = loopGates[i].Live();
        if (!gate) continue;
        // Stays false off a loop, so gates blocked earlier are released on the next update.
        bool inside = false;
        if (looped) {
            const float d = LoopAngleDelta(centre, position, gate->Position());
            inside = d >= low && d <= high;
        }
        if (inside && !blockedLoopGates[i]) {
            gate->BlockGate();
            blockedLoopGates[i] = true;
        } else if (!inside && blockedLoopGates[i]) {
            gate->UnblockGate();
            blockedLoopGates[i] = false;
        }
    }
}

void TrainGateWatcher::ReleaseCurrentExit() {
    if (TrackGate* g = currentExit.Live(); blockingCurrent && g) g->UnblockGate();
    blockingCurrent = false;
}

void TrainGateWatcher::HandleTrackChanged() {
    Train* owner = Owner();
    if (!owner) return;
    // Released while currentExit still names the old gate, then replaced.
    ReleaseCurrentExit();
    currentExit = owner->GetExitGate();
    CancelTimedLock();
    if (!componentWatcherData || !componentWatcherData->lockUsingBreadcrumbs) return;
    if (!owner->IsOnTargetTrack() || !currentExit.Live()) return;
    if (!componentWatcherData->flyingIndicators) return;
    // The exit locks once the marker's flight to it is over.
    const float delay =
        TrainFlyingIndicators::BreadcrumbLockTime(*componentWatcherData->flyingIndicators, *owner);
    timerBlockedExit = currentExit;
    blockGateRoutine = engine::StartRoutine(*owner, BlockAfterRoundTime(delay));
}

engine::Routine TrainGateWatcher::BlockAfterRoundTime(float seconds) {
    // Round time: the paced frame time, so a held pace holds the lock back too.
    for (float waited = 0.0f; waited < seconds; waited += IGamePace::DeltaTime())
        co_await engine::NextFrame{};
    if (TrackGate* g = timerBlockedExit.Live()) {
        g->BlockGate();
        // Tells CancelTimedLock that the block was taken; cancelling earlier must not unblock a
        // gate this timer never blocked.
        blockedViaTimer = true;
    }
    blockGateRoutine = {};
}

// The current exit's block is dropped only for the moment: the next TrainUpdate takes it again if
// the exit is still close enough, now measured against the new destination.
void TrainGateWatcher::HandleTargetChanged() {
    UpdateDesiredExit();
    CancelTimedLock();
    ReleaseCurrentExit();
}

// Covers both stages of the lock: a routine still waiting is stopped, and a gate already blocked
// is released. Calling it with no lock pending does nothing.
void TrainGateWatcher::CancelTimedLock() {
    if (blockGateRoutine.IsSet()) engine::StopRoutine(blockGateRoutine);
    blockGateRoutine = {};
    if (TrackGate* g = timerBlockedExit.Live(); blockedViaTimer && g) g->UnblockGate();
    blockedViaTimer = false;
    timerBlockedExit = {};
}

void TrainGateWatcher::CleanUp() {
    // Dropped first, so no event can take a new block during the release.
    postInitialise_.Reset();
    trackChanged_.Reset();
    targetChanged_.Reset();
    lastCarriageEntered_.Reset();
    // The routines run on the train's object and may outlive this component on a living train.
    if (reopenEntranceRoutine_.IsSet()) engine::StopRoutine(reopenEntranceRoutine_);
    reopenEntranceRoutine_ = {};
    const Train* owner = Owner();
    const bool alive = owner && owner->alive;
    const float delay = componentWatcherData ? componentWatcherData->reopenGatesAfterCrash : 2.0f;
    // A gone train's gates reopen only after a while, so no train is sent in over its wreck.
    auto release = [&](const WatchedGate& watched) {
        TrackGate* gate = watched.Live();
        if (!gate) return;
        if (alive) {
            gate->UnblockGate();
        } else {
            gate->UnblockGateAfterDelay(delay);
        }
    };
    // No flag is needed here: the entrance reference is non-empty only while its block is held.
    release(entranceGate);
    entranceGate = {};
    if (blockingCurrent) release(currentExit);
    blockingCurrent = false;
    if (blockingDesired) release(desiredExit);
    blockingDesired = false;
    for (std::size_t i = 0; i < loopGates.size(); ++i)
        if (blockedLoopGates[i]) release(loopGates[i]);
    CancelTimedLock();
    blockedLoopGates.clear();
    loopGates.clear();
}

}  // namespace sy
