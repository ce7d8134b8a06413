#pragma once
// TrainGateWatcher: keeps new trains away from the gates this train uses. It blocks the train's entrance
// gate until the whole train is in (and a short delay after), the exit gate at the end of its path once it
// is about to reach it, and the exit it is heading for (on a level with a loop: every exit whose sign the
// train is passing). A blocked gate is not offered to the spawner as an entrance.
//
// Every block it takes is released exactly once: at once when the component is removed from a living
// train, after a delay when the train goes (crashed or gone), so a gate does not reopen under a wreck.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "track/gates/track_gate_ref.h"
#include "trains/component_base/train_component.h"

namespace sy {

class ComponentTrainWatcherData;
class Train;

/// A gate the watcher holds, by its track's handle: when the level goes before the train, a gate whose
/// track has gone is not touched.
struct WatchedGate {
    WatchedGate() = default;
    WatchedGate(const TrackGate* gate) : ref(gate) {}
    /// The gate while its track lives; null otherwise (and for no gate).
    TrackGate* Live() const { return ref.Get(); }
    bool operator==(const TrackGate* other) const { return ref == TrackGateRef(other); }

    TrackGateRef ref;
};

/// What the gate watcher reads of the round. Without it the lock times' defaults apply and the level has
/// no loop.
class IGateWatcherRound {
  public:
    /// The exit-lock times at the round's current difficulty.
    struct LockTimes {
        float currentTrackTime = 1.0f;
        float desiredTime = 1.0f;
        float successTrackTime = 1.0f;
        float stoppedModifier = 0.5f;
    };

    virtual ~IGateWatcherRound() = default;
    virtual LockTimes ExitLocks() const = 0;
    virtual bool HasLoopingTrack() const = 0;
    /// Degrees a train may have passed an exit's sign on a loop and still hold it.
    virtual float OvershootLoopAngle() const = 0;

    static IGateWatcherRound* Current();
    /// Registers `round` (null to clear).
    static void SetCurrent(IGateWatcherRound* round);
};

class TrainGateWatcher : public TrainComponentUpdate {
  public:
    static constexpr float DEFAULT_OVERSHOOT_LOOP_ANGLE = 10.0f;

    std::shared_ptr<ComponentTrainWatcherData> componentWatcherData;
    IGateWatcherRound::LockTimes exitLockSettings;
    bool blockingCurrent = false;
    bool blockingDesired = false;
    bool blockedViaTimer = false;
    WatchedGate entranceGate;
    WatchedGate currentExit;
    WatchedGate desiredExit;
    WatchedGate timerBlockedExit;
    /// One flag per potential exit the train had when it was initialised (loopGates): blocked by this
    /// watcher.
    std::vector<bool> blockedLoopGates;
    std::vector<WatchedGate> loopGates;
    engine::RoutineHandle blockGateRoutine;

    /// Blocks `gate` when `time` is under `limit` (unless already blocking) and reports blocking; otherwise
    /// releases it if it was blocking and reports not blocking.
    static bool CheckLimit(float time, float limit, TrackGate* gate, bool currentlyBlocking);
    /// The signed angle, in degrees within (−180, 180], from `from` to `to` about `centre` in the ground
    /// plane (each measured from +z, negative when x > 0).
    static float LoopAngleDelta(const engine::Vector3& centre, const engine::Vector3& from,
                                const engine::Vector3& to);

    void HandleTrainInitialised();
    void HandleTrackChanged();
    void HandleTargetChanged();

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
    void TrainUpdate() override;
    void TrainLateUpdate() override {}

  private:
    Train* Owner() const;
    void UpdateDesiredExit();
    void UpdateLoopGates(float desiredTime);
    void CancelTimedLock();
    void ReleaseCurrentExit();
    engine::Routine ReopenEntranceAfter(float seconds);
    engine::Routine BlockAfterRoundTime(float seconds);

    engine::Subscription postInitialise_;
    engine::Subscription trackChanged_;
    engine::Subscription targetChanged_;
    engine::Subscription lastCarriageEntered_;
    engine::RoutineHandle reopenEntranceRoutine_;
};

}  // namespace sy
