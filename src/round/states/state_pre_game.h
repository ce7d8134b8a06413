#pragma once
// StatePreGame: the runner of PreGame. Entering it announces the round and keeps new objectives from
// opening while the round runs. (The level controller's own PreGame handlers queue the tutorial and move
// on to Game.)
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace sy {

class StatePreGame : public engine::Behaviour {
  public:
    static inline engine::Event<> OnPreGameEnter;

    void Start() override;
    void OnDestroy() override;

    void OnEnter();
    void OnUpdate() {}
};

}  // namespace sy
