#pragma once
// MapTutorialQueue: the tutorial queue as the map's tutorial runner sees it, tutorials known by the
// resource paths of their data. The tutorial subsystem (which builds on the map's screens) implements it;
// the game's assembly holds one for the run and the map's assembly hands it to the runners that ask it.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/event/event.h"

namespace sy {

class MapTutorialQueue {
  public:
    MapTutorialQueue() = default;
    MapTutorialQueue(const MapTutorialQueue&) = delete;
    MapTutorialQueue& operator=(const MapTutorialQueue&) = delete;
    virtual ~MapTutorialQueue() = default;

    /// The camera block the map's tutorials wait behind.
    static constexpr int WAITING_FOR_TUTORIAL = 32;

    virtual bool HasTutorialQueued() const = 0;
    /// The queued tutorial may show now.
    virtual bool CanShowQueuedTutorial() const = 0;
    virtual void QueueTutorial(const std::string& tutorial) = 0;
    /// Empties the queue (before the map is rebuilt from another save). A queue of one run's tutorials
    /// alone has nothing to empty.
    virtual void ResetQueue() {}
    virtual bool IsCompleted(const std::string& tutorial) const = 0;
    virtual void MarkFinished(const std::string& tutorial) = 0;
    /// The tutorial flag condition (as authored JSON) holds; a null condition holds.
    virtual bool FlagsHold(const nlohmann::json& condition) const = 0;
    virtual int CountConnectedFactories() const = 0;
    virtual void BlockCamera(int reason) = 0;
    virtual void UnblockCamera(int reason) = 0;
    virtual bool IsCameraBlocked(int reason) const = 0;
    /// Calls `handler` whenever a tutorial is added to the queue, for as long as the subscription lives.
    [[nodiscard]] virtual engine::Subscription SubscribeTutorialAdded(std::function<void()> handler) = 0;
};

}  // namespace sy
