#pragma once
// MapTutorialQueueLink: the tutorial queue as the world map's tutorial runner sees it. The game's assembly
// holds one for the whole run.
#include <set>

#include "mapscreens/states/map_tutorial_queue.h"

namespace sy {

class MapTutorialQueueLink : public MapTutorialQueue {
  public:
    bool HasTutorialQueued() const override;
    bool CanShowQueuedTutorial() const override;
    void QueueTutorial(const std::string& tutorial) override;
    void ResetQueue() override;
    bool IsCompleted(const std::string& tutorial) const override;
    void MarkFinished(const std::string& tutorial) override;
    bool FlagsHold(const nlohmann::json& condition) const override;
    int CountConnectedFactories() const override;
    void BlockCamera(int reason) override;
    void UnblockCamera(int reason) override;
    bool IsCameraBlocked(int reason) const override { return cameraBlocks_.count(reason) > 0; }
    engine::Subscription SubscribeTutorialAdded(std::function<void()> handler) override;

  private:
    std::set<int> cameraBlocks_;
};

}  // namespace sy
