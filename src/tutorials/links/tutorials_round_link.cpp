/*
 * Maps the round's tutorial interface onto the static tutorial queue and onto tutorial data loaded
 * by resource path, and finds the link that serves a scene. The by-name functions are static, so
 * other links use them without holding an instance.
 */
#include "tutorials/links/tutorials_round_link.h"

#include "engine/assets/resources.h"
#include "round/assembly/round_context.h"
#include "tiles/map_context.h"
#include "tutorials/queue/tutorial_queue.h"

namespace sy {

TutorialsRoundLink* TutorialsRoundLink::Of(const engine::Component& inScene) {
    // The round is asked first; the map's context counts only when the round gives no link.
    if (TutorialsRoundLink* round = Of(RoundContext::Of(inScene))) return round;
    const MapContext* map = MapContext::Of(inScene);
    return map ? dynamic_cast<TutorialsRoundLink*>(map->tutorials()) : nullptr;
}

TutorialsRoundLink* TutorialsRoundLink::Of(const RoundContext* round) {
    // The context holds the general interface, so the cast gives null both for no tutorials and
    // for another implementation.
    return dynamic_cast<TutorialsRoundLink*>(RoundContext::TutorialsOf(round));
}

std::shared_ptr<TutorialData> TutorialsRoundLink::Load(const std::string& tutorial) {
    if (tutorial.empty()) return nullptr;
    return engine::Resources::Load<TutorialData>(tutorial);
}

bool TutorialsRoundLink::IsTutorialQueued() const {
    return TutorialQueue::HasTutorialQueued();
}

bool TutorialsRoundLink::IsCompletedByName(const std::string& tutorial) {
    const std::shared_ptr<TutorialData> data = Load(tutorial);
    // A tutorial that cannot be loaded counts as not completed.
    return data && data->HasTutorialBeenCompleted();
}

void TutorialsRoundLink::QueueByName(const std::string& tutorial) {
    // The load's result is handed over as it is, null included, whereas SilentQueueTutorial makes
    // no call on null.
    TutorialQueue::QueueTutorial(Load(tutorial));
}

void TutorialsRoundLink::SilentQueueTutorial(const std::string& tutorial) {
    if (const std::shared_ptr<TutorialData> data = Load(tutorial)) TutorialQueue::SilentQueueTutorial(data);
}

void TutorialsRoundLink::BumpQueue() {
    TutorialQueue::BumpQueue();
}

void TutorialsRoundLink::MarkFinishedByName(const std::string& tutorial) {
    if (const std::shared_ptr<TutorialData> data = Load(tutorial)) data->MarkTutorialAsFinished();
}

}  // namespace sy
