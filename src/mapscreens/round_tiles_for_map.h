#pragma once
// RoundTilesForMap: on a round's object, it hands every tile the player receives during the round (a
// reward box opened after it, a prize) to the world map's queue of tiles won in a round, so that the map
// shows them arriving in the drawer when the player is back. The tiles themselves are already banked.
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace sy {

class RoundTilesForMap : public engine::Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override { received_ = {}; }

  private:
    engine::Subscription received_;
};

}  // namespace sy
