#pragma once
// AnimatedStarCollector: flies each star a train brings home to the HUD element the collector sits under.
#include "engine/event/event.h"
#include "round/collect/cargo_collector.h"

namespace sy {

class AnimatedStarCollector : public CargoCollector {
  public:
    AnimatedStarCollector() = default;
    AnimatedStarCollector(const AnimatedStarCollector& other) : CargoCollector(other) {}

    void Read(const engine::FieldReader& r) { ReadCollector(r); }

  protected:
    void ListenToEvents() override;
    void RemoveEvents() override { collected_.Reset(); }

  private:
    engine::Subscription collected_;
};

}  // namespace sy
