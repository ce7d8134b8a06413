#pragma once
// StateGame: the runner of Game. The round's input is on exactly while Game has the focus, and
// IsGameCurrentlyPlaying says so (no save is written meanwhile).
#include "engine/object/component.h"

namespace sy {

class StateGame : public engine::Behaviour {
  public:
    static inline bool IsGameCurrentlyPlaying = false;

    void Start() override;
    void OnDestroy() override;

    void OnGainedFocus();
    void OnLostFocus();
};

}  // namespace sy
