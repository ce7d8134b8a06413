/*
 * Holds the evaluation that the flagged kinds share. StartListening subscribes to saves, progress
 * changes and the tutorial runners; their handlers lead to CheckAllFlagConditions, which asks
 * ShouldElementBeShowing and calls DidShow or DidHide. Subclasses override these virtual steps and
 * keep the flow.
 */
#include "tutorials/flagged/tutorial_flagged_object.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "playerdata/player_progression.h"
#include "playerdata/records/tutorial_progress_data.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

SY_REGISTER_COMPONENT(TutorialFlaggedObject);

// Settings and the runners' events are copied, but not the subscriptions or the listening state:
// the handlers capture the source's `this`, so a copy must start listening itself.
TutorialFlaggedObject::TutorialFlaggedObject(const TutorialFlaggedObject& other)
    : engine::Behaviour(other),
      showingFlags(other.showingFlags),
      showDuringSpecificTutorial(other.showDuringSpecificTutorial),
      runnerEvents(other.runnerEvents) {}

void TutorialFlaggedObject::Read(const engine::FieldReader& r) {
    if (r.Has("showingFlags")) showingFlags.Read(r.Child("showingFlags"));
    r.Read("showDuringSpecificTutorial", showDuringSpecificTutorial);
}

void TutorialFlaggedObject::Start() {
    StartListening();
}

void TutorialFlaggedObject::StartListening() {
    // Attach may have called this on a switched-off object before Start does; a second pass would
    // subscribe the handlers twice.
    if (listening_) return;
    listening_ = true;
    // The runners of the game's tutorials, as the context of this object's scene was handed them.
    if (!runnerEvents)
        if (TutorialsRoundLink* tutorials = TutorialsRoundLink::Of(*this))
            runnerEvents = &tutorials->runnerEvents();
    events_ +=
        PlayerProgression::OnDataWillSave.Subscribe([this](PlayerProgression&) { CheckAllFlagConditions(); });
    if (runnerEvents) {
        events_ += runnerEvents->OnTutorialStepStarted.Subscribe(
            [this](TutorialData&, int, int) { tutorialRunning = true; });
        events_ += runnerEvents->OnTutorialFinished.Subscribe([this](TutorialData&) {
            // Cleared before the check, so that the interface kinds see no tutorial running and
            // drop back from the top layer.
            tutorialRunning = false;
            CheckAllFlagConditions();
        });
    }
    events_ += TutorialProgressData::OnTutorialProgressDataChanged.Subscribe(
        [this](TutorialProgressData&, TutorialCompleteFlags) { CheckAllFlagConditions(); });
    CheckAllFlagConditions();
    // Set last, so an OnEnable that comes before the first evaluation does nothing.
    initialised = true;
}

void TutorialFlaggedObject::OnEnable() {
    if (initialised) CheckAllFlagConditions();
}

void TutorialFlaggedObject::OnDestroy() {
    // The handlers capture `this`, and the static events can outlive the object.
    events_.Clear();
    listening_ = false;
}

bool TutorialFlaggedObject::IsRunningTutorial(const std::string& tutorial) const {
    // Without runner events no tutorial counts as running, so a condition that names one fails.
    const TutorialData* active = runnerEvents ? runnerEvents->activeTutorial.get() : nullptr;
    return active && active->resourcePath == tutorial;
}

bool TutorialFlaggedObject::ShouldElementBeShowing() const {
    return showingFlags.CheckCondition() &&
           (showDuringSpecificTutorial.empty() || IsRunningTutorial(showDuringSpecificTutorial));
}

void TutorialFlaggedObject::CheckAllFlagConditions() {
    // With no progress to judge by, the object keeps the state it has.
    if (!TutorialData::tutorialProgress()) return;
    if (ShouldElementBeShowing()) {
        DidShow();
    } else {
        DidHide();
    }
}

void TutorialFlaggedObject::DidShow() {
    gameObject().SetActive(true);
}

void TutorialFlaggedObject::DidHide() {
    gameObject().SetActive(false);
}

}  // namespace sy
