#include "tutorials/links/objective_tutorials_link.h"

#include "engine/app/application.h"
#include "objectives/objective_seams.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/links/tutorials_round_link.h"

namespace sy {
namespace {

engine::Subscription& SuccessRelay() {
    static engine::Subscription relay;
    return relay;
}

}  // namespace

void ObjectiveTutorialsLink::Install() {
    using objectives::ObjectiveSeams;
    if (SuccessRelay().IsActive()) return;
    SuccessRelay() = TutorialData::OnTutorialSucceeded.Subscribe(
        [](TutorialData&) { ObjectiveSeams::OnTutorialSucceeded.Invoke(); });
    ObjectiveSeams::tutorialCompleted = [](const std::string& t) {
        return TutorialsRoundLink::Instance().IsCompleted(t);
    };
    ObjectiveSeams::queueTutorial = [](const std::string& t) {
        TutorialsRoundLink::Instance().QueueTutorial(t);
    };
    ObjectiveSeams::markTutorialFinished = [](const std::string& t) {
        TutorialsRoundLink::Instance().MarkFinished(t);
    };
}

void ObjectiveTutorialsLink::Uninstall() {
    SuccessRelay().Reset();
    objectives::ObjectiveSeams::Reset();
}

namespace {

[[maybe_unused]] const bool kObjectiveTutorialsLinkRegistered =
    engine::Application::RegisterBeforeSceneLoad([](engine::Engine&) { ObjectiveTutorialsLink::Install(); });

}  // namespace
}  // namespace sy
