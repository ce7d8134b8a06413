/*
 * Forwards the map tutorial runner's questions and orders to the static tutorial queue, to the
 * by-name helpers of TutorialsRoundLink and to TutorialConditionWorld. The only state kept here is
 * the set of reasons for which the camera was blocked through this object; the rest lives behind
 * those static calls.
 */
#include "tutorials/links/map_tutorial_queue_link.h"

#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "playerdata/records/tutorial_flag_condition.h"
#include "tutorials/conditions/tutorial_condition_world.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/queue/tutorial_queue.h"

namespace sy {

bool MapTutorialQueueLink::HasTutorialQueued() const {
    return TutorialQueue::HasTutorialQueued();
}

engine::Subscription MapTutorialQueueLink::SubscribeTutorialAdded(std::function<void()> handler) {
    return TutorialQueue::OnTutorialAddedToQueue.Subscribe(std::move(handler));
}

bool MapTutorialQueueLink::CanShowQueuedTutorial() const {
    return TutorialQueue::CanShowQueuedTutorial();
}

void MapTutorialQueueLink::QueueTutorial(const std::string& tutorial) {
    TutorialsRoundLink::QueueByName(tutorial);
}

void MapTutorialQueueLink::ResetQueue() {
    TutorialQueue::Reset();
}

bool MapTutorialQueueLink::IsCompleted(const std::string& tutorial) const {
    return TutorialsRoundLink::IsCompletedByName(tutorial);
}

void MapTutorialQueueLink::MarkFinished(const std::string& tutorial) {
    TutorialsRoundLink::MarkFinishedByName(tutorial);
}

bool MapTutorialQueueLink::FlagsHold(const nlohmann::json& condition) const {
    // A JSON null stands for "no condition" and holds.
    if (condition.is_null()) return true;
    TutorialFlagCondition flags;
    try {
        flags.Read(engine::FieldReader(condition, "State_MapTutorial", "requireFlagsForBridgeTut"));
    } catch (const std::exception& e) {
        // A condition that throws while being read counts as unmet, so the error ends here and the
        // runner gets a plain false.
        engine::Log::Error("The map tutorial's flag condition cannot be read ({0}); it does not hold",
                           e.what());
        return false;
    }
    return flags.CheckCondition();
}

int MapTutorialQueueLink::CountConnectedFactories() const {
    return TutorialConditionWorld::CountConnectedFactories();
}

void MapTutorialQueueLink::BlockCamera(int reason) {
    // Recorded even while the queue has no world map, so IsCameraBlocked answers from this set and
    // not from the camera. Reasons are not counted: blocking twice with 3 and unblocking once
    // leaves 3 unblocked here.
    cameraBlocks_.insert(reason);
    if (ITutorialQueueWorldMap* map = TutorialQueue::worldMap()) map->BlockCameraControl(reason);
}

void MapTutorialQueueLink::UnblockCamera(int reason) {
    cameraBlocks_.erase(reason);
    if (ITutorialQueueWorldMap* map = TutorialQueue::worldMap()) map->UnblockCameraControl(reason);
}

}  // namespace sy
