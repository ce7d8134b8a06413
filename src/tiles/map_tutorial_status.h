#pragma once
// MapTutorialStatus: what the rest of the map asks of the map's tutorial runner, which sits above the tiles:
// whether a map tutorial is running or waiting, and emptying its queue. The runner puts itself on its map's
// context while it runs; a map without a runner answers that none is.
namespace sy {

class MapTutorialStatus {
  public:
    virtual ~MapTutorialStatus() = default;
    /// The runner's state has the focus (a map tutorial shows).
    virtual bool IsTutorialRunning() const = 0;
    /// A tutorial is queued or running, the camera waits for one, or the alloy sequence runs.
    virtual bool IsMapTutorialQueuedOrRunning() const = 0;
    /// Empties the tutorial queue (the World scene is about to be rebuilt from another save).
    virtual void EmptyTutorialQueue() = 0;
};

}  // namespace sy
