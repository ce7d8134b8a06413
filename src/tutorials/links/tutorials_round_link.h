#pragma once
// TutorialsRoundLink: the tutorials as the round (and the boot's first-start check) sees them, by the
// resource paths of their tutorial data: the queue's state, completion in the active save, queueing and
// finishing without playing; and the runners' shared state. The game's assembly holds one for the run and
// hands it on: each round's tutorials part puts it on the round's context, the map's assembly on the map's
// context and its tutorial window, and the boot's first-start check is given it. Scene objects find it
// through the context of their scene.
#include <memory>
#include <string>

#include "round/assembly/round_tutorials.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace engine {
class Component;
}

namespace sy {

class RoundContext;

class TutorialsRoundLink : public RoundTutorials {
  public:
    TutorialsRoundLink() = default;

    /// The link handed to the context of the round, else of the map, that `inScene` sits in; null in a
    /// scene given none.
    static TutorialsRoundLink* Of(const engine::Component& inScene);
    /// The link handed to `round`; null without a round or a link.
    static TutorialsRoundLink* Of(const RoundContext* round);

    bool IsTutorialQueued() const override;
    bool IsCompleted(const std::string& tutorial) const override { return IsCompletedByName(tutorial); }
    void QueueTutorial(const std::string& tutorial) override { QueueByName(tutorial); }
    void SilentQueueTutorial(const std::string& tutorial) override;
    void BumpQueue() override;
    void MarkFinished(const std::string& tutorial) override { MarkFinishedByName(tutorial); }

    /// The runners' shared state and events (the tutorial in play, text parameters, step events).
    TutorialRunnerEvents& runnerEvents() { return runnerEvents_; }

    /// The tutorial data at a resource path; null (logged once by the loader) when there is none.
    static std::shared_ptr<TutorialData> Load(const std::string& tutorial);
    // What needs no runner: the tutorial at a resource path is completed in the active save; queue it;
    // mark it finished without playing it.
    static bool IsCompletedByName(const std::string& tutorial);
    static void QueueByName(const std::string& tutorial);
    static void MarkFinishedByName(const std::string& tutorial);

  private:
    TutorialRunnerEvents runnerEvents_;
};

}  // namespace sy
