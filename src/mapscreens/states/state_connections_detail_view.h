#pragma once
// State_ConnectionsDetailView: the runner of the factory connections view, which other screens show. It
// never asks to be shown; while its state is on the stack, selecting a tile or picking one up closes the
// view. (A tap on the map closes it too once the map camera reports taps.)
#include "engine/event/event.h"
#include "mapscreens/states/i_state_runner.h"

namespace sy {

class State_ConnectionsDetailView : public IStateRunner {
  public:
    bool ShouldShow() override { return false; }
    void Init() override {}
    void Show() override {}
    void Cleanup() override {}

    void OnEnable() override;
    void OnDisable() override;

  private:
    static void Close();

    engine::SubscriptionSet closers_;
};

}  // namespace sy
