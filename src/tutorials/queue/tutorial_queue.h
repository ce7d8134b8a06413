#pragma once
// TutorialQueue: the one slot of the tutorial waiting to be shown. Tutorials are never started directly:
// whoever wants one shown queues it, and a host (the world map's tutorial state, or the round's tutorial
// window) takes it from the slot when told that something was queued. While a tutorial waits on the world
// map the player's camera control is blocked, so the map stays where the tutorial expects it.
//
// The slot survives scene loads: a tutorial queued on the map and not shown before a round waits into the
// round, and the other way round.
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/event/event.h"
#include "tutorials/data/tutorial_data.h"

namespace sy {

/// What the queue needs of the world map while one exists (it registers itself).
class ITutorialQueueWorldMap {
  public:
    /// The camera block reason a waiting tutorial holds.
    static constexpr int TUTORIAL_BLOCK = 8;

    virtual ~ITutorialQueueWorldMap() = default;
    virtual void BlockCameraControl(int reason) = 0;
    virtual void UnblockCameraControl(int reason) = 0;
    virtual bool IsEditModeOn() const = 0;
};

class TutorialQueue {
  public:
    struct QueuedTutorialData {
        std::shared_ptr<TutorialData> tutorialData;
        /// Engine time (seconds since start) before which the tutorial may not be shown.
        float minimumTime = -std::numeric_limits<float>::max();
        /// "[QueuedTutorialData: name]".
        std::string ToString() const;
    };

    static inline engine::Event<> OnTutorialAddedToQueue;

    static bool HasTutorialQueued() { return queued_.has_value(); }
    static const std::optional<QueuedTutorialData>& queuedTutorial() { return queued_; }

    /// False for a tutorial limited to other platforms; a tutorial without sequences is marked as finished
    /// instead and also gives false; true otherwise.
    static bool CheckToQueueTutorial(TutorialData& tutorial);
    /// Puts the tutorial in the slot (replacing any waiting one) and blocks the map's camera; no event.
    static void SilentQueueTutorial(const std::shared_ptr<TutorialData>& tutorial);
    /// SilentQueueTutorial, then OnTutorialAddedToQueue.
    static void QueueTutorial(const std::shared_ptr<TutorialData>& tutorial);
    /// Queues the tutorial to be shown no sooner than `delay` seconds from the start of this frame.
    static bool QueueDelayedTutorial(const std::shared_ptr<TutorialData>& tutorial, float delay);
    /// A tutorial waits, its time has come and it does not need edit mode; or edit mode is on.
    static bool CanShowQueuedTutorial();
    /// Releases the camera block, empties the slot and hands out what waited (null when nothing).
    static std::shared_ptr<TutorialData> PopTutorial();
    /// Raises OnTutorialAddedToQueue again, so that the hosts look at the slot again.
    static void BumpQueue() { OnTutorialAddedToQueue.Invoke(); }
    /// Empties the slot and releases the camera block a waiting tutorial held.
    static void Reset();

    /// The world map registers itself while it exists (null when it goes).
    static void SetWorldMap(ITutorialQueueWorldMap* worldMap) { worldMap_ = worldMap; }
    static ITutorialQueueWorldMap* worldMap() { return worldMap_; }

  private:
    static void Put(const std::shared_ptr<TutorialData>& tutorial, float minimumTime);
    static void ReleaseCamera();

    static inline std::optional<QueuedTutorialData> queued_;
    static inline ITutorialQueueWorldMap* worldMap_ = nullptr;
};

}  // namespace sy
