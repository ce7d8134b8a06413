/*
 * Keeps at most one waiting tutorial in static state and ties the map's camera block to it. The
 * queueing calls filter through CheckToQueueTutorial and store through Put; all but the silent one
 * then raise the event. A host asks CanShowQueuedTutorial and takes the tutorial with PopTutorial,
 * which does not check the time itself.
 */
#include "tutorials/queue/tutorial_queue.h"

#include <algorithm>

#include "core/device/device_utils.h"
#include "engine/time/time.h"

namespace sy {
namespace {

bool RunsOnThisPlatform(const TutorialData& tutorial) {
    // An empty list means no limit, not "nowhere".
    if (tutorial.runOnlyOnPlatforms.empty()) return true;
    // The desktop build stands in for the Android store build.
    const auto active = DeviceUtils::GetActivePlatform() == DeviceUtils::Platforms::IOS
                            ? TutorialData::Platforms::IOS
                            : TutorialData::Platforms::GOOGLE_PLAY;
    return std::find(tutorial.runOnlyOnPlatforms.begin(), tutorial.runOnlyOnPlatforms.end(), active) !=
           tutorial.runOnlyOnPlatforms.end();
}

}  // namespace

std::string TutorialQueue::QueuedTutorialData::ToString() const {
    return "[QueuedTutorialData: " + (tutorialData ? tutorialData->name() : std::string("null")) + "]";
}

bool TutorialQueue::CheckToQueueTutorial(TutorialData& tutorial) {
    // The platform comes first, so an empty tutorial meant for another platform is not marked as
    // finished here.
    if (!RunsOnThisPlatform(tutorial)) return false;
    if (!tutorial.IsEmpty()) return true;
    tutorial.MarkTutorialAsFinished();
    return false;
}

void TutorialQueue::Put(const std::shared_ptr<TutorialData>& tutorial, float minimumTime) {
    queued_ = QueuedTutorialData{tutorial, minimumTime};
    if (worldMap_) worldMap_->BlockCameraControl(ITutorialQueueWorldMap::TUTORIAL_BLOCK);
}

void TutorialQueue::SilentQueueTutorial(const std::shared_ptr<TutorialData>& tutorial) {
    if (!tutorial || !CheckToQueueTutorial(*tutorial)) return;
    // The lowest float lies before any engine time, so the time test passes at once.
    Put(tutorial, -std::numeric_limits<float>::max());
}

void TutorialQueue::QueueTutorial(const std::shared_ptr<TutorialData>& tutorial) {
    if (!tutorial || !CheckToQueueTutorial(*tutorial)) return;
    Put(tutorial, -std::numeric_limits<float>::max());
    OnTutorialAddedToQueue.Invoke();
}

bool TutorialQueue::QueueDelayedTutorial(const std::shared_ptr<TutorialData>& tutorial, float delay) {
    if (!tutorial || !CheckToQueueTutorial(*tutorial)) return false;
    // At time 10 with a delay of 2 and a frame of 0.5 the minimum is 11.5. A delay of 0 is already
    // due in the current frame.
    Put(tutorial, engine::Time::time() + delay - engine::Time::deltaTime());
    OnTutorialAddedToQueue.Invoke();
    return true;
}

bool TutorialQueue::CanShowQueuedTutorial() {
    // Edit mode answers true even with an empty slot or a delay still running, so a caller must be
    // ready for PopTutorial to return null.
    if (worldMap_ && worldMap_->IsEditModeOn()) return true;
    return queued_ && engine::Time::time() >= queued_->minimumTime && queued_->tutorialData &&
           !queued_->tutorialData->PreventExitingEditMode();
}

void TutorialQueue::ReleaseCamera() {
    if (worldMap_) worldMap_->UnblockCameraControl(ITutorialQueueWorldMap::TUTORIAL_BLOCK);
}

std::shared_ptr<TutorialData> TutorialQueue::PopTutorial() {
    ReleaseCamera();
    if (!queued_) return nullptr;
    std::shared_ptr<TutorialData> tutorial = std::move(queued_->tutorialData);
    queued_.reset();
    return tutorial;
}

void TutorialQueue::Reset() {
    // The block belongs to the waiting tutorial: dropping the tutorial must not leave the camera stuck.
    if (queued_) ReleaseCamera();
    queued_.reset();
}

}  // namespace sy
