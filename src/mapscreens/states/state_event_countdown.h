#pragma once
// State_EventCountdown: the runner of the special event's countdown state, which other screens show. It
// never asks to be shown; while its state is on the stack it closes it as soon as a map tutorial is
// queued or running, so the tutorial is never kept waiting behind the countdown.
#include "mapscreens/states/i_state_runner.h"

namespace sy {

class State_EventCountdown : public IStateRunner {
  public:
    bool ShouldShow() override { return false; }
    void Init() override {}
    void Show() override {}
    void Cleanup() override {}

    /// Runs every frame while the state is on the stack (its object is switched on).
    void Update() override;
};

}  // namespace sy
