#pragma once
// StatePreGame: the runner of PreGame. Entering it announces the round (on the round's state events) and
// keeps new objectives from opening while the round runs. (The level controller's own PreGame handlers queue
// the tutorial and move on to Game.)
#include "engine/object/component.h"

namespace sy {

class StatePreGame : public engine::Behaviour {
  public:
    void Start() override;
    void OnDestroy() override;

    void OnEnter();
    void OnUpdate() {}
};

}  // namespace sy
