/*
 * Holds what the world map's tutorial triggers share: reading the base fields, loading the
 * tutorial and deciding whether to queue it. A derived trigger calls AttemptShowTutorial from its
 * event handler, and the tutorial is loaded there by path, so its completion is tested anew at
 * each attempt.
 */
#include "tutorials/conditions/show_tutorial_on_condition.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/queue/tutorial_queue.h"

namespace sy {

ShowTutorialOnCondition::ShowTutorialOnCondition(const ShowTutorialOnCondition& other)
    : engine::Behaviour(other),
      tutorialToPlay(other.tutorialToPlay),
      useTutorialFlagsToDelayTutorial(other.useTutorialFlagsToDelayTutorial),
      runTutorialFlags(other.runTutorialFlags) {}

void ShowTutorialOnCondition::Read(const engine::FieldReader& r) {
    r.Read("tutorialToPlay", tutorialToPlay);
    r.Read("useTutorialFlagsToDelayTutorial", useTutorialFlagsToDelayTutorial);
    if (r.Has("runTutorialFlags")) runTutorialFlags.Read(r.Child("runTutorialFlags"));
}

std::shared_ptr<TutorialData> ShowTutorialOnCondition::LoadTutorial() const {
    if (tutorialToPlay.empty()) return nullptr;
    return engine::Resources::Load<TutorialData>(tutorialToPlay);
}

bool ShowTutorialOnCondition::AttemptShowTutorial() {
    const std::shared_ptr<TutorialData> tutorial = LoadTutorial();
    if (!tutorial || tutorial->HasTutorialBeenCompleted() || TutorialQueue::HasTutorialQueued()) return false;
    // An unmet flag condition records nothing, so a later event can try again.
    if (useTutorialFlagsToDelayTutorial && !runTutorialFlags.CheckCondition()) return false;
    TutorialQueue::QueueTutorial(tutorial);
    // The result is read back from the queue: true means that something is queued after the call.
    return TutorialQueue::HasTutorialQueued();
}

}  // namespace sy
