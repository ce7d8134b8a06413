#pragma once
// WorldMapStandIn: the World scene's only object until the world map exists. Unless a round is already on
// its way (the boot's first start goes straight to one), it starts the starting city's round.
#include "engine/object/component.h"

namespace sy {

class WorldMapStandIn : public engine::Behaviour {
  public:
    void Start() override;
};

}  // namespace sy
