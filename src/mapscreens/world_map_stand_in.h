#pragma once
// WorldMapStandIn: the World scene's way into play until the map's own city taps exist. Unless a round is
// already on its way (the boot's first start goes straight to one), it shows the map for
// "secondsBeforeRound" seconds and then starts the starting city's round.
#include "engine/assets/field_reader.h"
#include "engine/object/component.h"

namespace sy {

class WorldMapStandIn : public engine::Behaviour {
  public:
    void Read(const engine::FieldReader& r);
    void Start() override;
    void Update() override;

    float secondsBeforeRound = 0.0f;

  private:
    void StartRound();
    bool waiting_ = false;
    float waited_ = 0.0f;
};

}  // namespace sy
