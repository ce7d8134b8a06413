#include "tutorials/links/objective_tutorials_link.h"

#include "objectives/objective_seams.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/links/tutorials_round_link.h"

namespace sy {

void ObjectiveTutorialsLink::Install() {
    using objectives::ObjectiveSeams;
    if (successRelay_.IsActive()) return;
    successRelay_ = TutorialData::OnTutorialSucceeded.Subscribe(
        [](TutorialData&) { ObjectiveSeams::OnTutorialSucceeded.Invoke(); });
    ObjectiveSeams::tutorialCompleted = [](const std::string& t) {
        return TutorialsRoundLink::IsCompletedByName(t);
    };
    ObjectiveSeams::queueTutorial = [](const std::string& t) { TutorialsRoundLink::QueueByName(t); };
    ObjectiveSeams::markTutorialFinished = [](const std::string& t) {
        TutorialsRoundLink::MarkFinishedByName(t);
    };
}

void ObjectiveTutorialsLink::Uninstall() {
    successRelay_.Reset();
    objectives::ObjectiveSeams::Reset();
}
}  // namespace sy
