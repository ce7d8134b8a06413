#pragma once
// TileTraderLoader: marks the trade window's loading indicator, shown while the trader is being made. While
// it shows, its text breathes (its alpha rises and falls) so a wait reads as work under way.
#include "engine/object/component.h"

namespace sy {

class TileTraderLoader : public engine::Behaviour {
  public:
    /// Seconds of one breath.
    static constexpr float PERIOD = 1.2f;

  protected:
    void OnEnable() override { time_ = 0.0f; }
    void Update() override;

  private:
    float time_ = 0.0f;
};

}  // namespace sy
