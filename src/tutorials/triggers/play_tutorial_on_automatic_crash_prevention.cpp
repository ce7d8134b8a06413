/*
 * Turns the round's event for an automatically prevented crash into a queued tutorial. The
 * subscription taken on waking calls the handler, which goes through its reasons to stay silent
 * before it loads and queues anything.
 */
#include "tutorials/triggers/play_tutorial_on_automatic_crash_prevention.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "round/states/state_game_tutorial.h"
#include "trains/crash/train_collision.h"
#include "trains/trains_round.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/queue/tutorial_queue.h"

namespace sy {

SY_REGISTER_COMPONENT(PlayTutorialOnAutomaticCrashPrevention);

void PlayTutorialOnAutomaticCrashPrevention::Read(const engine::FieldReader& r) {
    r.Read("tutorialToPlay", tutorialToPlay);
    r.Read("boostIsHandledInTutorial", boostIsHandledInTutorial);
}

void PlayTutorialOnAutomaticCrashPrevention::Awake() {
    // The lambda captures this, so the subscription must not outlive the component; OnDestroy
    // resets it.
    prevented_ = TrainsRound::Of(*this).crashes.OnCrashPreventedAutomatically.Subscribe(
        [this] { HandleCrashPrevented(); });
}

void PlayTutorialOnAutomaticCrashPrevention::OnDestroy() {
    prevented_.Reset();
}

bool PlayTutorialOnAutomaticCrashPrevention::HandleCrashPrevented() {
    // These cheap checks come before the load. An event that arrives while they fail is dropped,
    // not kept for later.
    if (tutorialToPlay.empty() || TutorialQueue::HasTutorialQueued() || StateGameTutorial::IsTutorialActive())
        return false;
    const std::shared_ptr<TutorialData> tutorial = engine::Resources::Load<TutorialData>(tutorialToPlay);
    if (!tutorial) return false;
    // Shown until the player has read it once, unless it is meant to come back.
    if (!tutorial->isTutorialReplayable && tutorial->HasTutorialBeenCompleted()) return false;
    TutorialQueue::QueueTutorial(tutorial);
    // The queue held nothing at the check above, so a tutorial waiting now means that this call
    // put one there.
    return TutorialQueue::HasTutorialQueued();
}

}  // namespace sy
