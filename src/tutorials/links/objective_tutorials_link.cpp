/*
 * Points three of the seams' callbacks at the by-name helpers of TutorialsRoundLink and relays
 * tutorial successes to the objectives' own event, which is not told which tutorial succeeded. The
 * callbacks capture nothing, so they do not depend on this object's lifetime.
 */
#include "tutorials/links/objective_tutorials_link.h"

#include "objectives/objective_seams.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/links/tutorials_round_link.h"

namespace sy {

void ObjectiveTutorialsLink::Install(objectives::ObjectiveSeams& seams) {
    using objectives::ObjectiveSeams;
    seams.tutorialCompleted = [](const std::string& t) { return TutorialsRoundLink::IsCompletedByName(t); };
    seams.queueTutorial = [](const std::string& t) { TutorialsRoundLink::QueueByName(t); };
    seams.markTutorialFinished = [](const std::string& t) { TutorialsRoundLink::MarkFinishedByName(t); };
    // A relay already running is kept, so a further call can fill another seams object without
    // subscribing again.
    if (successRelay_.IsActive()) return;
    successRelay_ = TutorialData::OnTutorialSucceeded.Subscribe(
        [](TutorialData&) { ObjectiveSeams::OnTutorialSucceeded.Invoke(); });
}

void ObjectiveTutorialsLink::Uninstall() {
    successRelay_.Reset();
}

}  // namespace sy
