#pragma once
// RemoteActionScheduler: spaces out remote loads or saves. One action waits at a time (a second one is
// dropped), runs no sooner than 0.5 s after it was scheduled and at least 5 s after the previous one.
// Times are the engine's scaled game time; the owner ticks it once a frame.
#include <functional>
#include <limits>

namespace sy {

class RemoteActionScheduler {
  public:
    using Action = std::function<void()>;
    static inline bool ENABLED = true;
    float minimumSecondsToWaitAfterSchedule = 0.5f;
    float minimumSecondsBetweenActions = 5.0f;

    /// `now` tells the time (the engine's scaled time by default).
    explicit RemoteActionScheduler(std::function<double()> now = {});

    /// False when dropped (disabled, or an action already waits).
    bool Schedule(Action action);
    bool IsScheduled() const { return static_cast<bool>(scheduledAction_); }
    double EarliestPossibleNextSaveTime() const {
        return timeOfLastActionSeconds_ + minimumSecondsBetweenActions;
    }
    double Now() const { return now_(); }
    /// Runs the waiting action when it is due.
    void Tick();
    /// Runs the waiting action now.
    void Perform();

  private:
    std::function<double()> now_;
    Action scheduledAction_;
    double dueAt_ = 0.0;
    double timeOfLastActionSeconds_ = std::numeric_limits<float>::lowest();
};

}  // namespace sy
