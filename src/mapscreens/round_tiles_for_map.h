#pragma once
// RoundTilesForMap: on a round's object, it hands every tile the player receives during the round (a
// reward box opened after it, a prize) to the run's round-to-map hand-over, so that the next world map
// shows them arriving in the drawer when the player is back. The tiles themselves are already banked.
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace sy {

class RoundToMapHandover;

class RoundTilesForMap : public engine::Behaviour {
  public:
    /// Where the tiles go (the round's part sets it as it adds this); it outlives the round.
    void SetRoundToMap(RoundToMapHandover* handover) { handover_ = handover; }

    void OnEnable() override;
    void OnDisable() override { received_ = {}; }

  private:
    engine::Subscription received_;
    RoundToMapHandover* handover_ = nullptr;
};

}  // namespace sy
