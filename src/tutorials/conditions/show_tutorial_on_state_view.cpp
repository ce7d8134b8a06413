#include "tutorials/conditions/show_tutorial_on_state_view.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "tutorials/queue/tutorial_queue.h"

namespace sy {

SY_REGISTER_COMPONENT(ShowTutorialOnStateView);

ShowTutorialOnStateView::ShowTutorialOnStateView(const ShowTutorialOnStateView& other)
    : engine::Behaviour(other),
      tutorialToPlay(other.tutorialToPlay),
      useTutorialFlagsToDelayTutorial(other.useTutorialFlagsToDelayTutorial),
      runTutorialFlags(other.runTutorialFlags),
      showOnStates(other.showOnStates) {}

void ShowTutorialOnStateView::Read(const engine::FieldReader& r) {
    r.Read("tutorialToPlay", tutorialToPlay);
    r.Read("useTutorialFlagsToDelayTutorial", useTutorialFlagsToDelayTutorial);
    if (r.Has("runTutorialFlags")) runTutorialFlags.Read(r.Child("runTutorialFlags"));
    for (const std::string& name : r.Get<std::vector<std::string>>("showOnStates", {}))
        showOnStates.emplace_back(name);
}

void ShowTutorialOnStateView::Start() {
    for (const SimpleStateRef& ref : showOnStates) {
        SimpleState* s = ref.state();
        if (!s) {
            engine::Log::Error("ShowTutorialOnStateView: no state '{0}' to wait for", ref.stateName());
            continue;
        }
        // A trigger switched off (or on an inactive object) shows nothing.
        stateEvents_ += s->OnGainedFocus.Subscribe([this](SimpleState&) {
            if (enabled() && gameObject().activeInHierarchy()) AttemptShowTutorial();
        });
    }
}

void ShowTutorialOnStateView::OnDestroy() {
    stateEvents_.Clear();
}

bool ShowTutorialOnStateView::AttemptShowTutorial() {
    if (tutorialToPlay.empty()) return false;
    const std::shared_ptr<TutorialData> tutorial = engine::Resources::Load<TutorialData>(tutorialToPlay);
    if (!tutorial || tutorial->HasTutorialBeenCompleted() || TutorialQueue::HasTutorialQueued()) return false;
    if (useTutorialFlagsToDelayTutorial && !runTutorialFlags.CheckCondition()) return false;
    TutorialQueue::QueueTutorial(tutorial);
    return TutorialQueue::HasTutorialQueued();
}

}  // namespace sy
