#pragma once
// StateGame: the runner of Game. The round's input (its context's) is on exactly while Game has the focus,
// and IsGameCurrentlyPlaying says so (no save is written meanwhile).
#include "engine/object/component.h"

namespace sy {

class RoundInput;

class StateGame : public engine::Behaviour {
  public:
    static inline bool IsGameCurrentlyPlaying = false;

    void Start() override;
    void OnDestroy() override;

    void OnGainedFocus();
    void OnLostFocus();

  private:
    RoundInput* Input() const;
};

}  // namespace sy
