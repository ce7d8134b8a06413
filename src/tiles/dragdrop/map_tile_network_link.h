#pragma once
// MapTileNetworkLink: hands the tiles' pick-ups and finished drags to the map's location registry (a
// finished drag to the bridge controller first, which may make a ghost bridge of it), which
// rebuilds the network after every track change, and the edit mode's commits, which write the network's
// membership and post the committed network's score. It tells the network scoring system when the
// layout is being edited (no score is posted then). It lives on the World scene's map object.
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace sy {

class MapContext;

class MapTileNetworkLink : public engine::Behaviour {
  public:
    MapTileNetworkLink() = default;
    MapTileNetworkLink(const MapTileNetworkLink& other) : Behaviour(other) {}

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::SubscriptionSet subscriptions_;
    engine::Ref<MapContext> map_;  // the map this sits on; null without one
};

}  // namespace sy
