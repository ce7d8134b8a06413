#pragma once
// Answers a map location's taps from the screens and tutorials above it: clicks wait while a tutorial is
// queued or runs or a purchase is processed, going to a location focuses it in the location view, the
// screen's shape picks the landscape framing, and an enabled location has the registry recompute the
// network. Centring goes to the map camera, which zooms to the asked zoom state and brings the location
// to the asked viewport point. The tutorial queue's blocks go to the map camera through the link while it
// is installed. The game's assembly holds one for the run and installs it before the first scene loads.
#include "tutorials/queue/tutorial_queue.h"

namespace sy {

class MapLocationServicesLink {
  public:
    /// Fills the location services and gives the tutorial queue this link's view of the map.
    void Install();
    /// Unsets them.
    void Uninstall();

  private:
    /// The tutorial queue's view of the world map: its blocks go to the map camera.
    class QueueWorldMap final : public ITutorialQueueWorldMap {
      public:
        void BlockCameraControl(int reason) override;
        void UnblockCameraControl(int reason) override;
        bool IsEditModeOn() const override;
    };
    QueueWorldMap queueWorldMap_;
};

}  // namespace sy
