#pragma once
// TutorialsRoundLink: the tutorials as the round (and the boot's first-start check) sees them, by the
// resource paths of their tutorial data: the queue's state, completion in the active save, queueing and
// finishing without playing. One link serves the whole run: each round's assembly puts it on the round's
// context, and the boot and the map are handed it.
#include <memory>
#include <string>

#include "round/assembly/round_tutorials.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

class TutorialsRoundLink : public RoundTutorials {
  public:
    /// The run's link.
    static TutorialsRoundLink& Instance();

    bool IsTutorialQueued() const override;
    bool IsCompleted(const std::string& tutorial) const override;
    void QueueTutorial(const std::string& tutorial) override;
    void SilentQueueTutorial(const std::string& tutorial) override;
    void BumpQueue() override;

    /// The runners' shared state and events (the tutorial in play, text parameters, step events).
    TutorialRunnerEvents& runnerEvents() { return runnerEvents_; }
    void MarkFinished(const std::string& tutorial) override;

    /// The tutorial data at a resource path; null (logged once by the loader) when there is none.
    static std::shared_ptr<TutorialData> Load(const std::string& tutorial);

  private:
    TutorialRunnerEvents runnerEvents_;
};

}  // namespace sy
