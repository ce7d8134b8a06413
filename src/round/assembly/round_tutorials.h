#pragma once
// The tutorials as the round sees them: which tutorial is queued or completed, and the runner's events
// as a tutorial and its steps start and finish. Tutorials are known by their names (the resource paths of
// their tutorial data). The tutorial subsystem implements it and raises the events; the round reaches it
// through its context (RoundContext::tutorials), the map through the screens it is handed to.
#include <functional>
#include <string>

#include "engine/event/event.h"

namespace sy {

/// What the round reads of one tutorial step.
struct TutorialStep {
    /// The player may touch the trains during the step.
    bool allowGameInput = false;
    /// The round plays on under the step (Game_Tutorial); else it is held (Game_Tutorial_Paused).
    bool allowGameToPlay = false;
    /// Every active boost ends when the step starts.
    bool clearActiveBoosts = false;
    /// Above 0: the game pace is scaled by it while the step runs.
    float gamepace = 0.0f;
    /// When set, the step's scripted spawn list: loads the carriages it needs and hands the list to the
    /// level controller's spawn override.
    std::function<void()> overrideSpawning;
};

class RoundTutorials {
  public:
    RoundTutorials() = default;
    RoundTutorials(const RoundTutorials&) = delete;
    RoundTutorials& operator=(const RoundTutorials&) = delete;
    virtual ~RoundTutorials() = default;

    /// A tutorial waits in the tutorial queue.
    virtual bool IsTutorialQueued() const = 0;
    virtual bool IsCompleted(const std::string& tutorial) const = 0;
    /// Queues the tutorial (which raises the queue's own queued event).
    virtual void QueueTutorial(const std::string& tutorial) = 0;
    /// Queues the tutorial without telling the hosts; BumpQueue tells them later.
    virtual void SilentQueueTutorial(const std::string& tutorial) { QueueTutorial(tutorial); }
    /// Tells the hosts to look at the queue again (the round's window takes a waiting tutorial then).
    virtual void BumpQueue() {}
    /// Marks the tutorial finished without playing it.
    virtual void MarkFinished(const std::string& tutorial) = 0;

    // The tutorial runner's events.
    engine::Event<const std::string&> OnTutorialStarted;
    engine::Event<const std::string&, const TutorialStep&> OnStepStarted;
    engine::Event<const std::string&, const TutorialStep&> OnStepFinished;
    engine::Event<const std::string&> OnTutorialFinished;
};

}  // namespace sy
