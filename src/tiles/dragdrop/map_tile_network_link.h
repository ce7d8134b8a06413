#pragma once
// MapTileNetworkLink: hands the tiles' pick-ups and finished drags to the map's location registry (a
// finished drag to the bridge controller first, which may make a ghost bridge of it), which
// rebuilds the network after every track change, and the edit mode's commits, which write the network's
// membership. It lives on the World scene's map object.
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace sy {

class MapTileNetworkLink : public engine::Behaviour {
  public:
    MapTileNetworkLink() = default;
    MapTileNetworkLink(const MapTileNetworkLink& other) : Behaviour(other) {}

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
