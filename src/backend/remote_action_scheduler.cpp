#include "backend/remote_action_scheduler.h"

#include <algorithm>

#include "engine/time/time.h"

namespace sy {

RemoteActionScheduler::RemoteActionScheduler(std::function<double()> now)
    : now_(now ? std::move(now) : [] { return engine::Time::timeAsDouble(); }) {}

bool RemoteActionScheduler::Schedule(Action action) {
    if (!ENABLED || scheduledAction_ || !action) return false;
    scheduledAction_ = std::move(action);
    const double wait = std::max<double>(minimumSecondsToWaitAfterSchedule,
                                         timeOfLastActionSeconds_ + minimumSecondsBetweenActions - Now());
    dueAt_ = Now() + wait;
    return true;
}

void RemoteActionScheduler::Tick() {
    if (scheduledAction_ && Now() >= dueAt_) Perform();
}

void RemoteActionScheduler::Perform() {
    if (!scheduledAction_) return;
    // The slot stays taken while the action runs, so an action that schedules on this scheduler is dropped.
    Action action = scheduledAction_;
    action();
    scheduledAction_ = nullptr;
    timeOfLastActionSeconds_ = Now();
}

}  // namespace sy
