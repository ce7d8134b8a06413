#pragma once
// KillAllSFXOnExitScene: stops its buses, in list order, when a scene load begins.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"

namespace sy {

class KillAllSFXOnExitScene : public engine::Behaviour {
  public:
    std::vector<std::string> bussesToKill;
    void Awake() override;

  private:
    engine::Subscription preLoad_;
};

}  // namespace sy
