#include "tutorials/links/tutorials_round_link.h"

#include "engine/assets/resources.h"
#include "tutorials/queue/tutorial_queue.h"

namespace sy {

TutorialsRoundLink& TutorialsRoundLink::Instance() {
    static TutorialsRoundLink link;
    return link;
}

std::shared_ptr<TutorialData> TutorialsRoundLink::Load(const std::string& tutorial) {
    if (tutorial.empty()) return nullptr;
    return engine::Resources::Load<TutorialData>(tutorial);
}

bool TutorialsRoundLink::IsTutorialQueued() const {
    return TutorialQueue::HasTutorialQueued();
}

bool TutorialsRoundLink::IsCompleted(const std::string& tutorial) const {
    const std::shared_ptr<TutorialData> data = Load(tutorial);
    return data && data->HasTutorialBeenCompleted();
}

void TutorialsRoundLink::QueueTutorial(const std::string& tutorial) {
    TutorialQueue::QueueTutorial(Load(tutorial));
}

void TutorialsRoundLink::SilentQueueTutorial(const std::string& tutorial) {
    if (const std::shared_ptr<TutorialData> data = Load(tutorial)) TutorialQueue::SilentQueueTutorial(data);
}

void TutorialsRoundLink::BumpQueue() {
    TutorialQueue::BumpQueue();
}

void TutorialsRoundLink::MarkFinished(const std::string& tutorial) {
    if (const std::shared_ptr<TutorialData> data = Load(tutorial)) data->MarkTutorialAsFinished();
}
}  // namespace sy
