/*
 * Chooses the score screen's tutorials and queues them a little later than asked. Reading the
 * fields clears a path that loads no tutorial, so afterwards an empty path means there is nothing
 * to queue. Both queueing calls end in one routine that lets the current frame finish and then
 * hands the tutorial to TutorialQueue with a delay. For the all-stars tutorial the screen can
 * first ask whether it is waiting, and can subscribe to hear when it succeeds.
 */
#include "tutorials/triggers/game_reward_tutorials.h"

#include <utility>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/queue/tutorial_queue.h"

namespace sy {

SY_REGISTER_COMPONENT(GameRewardTutorials);

void GameRewardTutorials::Read(const engine::FieldReader& r) {
    if (r.Has("blockPlayButtonCondition")) blockPlayButtonCondition.Read(r.Child("blockPlayButtonCondition"));
    if (r.Has("block100PCStarsTuteCondition"))
        block100PCStarsTuteCondition.Read(r.Child("block100PCStarsTuteCondition"));
    r.Read("repeatTutorialUntilFirstTileSingular", repeatTutorialUntilFirstTileSingular);
    r.Read("repeatTutorialUntilFirstTilePlural", repeatTutorialUntilFirstTilePlural);
    r.Read("tutorialForFirstTime100pcStars", tutorialForFirstTime100pcStars);
    // A path that names no tutorial is logged and left out: the screen then queues nothing in its place.
    for (auto [field, path] :
         {std::pair{"repeatTutorialUntilFirstTileSingular", &repeatTutorialUntilFirstTileSingular},
          std::pair{"repeatTutorialUntilFirstTilePlural", &repeatTutorialUntilFirstTilePlural},
          std::pair{"tutorialForFirstTime100pcStars", &tutorialForFirstTime100pcStars}}) {
        // An empty path is a field left out, which is allowed, so it passes without a log line.
        if (path->empty() || engine::Resources::Load<TutorialData>(*path)) continue;
        engine::Log::Error("{0}: {1} names no tutorial ('{2}'); none is queued in its place", r.file(),
                           r.FieldPath(field), *path);
        path->clear();
    }
}

bool GameRewardTutorials::QueueRepeatTutorial(bool singular) {
    return QueueNextFrame(singular ? repeatTutorialUntilFirstTileSingular
                                   : repeatTutorialUntilFirstTilePlural);
}

bool GameRewardTutorials::FirstAllStarsTutorialWaiting() const {
    if (tutorialForFirstTime100pcStars.empty()) return false;
    const auto tutorial = engine::Resources::Load<TutorialData>(tutorialForFirstTime100pcStars);
    // The null test must come first, as the two checks after it are only reached with a loaded
    // tutorial.
    return tutorial && !tutorial->HasTutorialBeenCompleted() && block100PCStarsTuteCondition.CheckCondition();
}

// Checks neither completion nor the flag condition: FirstAllStarsTutorialWaiting answers those, so
// ask it first.
void GameRewardTutorials::QueueFirstAllStarsTutorial() {
    QueueNextFrame(tutorialForFirstTime100pcStars);
}

engine::Subscription GameRewardTutorials::OnFirstAllStarsTutorialSucceeded(std::function<void()> succeeded) {
    if (tutorialForFirstTime100pcStars.empty() || !succeeded) return {};
    const std::shared_ptr<TutorialData> tutorial =
        engine::Resources::Load<TutorialData>(tutorialForFirstTime100pcStars);
    if (!tutorial) return {};
    // Known by its name, the one the save lists completed tutorials by.
    return TutorialData::OnTutorialSucceeded.Subscribe(
        [name = tutorial->name(), succeeded = std::move(succeeded)](TutorialData& done) {
            // The event is raised for other tutorials too, hence the name test. The lambda holds
            // copies of the name and the callback and nothing of this component.
            if (done.name() == name) succeeded();
        });
}

bool GameRewardTutorials::QueueNextFrame(const std::string& path) {
    if (path.empty()) return false;
    std::shared_ptr<TutorialData> tutorial = engine::Resources::Load<TutorialData>(path);
    if (!tutorial) return false;
    // True means the routine has started, not that the tutorial is in the queue yet.
    engine::StartRoutine(*this, QueueAfterThisFrame(std::move(tutorial)));
    return true;
}

// Takes the pointer by value so that the routine owns it across the wait; a reference to the
// caller's variable would dangle after the first suspension.
engine::Routine GameRewardTutorials::QueueAfterThisFrame(std::shared_ptr<TutorialData> tutorial) {
    co_await engine::NextFrame{};
    TutorialQueue::QueueDelayedTutorial(tutorial, QUEUE_DELAY);
}

}  // namespace sy
